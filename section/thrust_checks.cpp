// Axial thrust checks of a sliced section: the thrusts against the nominal
// axial capacities (dropped in bending-only runs, a runtime error otherwise),
// the count records of the plot file and the table of the thrusts analysed.
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "section/moment_curvature_parts.h"
#include "section/slice_model.h"
#include "section/thrust_checks.h"
#include "section/thrust_list.h"

namespace zolva::moment_curvature {

namespace {

void Thrust_Error_Value(std::string_view text, double v) {
    Out_A(R, text);
    Out_F(R, v, 15, 3);
    Out_X(R, 1);
    Out_A(R, Unit_Label_Sec_Force.view());
    Out_End(R);
}

void Thrust_Error(int n, std::string_view problem, std::string_view value_text, double value,
                  std::string_view capacity_text, double capacity) {
    Blank();
    Blank();
    Out_A(R, "**** Runtime Error No. ");
    Out_I(R, n, 0);
    Out_A(R, " ****");
    Out_End(R);
    Blank();
    Out_Line(R, problem);
    Thrust_Error_Value(value_text, value);
    Thrust_Error_Value(capacity_text, capacity);
    Blank();
    Out_Line(R, n <= 27 ? "Solution: Change the properties of the section to increase the axial structural capacity."
                        : "Solution: Enter a value smaller than the structural capacity or change the properties of "
                          "the section to increase the axial structural capacity.");
    Blank();
    char id[9] = "RUN000nn";
    id[6] = char('0' + n / 10);
    id[7] = char('0' + n % 10);
    Set_Error_Stop(std::string_view(id, 8), 200 + n);
}

void Count_Record(int n, std::string_view label) {
    Out_I(Plot_Stream, n, 5);
    Write_Plot_Label(label);
}

// The analysis whose thrust level k is, as the problem line of a thrust
// error names it: a load case or combination in the words of its error, the
// analyses after the load cases in their own.
void Name_Thrust_Owner(Error_Line& line, int k, std::string_view load_case_text, std::string_view tail) {
    const Thrust_Level_Owner o = fn_Owner_Of_Thrust_Level(k);
    switch (o.owner) {
        case Thrust_Owner::Stiffness_Cases:
            line.Add("Problem:  The axial thrust load of the pile-head stiffness cases");
            break;
        case Thrust_Owner::Pushover:
            line.Add("Problem:  The axial thrust load of the pushover analysis");
            break;
        case Thrust_Owner::Buckling_Trial:
            line.Add("Problem:  The axial thrust load of pile buckling trial no. ").Add_Int(o.number);
            break;
        default:
            line.Add(load_case_text).Add_Int(o.owner == Thrust_Owner::None ? k : o.number);
            break;
    }
    line.Add(tail);
}

// Whether the thrust t of level k passes the compression capacity pc (both
// in the section force unit). A level of buckling trials alone is judged by
// the trials' own load in the solver's force unit against the capacity in
// that unit, the one the ramp is lowered to: a trial at the capacity is no
// thrust past it, whatever the conversion to the section unit rounds.
bool Past_Compression_Capacity(int k, double t, double pc) {
    if (fn_Owner_Of_Thrust_Level(k).owner != Thrust_Owner::Buckling_Trial) return t > pc;
    const double unit = iunits == i_USCS ? 1000.0 : 1.0;
    return fn_Buckling_Trial_Load_Of_Level(k) > pc * unit;
}

}  // namespace

void Check_Thrusts() {
    const double pc = rd_Axial_Compression_Capacity, pt = rd_Axial_Tension_Capacity;
    const int n_list = i_Num_MEI_Thrusts < 0 ? 0 : (i_Num_MEI_Thrusts > Max_Thrusts ? Max_Thrusts : i_Num_MEI_Thrusts);
    if (i_Analysis_Type == i_Analysis_Type_EI_Only) {
        const int n = i_MC_Num_Thrusts;
        if (i_Axial_Thrust_Input_Mode <= 1)
            for (int k = 1; k <= n_list; ++k) {
                const double t = MC_Thrust_List(k);
                MC_Thrust_List(k) = t < 0.0 ? std::fabs(t) * pt : t * pc;
            }
        FArray<double, 1, Max_Thrusts> valid;
        valid.fill(0.0);
        int m = 0;
        for (int k = 1; k <= n; ++k) {
            const double t = MC_Thrust_List(k);
            if (pt < t && t < pc) valid(++m) = t;
        }
        if (m != i_MC_Num_Thrusts) {
            Blank();
            Out_Line(R, "The following computations were performed only for the axial thrust values in the valid range.");
        }
        i_MC_Num_Thrusts = m;
        MC_Thrust_List = valid;
        // The run goes on with the thrusts this section could analyse.
        Replace_Thrust_List(valid, m);
        Blank();
        Blank();
        Out_Line(R, "Input Axial Thrust Forces:");
        Out_Line(R, "--------------------------");
        Blank();
        Out_A(R, "Number of Axial Thrust Force Values Determined from Input Data = ");
        Out_I(R, m, 0);
        Out_End(R);
        Blank();
        Count_Record(m, "Line 3d : Number of axial thrusts for EI-only computations");
    } else {
        // A maximum buckling load above the capacity of section 1 is no
        // error: the buckling analysis lowers the ramp to it with a warning,
        // and the curves are built for the ramp as it will run.
        if (i_Cur_Section == 1 && Pile_Section(1).i_Section_Type < Type_Elastic) {
            Fit_Buckling_Ramp_To_Capacity(Pile_Section(1).Sect_Axial_Compression_Capacity);
            MC_Thrust_List = MEI_Thrust_List;
            i_MC_Num_Thrusts = i_Num_MEI_Thrusts;
        }
        const int n_levels = i_Num_MEI_Thrusts < 0 ? 0 : (i_Num_MEI_Thrusts > Max_Thrusts ? Max_Thrusts : i_Num_MEI_Thrusts);
        if (b_ComputePileBuckling && !b_UseLRFD) {
            const double k = i_Units_Section == i_USCS ? 1000.0 : 1.0;
            const double pmin = rd_Buckling_Min_Load / k;
            if (pmin > pc) {
                Thrust_Error(49, "Problem:  The input value for minimum compresion load for buckling analysis exceeds "
                                 "the axial structural capacity in compression.",
                             "          Minimum Compression Load, Buckling = ", pmin,
                             "          Nominal axial compressive capacity = ", pc);
                return;
            }
        }
        // Every level of the list is some analysis's thrust, which this
        // section must carry: no analysis reads a curve of another thrust.
        for (int k = 1; k <= n_levels; ++k) {
            const double t = MC_Thrust_List(k);
            Error_Line problem;
            if (fn_Is_LRFD_Combination_Level(k)) {
                // A combination's thrust is named by its combination.
                const int c = fn_Owner_Of_Thrust_Level(k).number;
                if (t > pc) {
                    problem.Add("Problem:  The axial thrust loading for LRFD load case no. ").Add_Int(c)
                        .Add(" exceeds the nominal axial compression capacity.");
                    Thrust_Error(26, problem.View(), "          Factored axial thrust loading      = ", t,
                                 "          Nominal axial compression capacity = ", pc);
                    return;
                }
                if (t < pt) {
                    problem.Add("Problem:  The axial thrust load for LRFD load case no. ").Add_Int(c)
                        .Add(" exceeds the nominal axial tension capacity.");
                    Thrust_Error(27, problem.View(), "          Factored axial thrust load     = ", t,
                                 "          Nominal axial tensile capacity = ", pt);
                    return;
                }
                continue;
            }
            if (Past_Compression_Capacity(k, t, pc)) {
                // In an LRFD run the buckling trials run up to the first one
                // past the capacity, which ends them with its reason; the
                // section builds no curve for its thrust.
                if (b_UseLRFD && fn_Owner_Of_Thrust_Level(k).owner == Thrust_Owner::Buckling_Trial) {
                    Refuse_Trial_Level(k, i_Cur_Section, pc * (iunits == i_USCS ? 1000.0 : 1.0), false);
                    continue;
                }
                Name_Thrust_Owner(problem, k, "Problem:  The axial thrust load for load case no. ",
                                  " exceeds the axial structural capacity in compression.");
                Thrust_Error(24, problem.View(), "          Axial thrust load                  = ", t,
                             "          Nominal axial compressive capacity = ", pc);
                return;
            }
            if (t < pt) {
                // A load case of a run without LRFD is no LRFD load case.
                Name_Thrust_Owner(problem, k,
                                  b_UseLRFD ? "Problem:  The axial thrust load for LRFD load case no. "
                                            : "Problem:  The axial thrust load for load case no. ",
                                  " exceeds the axial structural capacity in tension.");
                Thrust_Error(25, problem.View(), "          Axial thrust load              = ", t,
                             "          Nominal axial tensile capacity = ", pt);
                return;
            }
        }
        Blank();
        Blank();
        Out_A(R, b_UseLRFD ? "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = "
                           : "Number of Axial Thrust Force Values Determined from Pile-head Loadings = ");
        Out_I(R, i_MC_Num_Thrusts, 0);
        Out_End(R);
        Blank();
        Count_Record(b_UseLRFD ? i_MC_Num_Thrusts : i_Num_MEI_Thrusts,
                     b_UseLRFD ? "Line 3c : Number of axial thrusts for LRFD analyses"
                               : "Line 3a : Number of axial thrusts for conventional analysis");
    }
    Out_Line(R, "   Number     Axial Thrust Force");
    Out_T(R, 20);
    Out_A(R, Unit_Label_Sec_Force.trimmed());
    Out_End(R);
    Out_Line(R, "   ------     ------------------");
    for (int k = 1; k <= i_MC_Num_Thrusts; ++k) {
        Out_I(R, k, 7);
        Out_X(R, 9);
        Out_F(R, MC_Thrust_List(k), 12, 3);
        Out_End(R);
    }
}

}  // namespace zolva::moment_curvature
