// Moment-curvature analysis of a sliced section (concrete, steel, composite
// and prestressed types): for every axial thrust the curvature is raised step
// by step, the neutral axis balancing the slice forces against the thrust is
// found at every step and the section moment taken there. From each curve
// come the nominal moment capacity, the report tables and, when asked, an
// elasto-plastic idealisation; the curves go into the moment-EI-curvature
// tables that the solver reads, with the thrusts they were built for.
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "section/curve_branch.h"
#include "section/elastoplastic_idealisation.h"
#include "section/material_laws.h"
#include "section/moment_curvature_entry.h"
#include "section/moment_curvature_parts.h"
#include "section/moment_curvature_refusals.h"
#include "section/moment_curvature_tables.h"
#include "section/neutral_axis_search.h"
#include "section/section_forces.h"
#include "section/slice_geometry.h"
#include "section/slice_model.h"
#include "section/thrust_checks.h"
#include "section/thrust_list.h"

namespace zolva {

using namespace moment_curvature;

namespace {

constexpr double Capacity_Strain = 0.003;

bool Confined_Model() { return i_Section_Model == Model_Rectangular_Confined || i_Section_Model == Model_Shaft_Confined; }
int Bar_Count() { return i_Num_Bars_Cur < 0 ? 0 : (i_Num_Bars_Cur > Max_Bars ? Max_Bars : i_Num_Bars_Cur); }

void Point_Record(double m, double ei, double phi, std::string_view label, int s, int t, int j) {
    Out_ES(Plot_Stream, m, 15, 7);
    Out_ES(Plot_Stream, ei, 15, 7);
    Out_ES(Plot_Stream, phi, 15, 7);
    Error_Line text;
    text.Add(label).Add_Int(s).Add(", AxLd#=").Add_Int(t).Add(", CurvPnt#=").Add_Int(j);
    Write_Plot_Label(text.View());
}

// The note under the rows of a curve that ends because no depth of the
// neutral axis balances the thrust at the curvature of point i.
void Write_Unbalanced_End(int t, int i) {
    Blank();
    Out_A(R, "Note: The moment-curvature curve for axial thrust ");
    Out_I(R, t, 0);
    Out_A(R, " ends at point ");
    Out_I(R, i - 1, 0);
    Out_A(R, ": no neutral-axis depth balances the axial thrust");
    Out_End(R);
    Out_A(R, "at the curvature of point ");
    Out_I(R, i, 0);
    Out_A(R, ".");
    Out_End(R);
    Blank();
}

// The note under the rows of a curve that ends because the search for the
// balance of point i, on the curve's branch, ran out of its evaluations: the
// curve ends at that point with the balance found, or at the point before it
// when none was found.
void Write_Unsettled_End(int t, int i, bool unbalanced) {
    Blank();
    Out_A(R, "Note: The moment-curvature curve for axial thrust ");
    Out_I(R, t, 0);
    Out_A(R, " ends at point ");
    Out_I(R, unbalanced ? i - 1 : i, 0);
    Out_A(R, ": the search for the balance on the curve's branch");
    Out_End(R);
    Out_A(R, "ran out of its trials at the curvature of point ");
    Out_I(R, i, 0);
    Out_A(R, ".");
    Out_End(R);
    Blank();
}

// ---- One curve ----------------------------------------------------------------------------

template <typename Pick>
double Signed_Extreme(const Slice_Array& stress, int lo, int hi, Pick) {
    double best = 0.0;
    if (lo < 1) lo = 1;
    if (hi > N_Slices) hi = N_Slices;
    for (int i = lo; i <= hi; ++i)
        if (std::fabs(stress(i)) > std::fabs(best)) best = stress(i);
    return best;
}

double Largest(const Slice_Array& stress) {
    double best = stress(1);
    for (int i = 2; i <= N_Slices; ++i)
        if (stress(i) > best) best = stress(i);
    return best;
}

double Largest_Magnitude(const Slice_Array& stress, int lo = 1, int hi = Max_Slices) {
    return Signed_Extreme(stress, lo, hi, 0);
}

void Record_Extremes(int i, int t) {
    const int m = i_Section_Model;
    const double phi = MC_Curvature(i, t), c = MC_NA_Depth(i, t), d = Slice_Section_Depth;
    const bool has_bars = Bar_Count() > 0;
    if (has_bars) {
        double least = 0.0;
        for (int b = 1; b <= Bar_Count(); ++b) {
            const double e = phi * (Work_Bar_Y(b) + c - d / 2.0);
            if (b == 1 || e < least) least = e;
        }
        MC_Min_Bar_Strain(i, t) = least;
    } else {
        MC_Min_Bar_Strain(i, t) = 0.0;
    }
    if (m == 9 || m == 16 || m == 17) {
        MC_Max_Casing_Stress(i, t) = m == 9 ? Largest_Magnitude(Slice_Casing_Stress) : Largest_Magnitude(Slice_HCore_Stress);
        return;
    }
    if (m == 12 || m == 13) {
        Complete_Confined_Concrete_Slice_Stress();
        MC_Max_Conf_Stress(i, t) = Largest(Slice_Conf_Stress);
        MC_Max_Cover_Stress(i, t) = Largest(Slice_Cover_Stress);
        MC_Max_Steel_Stress(i, t) = Largest_Magnitude(Slice_Steel_Stress);
        return;
    }
    // Every concrete model, strand sections included, gets its concrete and steel extremes.
    MC_Max_Conc_Stress(i, t) = Largest(Slice_Conc_Stress);
    MC_Max_Steel_Stress(i, t) = Largest_Magnitude(Slice_Steel_Stress);
    if (m == 6 || m == 7 || m == 14 || m == 15) MC_Max_Casing_Stress(i, t) = Largest_Magnitude(Slice_Casing_Stress);
    if (m == 7) MC_Max_Core_Stress(i, t) = Largest_Magnitude(Slice_HCore_Stress, i_Core_Top_Slice, i_Core_Bottom_Slice);
    if (m == 14 || m == 15)
        MC_Max_Core_Stress(i, t) = Largest_Magnitude(Slice_HCore_Stress, i_HPile_Top_Slice, i_HPile_Bottom_Slice);
}

// The starting curvature and the strain that ends the curve of a steel
// section at the thrust.
void Steel_Curve_Start(double thrust, double& phi0, double& eps_lim) {
    const double k = US_Section() ? 1000.0 : 1.0;
    const double a = Section_Analysis_Values[0], ch = Section_Analysis_Values[1];
    const double e = Section_Analysis_Values[2] / k, fy = Section_Analysis_Values[3] / k;
    phi0 = (1.7 * fy / e - thrust / (a * e)) / ch / 80.0;
    eps_lim = 5.0 * fy / e - thrust / (a * e);
    // A thrust near the squash load leaves no elastic range to step through.
    if (!(phi0 > 0.0)) phi0 = 1.7 * fy / e / ch / 80.0 * 1.0e-3;
}

// The section state at the start of curve t: the concrete parameters again
// where the thrust differs from the previous curve's, the status flags, and
// concrete cracked from the start under a tension past its cracking load;
// then the heading of the curve's table. False when the run must end.
bool Start_Curve(int t, double thrust, bool steel) {
    if (t > 1 && thrust != MC_Thrust_List(t - 1)) {
        double station = rd_Station_X, angle = Thrust_Angle * rd_Pi / 180.0;
        bool flag = false;
        Initialize_EI_Vars(station, angle, flag, i_Concrete_Law, i_Concrete_Law_Core);
        if (i_Error_Code > 0) return false;
    }
    b_Steel_Stress_Above_Limit = false;
    b_Steel_Yielded = false;
    MC_Yield_Point(t) = 0;
    MC_Crack_Point(t) = 0;
    if (!steel && thrust < 0.0 && thrust < rd_Tension_Cracking_Load) {
        b_No_Concrete_Tension = true;
        b_Concrete_Cracked = true;
        if (rd_Total_Bar_Area > 0.0 && rd_Rebar_Es_Cur != 0.0)
            rd_Strand_Prestrain = thrust / (rd_Total_Bar_Area * rd_Rebar_Es_Cur);
        if (rd_Strand_Area > 0.0 && rd_Rebar_Es_Cur != 0.0) rd_Strand_Prestrain = thrust / (rd_Strand_Area * rd_Rebar_Es_Cur);
    } else {
        b_No_Concrete_Tension = false;
        b_Concrete_Cracked = false;
    }
    MC_NA_Depth(1, t) = 0.0;
    Write_MC_Table_Heading(1, 0);
    return true;
}

// The curvature of point i of curve t: phi0 at the first point, then the
// previous point's plus the step h, which grows at fixed points.
void Step_Curvature(int i, int t, double phi0, bool confined, double& h) {
    if (i == 1) {
        h = phi0;
        MC_Curvature(1, t) = phi0;
        return;
    }
    if ((i == 15 || i == 30) && confined) h *= 2.0;
    if (i == 40) h *= 2.0;
    if (i == 80) h *= 4.0;
    if (i == 120) h *= 6.0;
    MC_Curvature(i, t) = MC_Curvature(i - 1, t) + h;
}

// How a curve ended: its number of points, and the point at which no depth
// balanced the thrust or the branch work ran out (0 where none did).
struct Curve_End {
    int n = 0, unbalanced_at = 0, ran_out_at = 0;
};

// The run message of point i of curve t (its moment taken) and whether the
// curve ends there: the end test's strain at its limit, a strand section's
// compression zone too shallow, no positive moment, or branch work run out.
bool Point_Ends_Curve(int i, int t, double strain_limit, bool steel, bool ran_out, bool& compression_zone_formed) {
    const bool confined = Confined_Model();
    const bool strands = i_Steel_Law >= i_Steel_Law_3;
    const double ec = MC_Compression_Strain(i, t);
    char msg[3] = {' ', ' ', ' '};
    if (b_Concrete_Cracked) msg[0] = 'C';
    if (i_Section_Model < Model_Steel_Pipe_Pile && i_Steel_Law == i_Steel_Law_Rebar &&
        MC_Min_Bar_Strain(i, t) < -0.005 && ec >= 0.003)
        msg[1] = 'T';
    if (b_Steel_Yielded) msg[2] = 'Y';
    bool ended = false;
    if (steel) {
        ended = std::fmax(std::fabs(ec), std::fabs(MC_Tension_Strain(i, t))) >= strain_limit;
    } else if (confined) {
        ended = ec >= strain_limit;
    } else {
        ended = ec >= strain_limit;
        if (strands) {
            const bool shallow = MC_NA_Depth(i, t) < 0.1 * Slice_Section_Depth;
            if (shallow && compression_zone_formed) {
                ended = true;
                msg[2] = 'Z';
            }
            if (!shallow && b_Concrete_Cracked) compression_zone_formed = true;
        }
    }
    if (MC_Moment(i, t) <= 0.0 || ran_out) ended = true;
    MC_Run_Message(i, t) = std::string_view(msg, 3);
    return ended;
}

// The points of curve t, the curvature raised step by step from phi0 and
// the neutral axis found at each, until the curve ends.
Curve_End Walk_Curve(int t, double thrust, double phi0, double strain_limit, bool steel) {
    const bool confined = Confined_Model();
    double h = phi0;
    bool yielded_before = b_Steel_Yielded, cracked_before = b_Concrete_Cracked;
    // A strand section ends its curve when its compression zone has become
    // shallower than a tenth of the depth. Under a tensile thrust (uplift)
    // the neutral axis lies outside the section at small curvature, and when
    // the concrete cracks it leaves the section again, however deep the zone
    // of the uncracked section was; the flexural compression zone only forms
    // as the curvature grows on the cracked section. There the rule holds
    // once that zone has reached a tenth of the depth.
    bool compression_zone_formed = thrust >= 0.0;
    Curve_End end;
    for (int i = 1; i <= N_MEI_Points_Max; ++i) {
        i_MC_Point = i;
        Step_Curvature(i, t, phi0, confined, h);
        const bool search_failed = !Find_Neutral_Axis(t);
        // Where several depths balance the thrust (concrete that cracks,
        // softens or crushes), the point stays on the branch the curve has
        // followed. A search that failed (its bracket halved onto a slice's
        // jump of force) hands over to the branch's scan; the curve ends only
        // where no depth balances the thrust.
        const bool balanced = Follow_Curve_Branch(t, strain_limit, search_failed);
        // A point whose branch work ran out of evaluations ends the curve:
        // with the balance settled so far, or before it when none was found.
        if (Curve_Point_Ran_Out()) end.ran_out_at = i;
        if (b_Steel_Yielded && !yielded_before && MC_Yield_Point(t) == 0) MC_Yield_Point(t) = i;
        if (b_Concrete_Cracked && !cracked_before && MC_Crack_Point(t) == 0) MC_Crack_Point(t) = i;
        yielded_before = b_Steel_Yielded;
        cracked_before = b_Concrete_Cracked;
        if (!balanced) {
            end.n = i - 1;
            end.unbalanced_at = i;
            break;
        }
        Record_Extremes(i, t);
        int tt = t;
        Compute_Total_Moment(tt);
        const bool ended = Point_Ends_Curve(i, t, strain_limit, steel, end.ran_out_at == i, compression_zone_formed);
        end.n = i;
        if (ended) break;
    }
    return end;
}

// The nominal moment capacity of curve t of n points: at the last point of
// a steel section, otherwise at the capacity strain of the concrete.
void Set_Nominal_Moment(int t, int n, bool steel, double thrust) {
    if (steel) {
        MC_Nominal_Moment(t) = MC_Moment(n, t);
        MC_Capacity_Strain(t) = MC_Compression_Strain(n, t);
    } else if (n == 1) {
        MC_Nominal_Moment(t) = MC_Moment(1, t);
        MC_Capacity_Strain(t) = MC_Compression_Strain(1, t);
        if (thrust > 0.0) Record_Warning(-355);
    } else {
        int k = 1;
        while (MC_Compression_Strain(k + 1, t) < Capacity_Strain && k + 1 < n) ++k;
        if (k > Max_MEI_Points - 1) k = Max_MEI_Points - 1;
        const double e1 = MC_Compression_Strain(k, t), e2 = MC_Compression_Strain(k + 1, t);
        const double m1 = MC_Moment(k, t), m2 = MC_Moment(k + 1, t);
        if (e2 > Capacity_Strain && m2 > 0.0) {
            MC_Nominal_Moment(t) = m1 + (m2 - m1) * (Capacity_Strain - e1) / (e2 - e1);
            MC_Capacity_Strain(t) = Capacity_Strain;
        } else {
            MC_Nominal_Moment(t) = m1;
            MC_Capacity_Strain(t) = e1;
            if (thrust > 0.0) Record_Warning(-355);
        }
    }
}

// The warning under a curve of an unconfined concrete section that took
// every point the tables hold.
void Write_Point_Count_Warning(int t) {
    Blank();
    Out_A(R, "Warning: ");
    Out_I(R, N_MEI_Points_Max, 0);
    Out_A(R, " values were calculated for moment-curvature for axial thrust ");
    Out_I(R, t, 0);
    Out_A(R, ".");
    Out_End(R);
    Blank();
    Out_Line(R, "This usually indicates that the pile is too weak or is under-reinforced,");
    Out_Line(R, "where all reinforcing steel has yielded.");
    Out_Line(R, "The input data should be examined and the amount of steel reinforcement ");
    Out_Line(R, "should be increased if necessary.");
    Blank();
    Record_Warning(-305);
}

// The rows of curve t and the notes under them.
void Write_Curve_Report(int t, const Curve_End& end, bool steel, double thrust) {
    Write_Curve_Rows(t);
    if (end.ran_out_at > 0)
        Write_Unsettled_End(t, end.ran_out_at, end.unbalanced_at > 0);
    else if (end.unbalanced_at > 0)
        Write_Unbalanced_End(t, end.unbalanced_at);
    if (!steel && !Confined_Model() && i_MC_Point >= N_MEI_Points_Max && thrust >= 0.0) Write_Point_Count_Warning(t);
}

// Curve t left without points, with the note that says why: the section
// carries no moment under the thrust (no_moment), or the thrust passes its
// compression capacity. Only buckling trials hold such a thrust.
void Leave_Curve_Empty(int t, bool no_moment) {
    MC_Num_Points(t) = 0;
    MC_Nominal_Moment(t) = 0.0;
    MC_Capacity_Strain(t) = 0.0;
    MC_Yield_Point(t) = 0;
    MC_Crack_Point(t) = 0;
    Blank();
    Out_A(R, "Note: No moment-curvature curve is computed for axial thrust ");
    Out_I(R, t, 0);
    Out_A(R, no_moment ? ": the section carries no bending moment under it."
                       : ": it exceeds the axial structural capacity in compression.");
    Out_End(R);
    Out_Line(R, "The pile buckling trials end before this thrust.");
    Blank();
}

// Builds curve t; false when the run must end.
bool Build_Curve(int t, double phi0_section) {
    const int s = i_Cur_Section;
    const double thrust = MC_Thrust_List(t);
    i_MC_Thrust = t;
    const bool steel = Steel_Section();
    double phi0 = phi0_section, eps_lim = 0.0;
    if (steel) Steel_Curve_Start(thrust, phi0, eps_lim);
    if (!Start_Curve(t, thrust, steel)) return false;

    const bool confined = Confined_Model();
    const double strain_limit = steel ? eps_lim : (confined ? rd_Eps_cu_Conf : Concrete_Crushing_Strain);
    const Curve_End end = Walk_Curve(t, thrust, phi0, strain_limit, steel);
    const int n = end.n;
    MC_Num_Points(t) = n;
    if (n < 1 || !(MC_Moment(1, t) > 0.0)) {
        // Under a thrust that only buckling trials carry (the ramp lowered to
        // the squash load of a steel section, where the fully yielded
        // section carries no moment), the section has no stiffness to give:
        // the trials end there, and the run goes on with every other analysis.
        if (i_Analysis_Type == i_Analysis_Type_Conventional &&
            fn_Owner_Of_Thrust_Level(t).owner == Thrust_Owner::Buckling_Trial) {
            Refuse_Trial_Level(t, s, Pile_Section(s).Sect_Axial_Compression_Capacity, true);
            Leave_Curve_Empty(t, true);
            return true;
        }
        Refuse_Empty_Curve(s, t, thrust);
        return false;
    }
    Set_Nominal_Moment(t, n, steel, thrust);
    if (!b_PrintSummaryOnly) Write_Curve_Report(t, end, steel, thrust);
    if (b_ElastoPlastic_MC_Cur) Idealise_Curve(t);
    return true;
}

void Store_Tables() {
    const int s = i_Cur_Section;
    const bool us = US_Section();
    const int n = i_MC_Num_Thrusts;
    for (int t = 1; t <= n; ++t) {
        const double thrust = MC_Thrust_List(t);
        const int np = MC_Num_Points(t);
        MEI_Num_Points(s, t) = np;
        MEI_Nominal_Moment_Capacity(s, t) = MC_Nominal_Moment(t) * (us ? 1000.0 : 1.0);
        Out_I(Plot_Stream, np, 5);
        Out_X(Plot_Stream, 10);
        Out_ES(Plot_Stream, thrust, 15, 7);
        Out_ES(Plot_Stream, MC_Nominal_Moment(t), 15, 7);
        Out_ES(Plot_Stream, rd_Axial_Compression_Capacity, 15, 7);
        Error_Line label;
        label.Add(us ? "Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
                       "Axial Compr. Capacity (kips), Section "
                     : "Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
                       "Axial Compr. Capacity (kN), Section ")
            .Add_Int(s).Add(", Thrust ").Add_Int(t);
        Write_Plot_Label(label.View());
        const std::string_view point_label = us ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                                                : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
        for (int j = 1; j <= np; ++j) {
            MEI_Moment(s, t, j) = MC_Moment(j, t);
            MEI_EI(s, t, j) = MC_EI(j, t);
            MEI_Curvature(s, t, j) = MC_Curvature(j, t);
            Point_Record(MC_Moment(j, t), MC_EI(j, t), MC_Curvature(j, t), point_label, s, t, j);
        }
        MEI_Has_Yield_Point(s, t) = 0;
        MEI_Yield_Point(s, t) = 0;
        if (!b_ElastoPlastic_MC_Cur) continue;
        Out_I(Plot_Stream, 4, 5);
        Out_X(Plot_Stream, 10);
        Error_Line ep_label;
        ep_label.Add("Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section ").Add_Int(s).Add(", Thrust ").Add_Int(t);
        Write_Plot_Label(ep_label.View());
        const std::string_view ep_point = us ? "Line 5ace : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                                             : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
        for (int j = 1; j <= 4; ++j) {
            EP_Section_Curvature(s, t, j) = EP_Curvature(j, t);
            EP_Section_Moment(s, t, j) = EP_Moment(j, t);
            EP_Section_EI(s, t, j) = EP_EI(j, t);
            Point_Record(EP_Moment(j, t), EP_EI(j, t), EP_Curvature(j, t), ep_point, s, t, j);
            MEI_Moment(s, t, j) = EP_Moment(j, t);
            MEI_EI(s, t, j) = EP_EI(j, t);
            MEI_Curvature(s, t, j) = EP_Curvature(j, t);
        }
        b_Nonlinear_EI_Computed = true;
        MEI_Num_Points(s, t) = 4;
        MEI_Has_Yield_Point(s, t) = 1;
        MEI_Yield_Point(s, t) = 3;
    }
    Store_Section_Thrusts(s, MC_Thrust_List, n);
}

}  // namespace

void Compute_Moment_Curvature(int& call_mode) {
    (void)call_mode;
    const int s = i_Cur_Section;
    if (s < 1 || s > Max_Sections) return;
    const Pile_Section_Record& sec = Pile_Section(s);
    MEI_Section_Num_Thrusts(s) = 0;

    // Starting curvature step from the section's diameter.
    const double d = sec.Sect_Diameter;
    const double d_in = US_Section() ? d : d / 0.0254;
    long div = std::lround(d_in / 24.0);
    if (div < 1) div = 1;
    const double phi0 = (US_Section() ? 1.25e-6 : 4.9212598425196856e-05) / double(div);

    if (!Check_Section_Values(s)) return;
    if (i_MC_Num_Thrusts > Max_Thrusts) {
        Refuse_Thrust_Count(s, i_MC_Num_Thrusts);
        return;
    }
    if (i_MC_Num_Thrusts < 0) i_MC_Num_Thrusts = 0;

    double station = rd_Station_X, angle = Thrust_Angle * rd_Pi / 180.0;
    bool flag = false;
    i_MC_Thrust = 1;
    i_MC_Point = 1;
    rd_Conc_Prestrain = 0.0;
    rd_Strand_Area = 0.0;
    rd_Strand_Prestrain = 0.0;
    Initialize_EI_Vars(station, angle, flag, i_Concrete_Law, i_Concrete_Law_Core);
    if (i_Error_Code > 0) return;

    if (i_Steel_Law >= i_Steel_Law_3) {
        Pile_Section_Record& rec = Pile_Section(s);
        const double k = iunits == i_USCS ? 1000.0 : 1.0;
        rec.Sect_Axial_Compression_Capacity = rd_Axial_Compression_Capacity * k;
        rec.Sect_Axial_Tension_Capacity = rd_Axial_Tension_Capacity * k;
    }
    if (!Steel_Section()) Write_Concrete_Properties();

    Check_Thrusts();
    if (i_Error_Code > 0) return;
    Write_Run_Message_Legend(1);
    MC_Max_Steel_Stress.fill(0.0);

    for (int t = 1; t <= i_MC_Num_Thrusts; ++t) {
        // A thrust of buckling trials alone past this section's capacity
        // (an LRFD run) gets no curve: the trials end before it.
        if (fn_Trial_Level_Refused_By(t, s)) {
            Leave_Curve_Empty(t, false);
            continue;
        }
        if (!Build_Curve(t, phi0)) return;
    }

    Store_Tables();
    Write_Capacity_Summary();
    Blank();
    Blank();
}

}  // namespace zolva