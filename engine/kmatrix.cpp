// Pile-head stiffness matrix: 2n cases of imposed pile-head conditions, each
// iterated like a load case, give the head force and moment per unit head
// deflection with the rotation held at 0 (K[2,2], K[3,2]) and per unit head
// rotation with the deflection held at 0 (K[2,3], K[3,3]).
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/case_results.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/node_response.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "engine/analysis_loads.h"
#include "engine/analysis_setup.h"
#include "engine/kmatrix.h"
#include "engine/stability.h"
#include "engine/running_analysis.h"
#include "section/thrust_list.h"
#include "soil/soil.h"

namespace zolva {

namespace {

constexpr int Max_Stiffness_Points = 101;

// A head rotation times the increment length (or a head deflection) this
// many times smaller than the other displacement of the case is the residue
// of rounding, not a displacement.
constexpr double Rounding_Displacement_Ratio = 1.0e-9;

// The cases refused their control data: the matrix has nothing to show.
bool Stiffness_Input_Refused = false;
// Cases 1..2n solved in this run (the rest hold no stiffness result).
FArray<bool, 1, 204> Stiffness_Case_Solved;

void stop_bad_control(std::string_view problem, std::string_view solution) {
    Write_Error_Text({"", "**** Input Data Error No. 91 ****", "", problem, solution, ""}, true, true);
    Stop_Input_Error(91);
}

void stop_runtime(int n, std::string_view heading, std::string_view problem, std::string_view solution) {
    Write_Error_Text({"", heading, "", problem, solution, ""}, true, true);
    Stop_Runtime_Error(n);
}

// X_k of k = 1..n for the maximum X: logarithmic (0) or arithmetic (1).
double distributed_value(double X, int k, int n) {
    if (i_KMatrix_Distribution == 1) return k * X / n;
    if (n == 1) return X;
    const double X1 = X / n;
    return X1 + (X - X1) * std::log(double(k)) / std::log(double(n));
}

// Fills the case tables 1..2n. False (with the error set) when the control
// data cannot give a stiffness matrix.
bool define_cases(int n) {
    if (n > Max_Stiffness_Points) {
        stop_runtime(86, "**** Runtime Error No. 86 ****",
                     "Problem:  The pile-head stiffness analysis asks for more than 101 stiffness points.",
                     "Solution: Reduce the number of points of the FOUNDATION STIFFNESS block to 101 or less.");
        return false;
    }
    if (n < 1) {
        stop_bad_control("Problem:  The number of points for the pile-head stiffness matrix is zero or less.",
                         "Solution: Enter 1 to 101 points in the FOUNDATION STIFFNESS block.");
        return false;
    }
    if (i_KMatrix_Method < 0 || i_KMatrix_Method > 2) {
        stop_bad_control("Problem:  The method of the pile-head stiffness analysis is not 0, 1 or 2.",
                         "Solution: Enter 0 (loads of load case 1), 1 (displacements of load case 1) or 2 (input displacements).");
        return false;
    }
    if (i_KMatrix_Distribution < 0 || i_KMatrix_Distribution > 1) {
        stop_bad_control("Problem:  The distribution of the pile-head stiffness points is not 0 or 1.",
                         "Solution: Enter 0 (logarithmic) or 1 (arithmetic).");
        return false;
    }
    const double P = KMatrix_Saved_Case1[2];
    const bool us = iunits == i_USCS;
    if (i_KMatrix_Method == 0) {
        // The loads of load case 1: its head shear and moment when it gives
        // its head by them (condition 1, or no case 1 read: the stand-in
        // loads below); under conditions 2 to 5 a head value is a deflection,
        // a slope or a restraint, not a load, and the loads are the head
        // shear and moment that case 1's solution carries.
        double V = KMatrix_Saved_Case1[0], M = KMatrix_Saved_Case1[1];
        const int bc1 = int(KMatrix_Saved_Case1[3]);
        if (bc1 >= 2 && bc1 <= 5) {
            if (!b_Case_Converged(1)) {
                stop_runtime(89, "**** Runtime Error No. 89 ****",
                             "Problem:  Load case 1 has no solution, so it gives no pile-head shear and moment to base the stiffness matrix on.",
                             "Solution: Make load case 1 an analysed case that converges, give its pile-head loads as shear and moment (condition 1), or use method 2 with input values.");
                return false;
            }
            V = Case_Head_Shear(1);
            M = Case_Head_Moment(1);
        }
        if (!std::isfinite(V) || !std::isfinite(M) || !std::isfinite(P)) {
            stop_bad_control("Problem:  A pile-head load of load case 1 used for the stiffness matrix is not a number.",
                             "Solution: Enter numbers for the pile-head loads of load case 1.");
            return false;
        }
        if (std::fabs(V) < 1e-7) V = us ? 10.0 : 0.0444822;
        if (std::fabs(M) < 1e-7) M = us ? 1.0 : 0.0001129848;
        for (int k = 1; k <= n; ++k) {
            i_Load_BC_Type(k) = 2;
            Load_Head_Value1(k) = distributed_value(V, k, n);
            Load_Head_Value2(k) = 0.0;
            i_Load_BC_Type(n + k) = 4;
            Load_Head_Value1(n + k) = 0.0;
            Load_Head_Value2(n + k) = distributed_value(M, k, n);
        }
    } else {
        const double y = i_KMatrix_Method == 1 ? Ytop_Summary_by_Case(1) : rd_KMatrix_Max_Deflection;
        const double theta = i_KMatrix_Method == 1 ? Rotation_Summary_by_Case(1) : rd_KMatrix_Max_Rotation;
        // A load case 1 that holds its head at zero slope (or at zero
        // deflection) has a rotation (deflection) only of the size of the
        // rounding of its solve, which gives no stiffness: judged against the
        // case's other displacement over one increment, alike in both unit
        // systems.
        if (i_KMatrix_Method == 1 && std::isfinite(y) && std::isfinite(theta) && std::isfinite(P) &&
            (y != 0.0 || theta != 0.0)) {
            const double h = PileLength / NumberPileIncrements;
            const bool no_rotation = std::fabs(theta) * h <= Rounding_Displacement_Ratio * std::fabs(y);
            const bool no_deflection = std::fabs(y) <= Rounding_Displacement_Ratio * std::fabs(theta) * h;
            if (no_rotation || no_deflection) {
                stop_runtime(87, "**** Runtime Error No. 87 ****",
                             no_rotation
                                 ? "Problem:  Load case 1 holds the pile head without rotation, so it gives no pile-head rotation to base the stiffness matrix on."
                                 : "Problem:  Load case 1 holds the pile head without deflection, so it gives no pile-head deflection to base the stiffness matrix on.",
                             "Solution: Base method 1 on a load case 1 whose pile head deflects and rotates, or use method 2 with input values.");
                return false;
            }
        }
        // A zero (or unknown) largest displacement gives no stiffness: every
        // case would impose nothing and divide by 0.
        if (!(std::isfinite(y) && y != 0.0 && std::isfinite(theta) && theta != 0.0 && std::isfinite(P))) {
            stop_runtime(87, "**** Runtime Error No. 87 ****",
                         i_KMatrix_Method == 1
                             ? "Problem:  Load case 1 has no pile-head deflection and rotation to base the stiffness matrix on."
                             : "Problem:  The pile-head deflection or rotation for the stiffness matrix is 0 or not a number.",
                         i_KMatrix_Method == 1
                             ? "Solution: Make load case 1 an analysed case that converges, or use method 2 with input values."
                             : "Solution: Enter a pile-head deflection and a rotation other than 0 in the FOUNDATION STIFFNESS block.");
            return false;
        }
        for (int k = 1; k <= n; ++k) {
            i_Load_BC_Type(k) = 5;
            Load_Head_Value1(k) = distributed_value(y, k, n);
            Load_Head_Value2(k) = 0.0;
            i_Load_BC_Type(n + k) = 5;
            Load_Head_Value1(n + k) = 0.0;
            Load_Head_Value2(n + k) = distributed_value(theta, k, n);
        }
    }
    for (int c = 1; c <= 2 * n; ++c) Load_Axial_Force(c) = P;
    return true;
}

void write_not_a_number_error(int k) {
    Output_Stream& s = Report_Stream;
    Out_Line(s, "**** Runtime Error No. 28 ****");
    Out_End(s);
    Out_Line(s, "An error has occured in computing pile-head stiffness matrix.");
    Out_Line(s, "Either top deflection or the maximum change in deflection is not-a-number ");
    Out_A(s, "after iteration ");
    Out_I(s, k, 0);
    Out_A(s, " in the pile-head stiffness computations.");
    Out_End(s);
    i_Error_Code = 228;
}

// Runtime error 96 for stiffness case c, whose solution is past buckling.
void stop_unstable_case(int c) {
    char what[48] = "pile-head stiffness case ";
    const int len = 25 + Format_I(what + 25, c, 0);
    Stop_Unstable_Solution(std::string_view(what, std::size_t(len)));
}

// Deflection limit reached or iterations exhausted in case c at iteration k.
// Either ends the stiffness analysis with an error: the cases from c on are
// not solved.
void write_case_failure(int c, int k, bool deflection_limit) {
    Output_Stream& s = Report_Stream;
    Out_End(s);
    Out_End(s);
    Out_End(s);
    Out_Line(s, "A computational error occurred when computing the pile-head stiffness matrix");
    Out_End(s);
    Out_A(s, "Loading step = ");
    Out_I(s, c, 0);
    Out_End(s);
    Out_A(s, "Iteration Count = ");
    Out_I(s, k, 0);
    Out_End(s);
    Out_End(s);
    if (deflection_limit) {
        Out_A(s, "Shear Force = ");
        Out_F(s, Load_Head_Value1(c), 15, 2);
        Out_End(s);
        Out_A(s, "Moment      = ");
        Out_F(s, Load_Head_Value2(c), 15, 2);
        Out_End(s);
        Out_End(s);
        Write_Error_Text({"**** Runtime Error No. 97 ****", "",
                          "Problem:  The pile-head deflection of this stiffness case reached the maximum deflection limit",
                          "          before the iteration converged: this case and the cases after it are not solved.",
                          "Solution: Reduce the pile-head loads or displacements the stiffness matrix is based on, or raise",
                          "          MaxDeflectionLimit, and repeat the analysis.", ""},
                         true, true);
        Stop_Runtime_Error(97);
        return;
    }
    Out_Line(s, "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat the analysis.");
    Set_Error_Stop("RUN00045", 245);
}

// Solves stiffness case c. False when the stiffness analysis ends.
bool solve_case(int c) {
    i_Stiffness_Case = c;
    Out_A(Message_Stream, "Computing pile response for pile-head stiffness matrix case ");
    Out_I(Message_Stream, c, 0);
    Out_End(Message_Stream);
    Clear_Trial_Maxima();
    Set_Head_Conditions_From_Case_Tables(c);

    // A stiffness is the head response to the head condition under load
    // case 1's thrust (the case tables) and soil movement (the one profile
    // under UseSoilMovement ONE, case 1's own under ALL): no distributed load
    // acts on it. The side resistance acts on every analysis. The case
    // starts as the load case of its head condition does.
    const Analysis_Load_Rule loads{.soil_movement_profile = fn_Soil_Movement_Profile_Of_Case(1),
                                   .thrust_level = fn_Thrust_Level_Of(Thrust_Owner::Stiffness_Cases, 0)};
    Set_Running_Analysis(Running_Analysis::Stiffness_Case, c);
    const Analysis_Start start = Set_Up_Analysis(loads);
    if (!start.ok) return false;

    // Every case starts its own relaxation countdown: no stiffness depends
    // on the iterations of the case before it.
    int k = 0, countdown = 0;
    const Pile_Iteration_Rules rules{true, true};
    switch (Iterate_Pile_Solution(k, countdown, start, rules)) {
        case Pile_Iteration_End::Converged: break;
        case Pile_Iteration_End::Error: return false;
        case Pile_Iteration_End::Not_A_Number: write_not_a_number_error(k); return false;
        case Pile_Iteration_End::Unstable: stop_unstable_case(c); return false;
        case Pile_Iteration_End::Deflection_Limit: write_case_failure(c, k, true); return false;
        case Pile_Iteration_End::Iterations_Exhausted: write_case_failure(c, k, false); return false;
    }
    int node = 1;
    Compute_Node_Response(node);
    Case_Head_Deflection(c) = Y_Node(1);
    Case_Head_Rotation(c) = rd_Slope_Top;
    Case_Head_Moment(c) = rd_Moment_at_Node;
    Case_Head_Shear(c) = rd_Shear_at_Node;
    Stiffness_Case_Solved(c) = true;
    return true;
}

void dashes(int n) {
    for (int i = 0; i < n; ++i) Out_A(Report_Stream, "-");
    Out_End(Report_Stream);
}

// |a / b|, and 0 for a case not solved. A solved case whose divisor is 0
// marks the matrix as not computable.
double stiffness(int c, double a, double b, bool& zero_divisor) {
    if (!Stiffness_Case_Solved(c)) return 0.0;
    if (b == 0.0) {
        zero_divisor = true;
        return 0.0;
    }
    return std::fabs(a / b);
}

void write_row(int c, double K1, double K2) {
    if (!Stiffness_Case_Solved(c)) {
        Out_Line(Report_Stream, "  Not solved: the stiffness analysis stopped before this case.");
        return;
    }
    Write_Real_Auto(Case_Head_Deflection(c), 13);
    Write_Real_Auto(std::fabs(Case_Head_Rotation(c)), 13);
    Write_Real_Auto(std::fabs(Case_Head_Shear(c)), 13);
    Write_Real_Auto(std::fabs(Case_Head_Moment(c)), 13);
    Write_Real_Auto(K1, 13);
    Write_Real_Auto(K2, 13);
    Write_End_Of_Line();
}

}  // namespace

void Compute_PileHead_Stiffness_Cases() {
    Stiffness_Input_Refused = false;
    if (!b_ComputeKmatrix) return;
    b_PrintSummaryOnly = true;
    b_PrintPYCurves = false;
    const int n = i_Num_KMatrix_Points > 0 ? i_Num_KMatrix_Points : 0;
    for (int c = 1; c <= 204; ++c) Stiffness_Case_Solved(c) = false;
    if (!define_cases(n)) {
        Stiffness_Input_Refused = true;
        return;
    }
    // Entries 1..2n hold the stiffness cases from here on.
    for (int c = 1; c <= 2 * n; ++c) {
        Case_Head_Deflection(c) = 0.0;
        Case_Head_Rotation(c) = 0.0;
        Case_Head_Moment(c) = 0.0;
        Case_Head_Shear(c) = 0.0;
    }
    const int saved_cases = i_Number_of_Load_Cases;
    i_Number_of_Load_Cases = 2 * n;
    for (int c = 1; c <= 2 * n; ++c)
        if (!solve_case(c)) break;
    i_Number_of_Load_Cases = saved_cases;
}

void Compute_PileHead_Stiffness_Matrix() {
    if (!b_ComputeKmatrix || Stiffness_Input_Refused) return;
    const int n = i_Num_KMatrix_Points > 0 ? i_Num_KMatrix_Points : 0;
    const int method = i_KMatrix_Method;
    const bool us = iunits == i_USCS;
    bool zero_divisor = false;
    for (int c = 1; c <= n; ++c) {
        KMatrix_K22(c) = stiffness(c, Case_Head_Shear(c), Case_Head_Deflection(c), zero_divisor);
        KMatrix_K32(c) = stiffness(c, Case_Head_Moment(c), Case_Head_Deflection(c), zero_divisor);
    }
    for (int c = n + 1; c <= 2 * n; ++c) {
        KMatrix_K23(c) = stiffness(c, Case_Head_Shear(c), Case_Head_Rotation(c), zero_divisor);
        KMatrix_K33(c) = stiffness(c, Case_Head_Moment(c), Case_Head_Rotation(c), zero_divisor);
    }

    Output_Stream& s = Report_Stream;
    Out_End(s);
    Out_End(s);
    dashes(80);
    Out_X(s, 19);
    Out_Line(s, "Computed Pile-head Stiffness Matrix Values");
    Out_X(s, 18);
    Out_Line(s, "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head");
    dashes(80);
    Out_End(s);

    if (method == 0) Out_Line(s, "Computations are based on the pile-head loads defined in Load Case 1");
    else if (method == 1) Out_Line(s, "Computations are based on the maximum displacements computed in Load Case 1");
    else Out_Line(s, "Computations are based on input pile-head deflection and rotation values.");
    Out_End(s);
    Out_End(s);
    if (method == 0) {
        Out_Line(s, "The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
        Out_Line(s, "shear force and rotation (Type 2) pile-head condition. ");
    } else {
        Out_Line(s, "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ");
        Out_Line(s, "and rotation (Type 5) pile-head condition. ");
    }
    Out_End(s);
    Out_Line(s, "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
    Out_End(s);
    Out_Line(s, "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
    Out_Line(s, "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
    Out_Line(s, us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
                   : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
    Out_Line(s, "  -----------  -----------  -----------  -----------  -----------  -----------");
    for (int c = 1; c <= n; ++c) write_row(c, KMatrix_K22(c), KMatrix_K32(c));

    Out_End(s);
    if (method == 0) {
        Out_Line(s, "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
        Out_Line(s, "and moment (Type 4) pile-head condition. ");
    } else {
        Out_Line(s, "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
        Out_Line(s, "and rotation (Type 5) pile-head condition. ");
    }
    Out_End(s);
    Out_Line(s, "  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)");
    Out_End(s);
    Out_Line(s, "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
    if (us) {
        Out_Line(s, "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ");
        Out_Line(s, "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
    } else {
        Out_Line(s, "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
        Out_Line(s, "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
    }
    Out_Line(s, "  -----------  -----------  -----------  -----------  -----------  -----------");
    for (int c = n + 1; c <= 2 * n; ++c) write_row(c, KMatrix_K23(c), KMatrix_K33(c));
    Write_End_Of_Line();

    Output_Stream& p = Plot_Stream;
    Out_I(p, n, 5);
    Write_Plot_Label("Line 14: Number of stiffness matrix K-values computed");
    for (int j = 1; j <= n; ++j) {
        Out_E(p, std::fabs(Case_Head_Shear(j)), 15, 7);
        Out_E(p, std::fabs(Case_Head_Moment(n + j)), 15, 7);
        Out_E(p, KMatrix_K22(j), 15, 7);
        Out_E(p, KMatrix_K23(n + j), 15, 7);
        Out_E(p, KMatrix_K32(j), 15, 7);
        Out_E(p, KMatrix_K33(n + j), 15, 7);
        Out_E(p, std::fabs(Case_Head_Deflection(j)), 15, 7);
        Out_E(p, std::fabs(Case_Head_Rotation(n + j)), 15, 7);
        Out_A(p, "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
        Out_End(p);
    }

    // A solved case without head deflection (or rotation) has no stiffness.
    if (zero_divisor && i_Error_Code <= 0)
        stop_runtime(88, "**** Runtime Error No. 88 ****",
                     "Problem:  A pile-head stiffness case ended with no pile-head deflection or rotation, so its stiffness cannot be computed.",
                     "Solution: Check the pile-head loads or displacements that the stiffness matrix is based on.");
}

}  // namespace zolva
