// Axial thrust checks of a sliced section: the thrusts against the nominal
// axial capacities (dropped in bending-only runs, a runtime error otherwise),
// the count records of the plot file and the table of the thrusts analysed.
#include <cmath>
#include <string_view>

#include "engine/errors.h"
#include "engine/model/load_tables.h"
#include "engine/model/run_state.h"
#include "engine/model/unit_labels.h"
#include "engine/output.h"
#include "engine/report_helpers.h"
#include "section/moment_curvature_parts.h"
#include "section/slice_model.h"

namespace zolva::moment_curvature {

namespace {

void Thrust_Error_Value(std::string_view text, double v) {
    Out_A(R, text);
    Out_F(R, v, 15, 3);
    Out_X(R, 1);
    Out_A(R, Unit_Label_Sec_Force.view());
    Out_End(R);
}

void Thrust_Error(int n, std::string_view problem_head, int k, std::string_view problem_tail, std::string_view value_text,
                  double value, std::string_view capacity_text, double capacity) {
    Blank();
    Blank();
    Out_A(R, "**** Runtime Error No. ");
    Out_I(R, n, 0);
    Out_A(R, " ****");
    Out_End(R);
    Blank();
    Out_A(R, problem_head);
    if (k > 0) Out_I(R, k, 0);
    Out_A(R, problem_tail);
    Out_End(R);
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

// The first load combination whose factored thrust is entry k of the sorted
// list of distinct LRFD thrusts: the one an error about that thrust names.
int Combination_Of_Thrust(int k) {
    const int n = i_Number_LRFD_Combinations < 0 ? 0 : (i_Number_LRFD_Combinations > 100 ? 100 : i_Number_LRFD_Combinations);
    for (int c = 1; c <= n; ++c)
        if (i_LRFD_Comb_Thrust_Index(c) == k) return c;
    return k;
}

void Count_Record(int n, std::string_view label) {
    Out_I(Plot_Stream, n, 5);
    Write_Plot_Label(label);
}

// Whether thrust t (section force unit) comes only from the ramp of buckling
// loads, not from a load case or the pushover.
bool Buckling_Ramp_Thrust(double t) {
    if (!b_ComputePileBuckling) return false;
    const double k = iunits == i_USCS ? 1000.0 : 1.0;
    const int n_cases = i_Number_of_Load_Cases < Max_Thrusts ? i_Number_of_Load_Cases : Max_Thrusts;
    for (int i = 1; i <= n_cases; ++i)
        if (Load_Axial_Force(i) / k == t) return false;
    return !(b_ComputePushover && rd_Pushover_Axial_Thrust / k == t);
}

// The entry of the sorted list of distinct LRFD thrusts that is thrust t
// (kips or kN), 0 when t is the thrust of another analysis.
int LRFD_Level_Of_Thrust(double t) {
    const int n = i_Number_LRFD_Unique_Thrusts < 0 ? 0 : (i_Number_LRFD_Unique_Thrusts > Max_LRFD ? Max_LRFD : i_Number_LRFD_Unique_Thrusts);
    for (int k = 1; k <= n; ++k)
        if (LRFD_Thrust_Sorted(k) == t) return k;
    return 0;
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
        i_Num_MEI_Thrusts = m;
        MC_Thrust_List = valid;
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
        // A maximum buckling load above the capacity is no error: the
        // buckling analysis lowers it to the capacity with a warning, and the
        // load cases run as asked.
        if (b_ComputePileBuckling && !b_UseLRFD) {
            const double k = i_Units_Section == i_USCS ? 1000.0 : 1.0;
            const double pmin = rd_Buckling_Min_Load / k;
            if (pmin > pc) {
                Thrust_Error(49, "Problem:  The input value for minimum compresion load for buckling analysis exceeds "
                                 "the axial structural capacity in compression.",
                             0, "", "          Minimum Compression Load, Buckling = ", pmin,
                             "          Nominal axial compressive capacity = ", pc);
                return;
            }
        }
        int kept = i_MC_Num_Thrusts;
        for (int k = 1; k <= n_list; ++k) {
            const double t = MC_Thrust_List(k);
            // In LRFD runs a combination's thrust is named by its combination.
            const int level = b_UseLRFD ? LRFD_Level_Of_Thrust(t) : 0;
            if (level > 0) {
                if (t > pc) {
                    Thrust_Error(26, "Problem:  The axial thrust loading for LRFD load case no. ", Combination_Of_Thrust(level),
                                 " exceeds the nominal axial compression capacity.",
                                 "          Factored axial thrust loading      = ", t,
                                 "          Nominal axial compression capacity = ", pc);
                    return;
                }
                if (t < pt) {
                    Thrust_Error(27, "Problem:  The axial thrust load for LRFD load case no. ", Combination_Of_Thrust(level),
                                 " exceeds the nominal axial tension capacity.", "          Factored axial thrust load     = ",
                                 t, "          Nominal axial tensile capacity = ", pt);
                    return;
                }
                continue;
            }
            if (t > pc && Buckling_Ramp_Thrust(t)) {
                // The list is sorted: this and every later thrust lie above
                // the capacity, where the buckling analysis will not go.
                if (k - 1 < kept) kept = k - 1;
                continue;
            }
            if (t > pc) {
                Thrust_Error(24, "Problem:  The axial thrust load for load case no. ", k,
                             " exceeds the axial structural capacity in compression.",
                             "          Axial thrust load                  = ", t,
                             "          Nominal axial compressive capacity = ", pc);
                return;
            }
            if (t < pt) {
                Thrust_Error(25, "Problem:  The axial thrust load for LRFD load case no. ", k,
                             " exceeds the axial structural capacity in tension.",
                             "          Axial thrust load              = ", t,
                             "          Nominal axial tensile capacity = ", pt);
                return;
            }
        }
        const bool dropped = kept < i_MC_Num_Thrusts;
        if (dropped) {
            for (int k = kept + 1; k <= Max_Thrusts; ++k) MC_Thrust_List(k) = 0.0;
            i_MC_Num_Thrusts = kept;
            Blank();
            Out_Line(R, "The following computations were performed only for the axial thrust values in the valid range.");
        }
        Blank();
        Blank();
        Out_A(R, b_UseLRFD ? "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = "
                           : "Number of Axial Thrust Force Values Determined from Pile-head Loadings = ");
        Out_I(R, i_MC_Num_Thrusts, 0);
        Out_End(R);
        Blank();
        Count_Record(b_UseLRFD || dropped ? i_MC_Num_Thrusts : i_Num_MEI_Thrusts,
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
