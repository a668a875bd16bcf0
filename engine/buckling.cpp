// Pile buckling: one pile-head lateral condition held while the axial
// compression rises evenly from a minimum to a maximum load. Every load is a
// trial solved with the nonlinear iteration of a load case; the converged
// trials give points of axial thrust against pile-head deflection, and a
// hyperbola fitted to them has the buckling capacity as its asymptote.
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/node_response.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "engine/analysis_loads.h"
#include "engine/analysis_setup.h"
#include "engine/buckling.h"
#include "engine/head_condition_lines.h"
#include "engine/running_analysis.h"
#include "section/steel_slices.h"
#include "section/thrust_list.h"
#include "soil/soil.h"

namespace zolva {

namespace {

// The error text below states the limit.
static_assert(Max_Buckling_Trials == 101);

// Input error 91: control data of the analysis that cannot be analysed.
void stop_bad_control(std::string_view problem, std::string_view solution) {
    Write_Error_Text({"", "**** Input Data Error No. 91 ****", "", problem, solution, ""}, true, true);
    Stop_Input_Error(91);
}

// Checks the control data; false (with the error set) when it cannot be run.
bool control_data_usable() {
    if (i_Buckling_BC_Type < 0 || i_Buckling_BC_Type > 2) {
        stop_bad_control("Problem:  The pile-head condition code of the pile buckling analysis is not 0, 1 or 2.",
                         "Solution: Enter 0 (shear and moment), 1 (shear and slope) or 2 (shear and rotational restraint).");
        return false;
    }
    bool finite = std::isfinite(rd_Buckling_Min_Load) && std::isfinite(rd_Buckling_Max_Load);
    for (double v : Buckling_Head_Values) finite = finite && std::isfinite(v);
    if (!finite) {
        stop_bad_control("Problem:  A pile-head load or axial load of the pile buckling analysis is not a number.",
                         "Solution: Enter numbers for the pile-head loads and the axial loads of the buckling analysis.");
        return false;
    }
    if (i_Num_Buckling_Steps > Max_Buckling_Trials) {
        Write_Error_Text({"", "**** Runtime Error No. 86 ****", "",
                          "Problem:  The pile buckling analysis asks for more than 101 axial loads.",
                          "Solution: Reduce the number of pile buckling steps to 101 or less.", ""},
                         true, true);
        Stop_Runtime_Error(86);
        return false;
    }
    return true;
}

// The warning block of a compression load above the axial capacity.
void write_capacity_warning(bool minimum) {
    Output_Stream& s = Report_Stream;
    Out_End(s);
    Out_End(s);
    Out_End(s);
    if (minimum) {
        Out_Line(s, "WARNING:  The minimum compression loading specified for the pile buckling ");
        Out_Line(s, "          analysis exceeds the structural capacity of the pile. The minimum ");
    } else {
        Out_Line(s, "WARNING:  The maximum compression loading specified for the pile buckling ");
        Out_Line(s, "          analysis exceeds the structural capacity of the pile. The maximum ");
    }
    Out_Line(s, "          compression loading has been reduced to the axial compression ");
    Out_Line(s, "          capacity of the pile.");
    Out_End(s);
}

// Why a trial ended the trials: the trials before it are reported, the
// run goes on.
enum class Trial_Stop {
    None,
    Refused,           // a section cannot serve the trial's thrust (refusal says which, and why)
    Unstable,          // converged to a state past a buckling load of the pile
    Deflection_Limit,  // the head deflection reached MaxDeflectionLimit before converging
    Iterations,        // no convergence within IterationsLimit
    Not_A_Number,      // a solution that is not a finite number
    Small_Pivot,       // the solver met a small pivot (runtime error 11, written above)
};

struct Stopped_Trial {
    Trial_Stop why = Trial_Stop::None;
    int trial = 0;
    double thrust = 0.0;
    Trial_Level_Refusal refusal;
};

// A section's curve at a thrust carries no moment when its largest moment is
// below this share of the section's moment scale: its axial compression
// capacity C acting at its largest cross-section dimension D. Its fibre
// forces sum in magnitude to no more than its axial capacities in
// compression and tension (the latter below C), and no fibre lies farther
// than D from the neutral axis, so every moment the section carries is a
// fraction of C D (a pipe's plastic moment at zero thrust is 1 / pi of it,
// a concrete section's less). Near its squash load a pipe's moment falls off
// as M / (C D) ~ (1 - P / C) / 2: a curve below 1e-8 of the scale lies within
// a few parts in 10^8 of the squash load, which is the load itself to the
// digits of any input, and its moments are the rounding of the fibre forces,
// balanced to a billionth of the section's axial range, over that lever arm
// (some 1e-11 of C D at a pipe's squash load), not a moment the pile can take.
constexpr double No_Moment_Share = 1.0e-8;

// The code of runtime error 11, a small pivot met by the solver.
constexpr int Small_Pivot_Code = 211;

// The first section (in section order) whose curve at thrust level `level`
// carries no moment, with its compression capacity: the nodes of the section
// have no bending stiffness at the trial's thrust, and the trial cannot be
// solved. Only sections whose curves were built for the run's list of
// thrusts are judged (not elastic, elastic-plastic or input-curve sections);
// section 0 when every section carries a moment.
Trial_Level_Refusal section_without_moment(int level) {
    if (i_Analysis_Type < i_Analysis_Type_Conventional || level < 1 || level > i_Num_MEI_Thrusts) return {};
    const double thrust = MEI_Thrust_List(level);
    // The tables hold moments in in-kips (US customary) or kN-m.
    const double force_per_table_unit = iunits == i_USCS ? 1000.0 : 1.0;
    const int sections = i_Number_of_Sections < Max_Sections ? i_Number_of_Sections : Max_Sections;
    for (int s = 1; s <= sections; ++s) {
        const Pile_Section_Record& sec = Pile_Section(s);
        const int type = sec.i_Section_Type;
        if (type == Type_Elastic || type == Type_Elastic_Plastic || type == Type_Input_MEI) continue;
        if (MEI_Section_Num_Thrusts(s) < level || MEI_Section_Thrust(s, level) != thrust) continue;
        int np = MEI_Num_Points(s, level);
        if (np > Max_MEI_Points) np = Max_MEI_Points;
        double largest = 0.0;
        for (int j = 1; j <= np; ++j) largest = std::fmax(largest, std::fabs(MEI_Moment(s, level, j)));
        const double D = std::fmax(sec.Sect_Diameter, std::fmax(sec.Sect_Depth, sec.Sect_Width));
        const double scale = std::fabs(sec.Sect_Axial_Compression_Capacity) / force_per_table_unit * D;
        if (!(largest > No_Moment_Share * scale)) return {s, sec.Sect_Axial_Compression_Capacity, true};
    }
    return {};
}

// What the slices of the section that refused a trial carry in compression
// (force unit of the solver) where that lies below its axial structural
// capacity (an AISC shape: its slices hold the drawn plates, its capacity
// takes the tabulated area), else 0.
double slices_below_capacity(const Trial_Level_Refusal& why) {
    if (why.section < 1 || why.section > Max_Sections) return 0.0;
    const double k = iunits == i_USCS ? 1000.0 : 1.0;
    const double slices = fn_Steel_Slice_Compression(Pile_Section(why.section)) * k;
    return slices > 0.0 && slices < why.capacity ? slices : 0.0;
}

// "Pile buckling trial t: " then text, the thrust and the force unit.
void write_trial_and_thrust(const Stopped_Trial& stop, std::string_view text) {
    Output_Stream& s = Report_Stream;
    Out_A(s, "Pile buckling trial ");
    Out_I(s, stop.trial, 0);
    Out_A(s, ": ");
    Out_A(s, text);
    Write_Real_Auto(stop.thrust, 12);
    Out_A(s, " ");
    Out_A(s, Unit_Label_Force.trimmed());
}

// The note on the trial that ended the trials, with its reason, above the
// table of the trials before it.
void write_stopped_trial_note(const Stopped_Trial& stop) {
    Output_Stream& s = Report_Stream;
    const std::string_view uF = Unit_Label_Force.trimmed();
    if (stop.why == Trial_Stop::None) return;
    Out_End(s);
    Out_End(s);
    switch (stop.why) {
        case Trial_Stop::None: return;
        case Trial_Stop::Unstable:
            // A trial past buckling is no point of the curve: the last trial
            // recorded is the last stable one.
            write_trial_and_thrust(stop, "the pile is not stable under the axial thrust of ");
            Out_A(s, ".");
            Out_End(s);
            Out_Line(s, "The thrust is above a buckling load of the pile; the trials stop here, and the last");
            Out_Line(s, "trial reported below is the last one under which the pile is stable.");
            return;
        case Trial_Stop::Refused: {
            // A trial whose thrust a section cannot serve is not run.
            const Trial_Level_Refusal& why = stop.refusal;
            write_trial_and_thrust(stop, "the axial thrust of ");
            if (why.no_curve) {
                Out_A(s, " leaves pile section ");
                Out_I(s, why.section, 0);
                Out_A(s, " no bending moment");
                Out_End(s);
                const double slices = slices_below_capacity(why);
                if (slices > 0.0) {
                    // The thrust lies above what the slices carry, not above the capacity.
                    Out_A(s, "(its slices carry at most ");
                    Write_Real_Auto(slices, 12);
                    Out_A(s, " ");
                    Out_A(s, uF);
                    Out_A(s, " in compression: they hold the drawn plates of the shape, less than");
                    Out_End(s);
                    Out_Line(s, "the tabulated area that its axial structural capacity takes). The trials stop here.");
                    return;
                }
                Out_A(s, "(its axial structural capacity in compression is ");
            } else {
                Out_A(s, " exceeds the axial structural capacity");
                Out_End(s);
                Out_A(s, "in compression of pile section ");
                Out_I(s, why.section, 0);
                Out_A(s, " (");
            }
            Write_Real_Auto(why.capacity, 12);
            Out_A(s, " ");
            Out_A(s, uF);
            Out_A(s, "). The trials stop here.");
            Out_End(s);
            return;
        }
        case Trial_Stop::Deflection_Limit:
            write_trial_and_thrust(stop, "the pile-head deflection under the axial thrust of ");
            Out_End(s);
            Out_A(s, "reached the maximum deflection limit of ");
            Write_Real_Auto(MaxDeflectionLimit, 12);
            Out_A(s, " ");
            Out_A(s, Unit_Label_Length.trimmed());
            Out_A(s, " before the iteration converged.");
            Out_End(s);
            Out_Line(s, "The trials stop here.");
            return;
        case Trial_Stop::Iterations:
            write_trial_and_thrust(stop, "the iteration under the axial thrust of ");
            Out_End(s);
            Out_A(s, "did not converge within ");
            Out_I(s, IterationsLimit, 0);
            Out_A(s, " iterations. The trials stop here.");
            Out_End(s);
            return;
        case Trial_Stop::Not_A_Number:
            write_trial_and_thrust(stop, "the solution under the axial thrust of ");
            Out_End(s);
            Out_Line(s, "is not a finite number. The trials stop here.");
            return;
        case Trial_Stop::Small_Pivot:
            write_trial_and_thrust(stop, "the solution under the axial thrust of ");
            Out_End(s);
            Out_Line(s, "met a small pivot (runtime error 11 above). The trials stop here, and the run goes on.");
            return;
    }
}

// The reason of the trial that ended the trials, for the text of runtime
// error 47 when no trial was recorded before it.
void write_stop_sentence(const Stopped_Trial& stop) {
    Output_Stream& s = Report_Stream;
    Out_A(s, "         Here trial ");
    Out_I(s, stop.trial, 0);
    Out_A(s, " ended the trials before any was recorded:");
    Out_End(s);
    Out_A(s, "         ");
    switch (stop.why) {
        case Trial_Stop::None: break;
        case Trial_Stop::Refused:
            Out_A(s, stop.refusal.no_curve ? "its axial thrust leaves pile section "
                                           : "its axial thrust exceeds the compression capacity of pile section ");
            Out_I(s, stop.refusal.section, 0);
            if (stop.refusal.no_curve) {
                Out_A(s, " no bending moment");
                const double slices = slices_below_capacity(stop.refusal);
                if (slices > 0.0) {
                    Out_A(s, ": its slices carry at most ");
                    Write_Real_Auto(slices, 12);
                    Out_A(s, " ");
                    Out_A(s, Unit_Label_Force.trimmed());
                }
            }
            break;
        case Trial_Stop::Unstable: Out_A(s, "the pile is not stable under its axial thrust"); break;
        case Trial_Stop::Deflection_Limit:
            Out_A(s, "its pile-head deflection reached the maximum deflection limit");
            break;
        case Trial_Stop::Iterations: Out_A(s, "its iteration did not converge within the iteration limit"); break;
        case Trial_Stop::Not_A_Number: Out_A(s, "its solution is not a finite number"); break;
        case Trial_Stop::Small_Pivot: Out_A(s, "its solution met a small pivot (runtime error 11)"); break;
    }
    Out_A(s, ".");
    Out_End(s);
}

// Label, "= " at column 56, the value by Write_Real_Auto in 12 columns, a blank and the unit.
void tab_value_line(std::string_view label, double v, std::string_view unit) {
    Output_Stream& s = Report_Stream;
    Out_A(s, label);
    Out_T(s, 56);
    Out_A(s, "= ");
    Write_Real_Auto(v, 12);
    Out_A(s, " ");
    Out_A(s, unit);
    Out_End(s);
}

void write_heading(double Pmin, double Pmax) {
    Output_Stream& s = Report_Stream;
    const std::string_view uF = Unit_Label_Force.trimmed();
    Write_Section_Title("Results of Pile Buckling Analysis");
    Out_A(s, "Minimum Compression Loading for Pile Buckling Analysis = ");
    Write_Real_Auto(Pmin, 12);
    Out_A(s, " ");
    Out_A(s, uF);
    Out_End(s);
    Out_A(s, "Maximum Compression Loading for Pile Buckling Analysis = ");
    Write_Real_Auto(Pmax, 12);
    Out_A(s, " ");
    Out_A(s, uF);
    Out_End(s);

    const double V1 = Load_Head_Value1(1), V2 = Load_Head_Value2(1);
    switch (i_Buckling_BC_Type) {
        case 0:
            Out_Line(s, "Pile-head Condition 0, Shear Force and Moment");
            Out_End(s);
            Write_Head_Value_Line("Shear      = ", V1, 15, 0, uF);
            Write_Head_Moment_Line(V2);
            break;
        case 1:
            Out_Line(s, "Pile-head Condition 1, Shear Force and Pile-head Slope");
            Out_End(s);
            Write_Head_Value_Line("Shear      = ", V1, 15, 0, uF);
            Write_Head_Slope_Line(V2);
            break;
        case 2:
            Out_Line(s, "Pile-head Condition 2, Shear Force and Rotational Restraint");
            Out_End(s);
            Write_Head_Value_Line("Shear      = ", V1, 15, 0, uF);
            Write_Head_Restraint_Line(V2);
            break;
        default:
            break;
    }
}

// stop: the trial that ended the trials, named after the general causes
// (why None when every trial ran).
void write_no_trial_error(const Stopped_Trial& stop) {
    Output_Stream& s = Report_Stream;
    Out_End(s);
    Out_End(s);
    Out_Line(s, "**** Runtime Error No. 47 ****");
    Out_End(s);
    Out_Line(s, "Problem: No computations for pile buckling were successful.");
    Out_Line(s, "         This may be due to either no pile-head loading being specified or ");
    Out_Line(s, "         by specification of pile-head loading that is too high to obtain ");
    Out_Line(s, "         a solution.");
    if (stop.why != Trial_Stop::None) write_stop_sentence(stop);
    Out_Line(s, "Solution: Please revise the input data for control of pile buckling analyses.");
    Out_End(s);
    i_Error_Code = 247;
    Out_I(Plot_Stream, 0, 5);
    Out_E(Plot_Stream, 0.0, 15, 7);
    Out_E(Plot_Stream, 0.0, 15, 7);
    Write_Plot_Label("Line 18: Number of buckling points computed, Vtop, Mtop");
}

void write_trial_table(int m) {
    Output_Stream& s = Report_Stream;
    Out_End(s);
    Out_End(s);
    Out_Line(s, "   Trial          Axial        Pile Head        Maximum        Maximum  ");
    Out_Line(s, "   Thrust         Thrust       Deflection       Moment          Shear   ");
    Out_Line(s, iunits == i_USCS ? "   Number           lbs          inches         in-lbs           lbs    "
                                 : "   Number           kN           meters          kN-m            kN     ");
    Out_Line(s, "------------   ------------   ------------   ------------   ------------");
    for (int r = 1; r <= m; ++r) {
        int w = 8;
        Write_Integer_Width(r, w);
        Write_Spaces(7);
        Write_Real_Auto(Buckling_Trial_Thrust(r), 12);
        Write_Spaces(3);
        Write_Real_Auto(Buckling_Trial_Ytop(r), 12);
        Write_Spaces(3);
        Write_Real_Auto(Buckling_Trial_Max_Moment(r), 12);
        Write_Spaces(3);
        Write_Real_Auto(Buckling_Trial_Max_Shear(r), 12);
        Write_End_Of_Line();
    }
}

// Least-squares fit of z = b + a x over the points of the records 1..m;
// m may be cut at the first record whose deflection changes side.
void fit_hyperbola(int& m, double& a, double& b, double& r2) {
    a = 0.0;
    b = 1.0;
    r2 = 0.0;
    rd_Buckling_Capacity = 0.0;
    if (m <= 2) return;
    for (int i = 2; i <= m; ++i) {
        if (Buckling_Trial_Ytop(i) * Buckling_Trial_Ytop(1) <= 0.0) {
            m = i - 1;
            break;
        }
    }
    const int p = m - 1;
    double x[Max_Buckling_Trials] = {}, z[Max_Buckling_Trials] = {};
    double xm = 0.0, zm = 0.0;
    for (int j = 1; j <= p; ++j) {
        x[j - 1] = Buckling_Trial_Ytop(j + 1) - Buckling_Trial_Ytop(1);
        z[j - 1] = x[j - 1] / (Buckling_Trial_Thrust(j + 1) - Buckling_Trial_Thrust(1));
        xm += x[j - 1];
        zm += z[j - 1];
    }
    xm /= p;
    zm /= p;
    double Sxx = 0.0, Szz = 0.0, Sxz = 0.0;
    for (int j = 0; j < p; ++j) {
        Sxx += (x[j] - xm) * (x[j] - xm);
        Szz += (z[j] - zm) * (z[j] - zm);
        Sxz += (x[j] - xm) * (z[j] - zm);
    }
    a = Sxz / Sxx;
    b = zm - a * xm;
    const double q = Sxz / (std::sqrt(Sxx / p) * p * std::sqrt(Szz / p));
    r2 = q * q;
    rd_Buckling_Capacity = Buckling_Trial_Thrust(1) + 1.0 / a;
    if (std::isnan(a)) {
        a = 0.0;
        rd_Buckling_Capacity = 0.0;
    }
    if (std::isnan(b)) b = 1.0;
    if (std::isnan(r2)) r2 = 0.0;
}

// The level of the run's list of the lowest thrust of the trials: the
// nominal moment capacity the report compares the moments with is the one
// under the analysis's own thrust, whatever lower thrust another analysis
// of the run adds to the list (level 1 when no trial has a level).
int lowest_trial_level() {
    int lowest = 0;
    for (int t = 1; t <= Max_Buckling_Trials; ++t) {
        const int level = fn_Thrust_Level_Of(Thrust_Owner::Buckling_Trial, t);
        if (level >= 1 && (lowest == 0 || level < lowest)) lowest = level;
    }
    return lowest >= 1 ? lowest : 1;
}

// unstable_thrust: the thrust of the trial that was not stable, 0 when every
// trial was.
void write_results(int m_recorded, double Pmax, double unstable_thrust) {
    Output_Stream& s = Report_Stream;
    const std::string_view uF = Unit_Label_Force.trimmed(), uL = Unit_Label_Length.trimmed();
    write_trial_table(m_recorded);
    if (Pile_Section(1).i_Section_Type < Type_Elastic) {
        double Mx = Buckling_Trial_Max_Moment(1);
        for (int r = 2; r <= m_recorded; ++r)
            if (Buckling_Trial_Max_Moment(r) > Mx) Mx = Buckling_Trial_Max_Moment(r);
        const double Mn = MEI_Nominal_Moment_Capacity(1, lowest_trial_level());
        // Without a nominal moment capacity there is no percentage to give.
        if (Mn != 0.0) {
            Out_End(s);
            Out_A(s, "Maximum moment is ");
            Out_F(s, std::fabs(100.0 * Mx / Mn), 6, 2);
            Out_A(s, "% of the plastic moment capacity of pile section 1");
            Out_End(s);
            Out_End(s);
        }
    }

    int m = m_recorded;
    double a = 0.0, b = 1.0, r2 = 0.0;
    fit_hyperbola(m, a, b, r2);
    const double Tm = Buckling_Trial_Thrust(m);
    // The pile is not stable under a thrust that a trial found so: no
    // estimate of the capacity lies above it.
    const bool bounded = unstable_thrust > 0.0 && !(rd_Buckling_Capacity <= unstable_thrust);
    if (bounded) rd_Buckling_Capacity = unstable_thrust;

    Out_End(s);
    Out_End(s);
    Out_Line(s, "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)] + TF(y(1))");
    Out_End(s);
    Out_A(s, "Pile buckling capacity estimated from hyperbolic curve = ");
    Write_Real_Auto(rd_Buckling_Capacity, 12);
    Out_A(s, " ");
    Out_A(s, uF);
    Out_End(s);
    tab_value_line("Maximum axial thrust from analysis", Tm, uF);
    if (bounded) {
        Out_End(s);
        Out_Line(s, "Estimated capacity is limited by the axial thrust of the first unstable trial.");
    }

    if (Pmax > Tm) rd_Buckling_Capacity = Tm;
    else rd_Buckling_Capacity = std::fmin(Pmax, rd_Buckling_Capacity);
    if (rd_Buckling_Capacity == Pmax) {
        Out_End(s);
        Out_Line(s, "Axial Buckling capacity is limited by the axial structural capacity of the ");
        Out_Line(s, "pile.");
        Out_End(s);
    }
    if (rd_Buckling_Capacity == Tm) {
        Out_End(s);
        Out_Line(s, "Axial Buckling capacity is limited by the peak axial thrust reached in the ");
        Out_Line(s, "buckling analysis.");
        Out_End(s);
    }

    tab_value_line("Fitting parameter a (slope)", a, uF);
    tab_value_line("Fitting parameter b (intercept)", b, uF);
    tab_value_line("Lateral pile deflection at minimum axial thrust, y(1)", Buckling_Trial_Ytop(1), uL);
    Out_A(s, "R-squared for fitted curve");
    Out_T(s, 56);
    Out_A(s, "= ");
    Write_Real_Auto(r2, 12);
    Write_End_Of_Line();
    Write_End_Of_Line();

    Out_Line(s, "Note: The axial buckling capacity is a function of pile-head loading, pile-head ");
    Out_Line(s, "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil");
    Out_Line(s, "conditions. It is recommended that all analyses of pile buckling be performed ");
    Out_Line(s, "using the maximum pile-head loads expected for the structure in order to compute");
    Out_Line(s, "the most conservative estimate of pile buckling capacity.");
    Out_End(s);
    Out_Line(s, "The pile buckling capacity estimated from the hyperbolic curve fitting method ");
    Out_Line(s, "usually over-estimates the pile buckling capacity for nonlinear piles because ");
    Out_Line(s, "buckling capacity may be controlled by the development of a plastic hinge in ");
    Out_Line(s, "the pile. Please check the magnitude of maximum moment developed in the pile ");
    Out_Line(s, "and compare the value to the plastic moment capacity for the pile. If the ");
    Out_Line(s, "values are close, report the buckling capacity as the last computed value of ");
    Out_Line(s, "axial thrust for which a solution was reported. ");
    Out_End(s);

    Buckling_Fit_Coeff(1) = b;
    Buckling_Fit_Coeff(2) = a;
    rd_Buckling_R_Squared = r2;

    const bool us = iunits == i_USCS;
    Out_I(Plot_Stream, m, 5);
    Out_E(Plot_Stream, rd_Buckling_Capacity, 15, 7);
    Out_E(Plot_Stream, a, 15, 7);
    Out_E(Plot_Stream, b, 15, 7);
    Write_Plot_Label(us ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                        : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
    for (int r = 1; r <= m; ++r) {
        Out_E(Plot_Stream, Buckling_Trial_Thrust(r), 15, 7);
        Out_E(Plot_Stream, Buckling_Trial_Ytop(r), 15, 7);
        Out_E(Plot_Stream, Buckling_Trial_Max_Moment(r), 15, 7);
        Out_E(Plot_Stream, Buckling_Trial_Max_Shear(r), 15, 7);
        Write_Plot_Label(us ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                            : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)");
    }
}

}  // namespace

void Store_Buckling_Trial_Results(int& r) {
    if (r < 1 || r > Max_Buckling_Trials) return;
    rd_Max_Moment = 0.0;
    rd_Max_Shear = 0.0;
    for (int i = 1; i <= Num_Nodes; ++i) {
        int node = i;
        Compute_Node_Response(node);
        if (std::fabs(rd_Moment_at_Node) > std::fabs(rd_Max_Moment)) rd_Max_Moment = rd_Moment_at_Node;
        if (std::fabs(rd_Shear_at_Node) > std::fabs(rd_Max_Shear)) rd_Max_Shear = rd_Shear_at_Node;
    }
    Buckling_Trial_Thrust(r) = rd_Axial_Load;
    Buckling_Trial_Ytop(r) = Y_Node(1);
    Buckling_Trial_Max_Moment(r) = rd_Max_Moment;
    Buckling_Trial_Max_Shear(r) = rd_Max_Shear;
}

void Compute_Pile_Buckling_Analysis() {
    if (!b_ComputePileBuckling) return;
    // An error left by the analysis before this one ends the trials at the
    // first test of the code, in trial 1; the input is not judged then.
    if (i_Error_Code <= 0 && !control_data_usable()) return;
    i_Num_Buckling_Records = 0;

    // Compression loads above the section's axial capacity are lowered to it
    // (the thrust list holds the ramp so lowered).
    if (Pile_Section(1).i_Section_Type < Type_Elastic) {
        const Buckling_Ramp ramp = fn_Buckling_Ramp_Within(Pile_Section(1).Sect_Axial_Compression_Capacity);
        if (ramp.min_lowered) {
            write_capacity_warning(true);
            Record_Warning(-356);
        }
        if (ramp.max_lowered) {
            write_capacity_warning(false);
            Record_Warning(-356);
        }
        rd_Buckling_Min_Load = ramp.p_min;
        rd_Buckling_Max_Load = ramp.p_max;
    }
    const Buckling_Ramp ramp{rd_Buckling_Min_Load, rd_Buckling_Max_Load, false, false};
    const double Pmin = ramp.p_min, Pmax = ramp.p_max;
    const int n = i_Num_Buckling_Steps < Max_Buckling_Trials ? i_Num_Buckling_Steps : Max_Buckling_Trials;
    // A solve whose head deflection or largest change is not a number ends
    // the trial, as it ends a load case: the iteration cannot come back from
    // it, and the trials stop there with that reason, not the iteration limit.
    const Pile_Iteration_Rules rules{false, true};
    // The trials carry the distributed load of the profile of the last load
    // case analysed (its own under UseDistributedLoading ALL, the one profile
    // otherwise; none with LRFD) and its soil movement (the one profile under
    // UseSoilMovement ONE, its own under ALL).
    const int last_case = fn_Last_Analysed_Load_Case();
    Analysis_Load_Rule loads{.dist_load_profile = b_UseLRFD ? -1 : fn_Dist_Load_Profile_Of_Case(last_case),
                             .soil_movement_profile = fn_Soil_Movement_Profile_Of_Case(last_case)};

    Stopped_Trial stop;
    for (int t = 1; t <= n; ++t) {
        Clear_Trial_Maxima();
        int k = 0, countdown = 0;
        const double P = fn_Buckling_Trial_Load(ramp, t, n);
        rd_Axial_Load = P;
        rd_Tip_Shear = 0.0;
        i_BC_Type = i_Buckling_BC_Type + 1;
        const double V = Buckling_Head_Values[0];
        Load_Head_Value1(t) = V;
        rd_Vtop_Spec = V;
        switch (i_Buckling_BC_Type) {
            case 0: rd_Mtop_Spec = Load_Head_Value2(t) = Buckling_Head_Values[1]; break;
            case 1: rd_Stop_Spec = Load_Head_Value2(t) = Buckling_Head_Values[2]; break;
            default: rd_Kr_Spec = Load_Head_Value2(t) = Buckling_Head_Values[3]; break;
        }

        // Its nodes read the curves of the trial's own thrust.
        loads.thrust_level = fn_Thrust_Level_Of(Thrust_Owner::Buckling_Trial, t);
        // A thrust a section cannot serve (past its capacity, or where its
        // curve carries no moment) ends the trials, as a failing trial does.
        Trial_Level_Refusal refusal = fn_Trial_Level_Refusal(loads.thrust_level);
        if (refusal.section == 0) refusal = section_without_moment(loads.thrust_level);
        if (refusal.section > 0) {
            stop = {Trial_Stop::Refused, t, P, refusal};
            break;
        }
        // The trial starts as the load case of its head condition and thrust does.
        Set_Running_Analysis(Running_Analysis::Buckling_Trial, t);
        const Analysis_Start start =
            Set_Up_Analysis(loads, {.text = "Computing lateral response of pile buckling trial ", .number = t});
        if (!start.ok) return;

        const Pile_Iteration_End end = Iterate_Pile_Solution(k, countdown, start, rules);
        if (end == Pile_Iteration_End::Error) {
            // A small pivot is this trial's failure, not the run's: the
            // solver has written runtime error 11; the trials end with the
            // reason written and the run goes on. Every other error ends the run.
            if (i_Error_Code != Small_Pivot_Code) return;
            i_Error_Code = 0;
            Out_A(Message_Stream, "Pile buckling trial ");
            Out_I(Message_Stream, t, 0);
            Out_A(Message_Stream,
                  " met a small pivot (runtime error 11 above): the trials stop there, and the run goes on.");
            Out_End(Message_Stream);
            stop = {Trial_Stop::Small_Pivot, t, P, {}};
            break;
        }
        if (end != Pile_Iteration_End::Converged) {
            // This trial and all later ones fail.
            Trial_Stop why = Trial_Stop::Iterations;
            switch (end) {
                case Pile_Iteration_End::Unstable: why = Trial_Stop::Unstable; break;
                case Pile_Iteration_End::Deflection_Limit: why = Trial_Stop::Deflection_Limit; break;
                case Pile_Iteration_End::Not_A_Number: why = Trial_Stop::Not_A_Number; break;
                default: break;
            }
            stop = {why, t, P, {}};
            break;
        }
        if (std::fabs(Y_Node(1)) <= MaxDeflectionLimit && rd_dYmax < ConvergenceTolerance) {
            int r = i_Num_Buckling_Records + 1;
            Store_Buckling_Trial_Results(r);
            i_Num_Buckling_Records = r;
        }
    }

    write_heading(Pmin, Pmax);
    write_stopped_trial_note(stop);
    if (i_Num_Buckling_Records == 0) {
        write_no_trial_error(stop);
        return;
    }
    write_results(i_Num_Buckling_Records, Pmax, stop.why == Trial_Stop::Unstable ? stop.thrust : 0.0);
}

}  // namespace zolva
