// Node arrays and the solver record: the pile as the solver sees it.
// Node i lies (i-1) * rd_Increment_Length below the pile head along the pile,
// nodes 1..Num_Nodes (at most 501). Internal units: in and lbs, or m and kN.
#pragma once

#include "common/model/fixed_array.h"
#include "common/model/load_tables.h"

namespace zolva {

inline constexpr int Max_Nodes = 501;
// Last node of the node arrays' storage: room beyond the tip node for the
// node N+1 the solver sets and the nodes a difference reaches past it.
inline constexpr int Node_Storage_Last = 505;
using Node_Real = FArray<double, -2, Node_Storage_Last>;
using Node_Int = FArray<int, -2, Node_Storage_Last>;
using Node_Bool = FArray<bool, -2, Node_Storage_Last>;

inline Node_Real X_Node;                        // distance below the pile head along the pile (length)
inline Node_Real Depth_Node;                    // vertical depth, X_Node * cos(PileBatter) (length)
inline Node_Real Y_Node;                        // lateral deflection; node Num_Nodes+1 holds 2y(N)-y(N-1) (length)
inline Node_Real Es_Node;                       // secant soil modulus p/y (force/length^2)
inline Node_Real EI_Node;                       // bending stiffness used by the solver (force*length^2)
inline Node_Real Q_Node;                        // nodal lateral load per unit length (force/length)
inline Node_Real Moment_Node;                   // bending moment (force*length)
inline Node_Real Mp_Node;                       // plastic moment of elastic-plastic sections (force*length)
inline Node_Real EI_Elastic_Node;               // elastic bending stiffness (force*length^2)
inline Node_Real Vcap_Node;                     // shear capacity of elastic-plastic sections (force)
inline Node_Real Dist_Load_Node;                // distributed lateral load without soil movement (force/length)
inline Node_Real Axial_Load_Node;               // axial load at the node (force)
inline Node_Real Side_Resistance_Couple_Node;   // unsigned side-resistance couple of a node pair (force/length)
inline Node_Real Side_Resistance_Load_Node;     // signed side-resistance load of the current solve (force/length)
inline Node_Real EI_Node_Prev;                  // EI_Node of the previous iteration (force*length^2)
inline Node_Real Es_Node_Prev;                  // Es_Node before the last renewal of a settling iteration (force/length^2)
inline Node_Real Q_Node_Prev;                   // Q_Node before the last renewal of a settling iteration (force/length)
// The part of each deflection below the rounding of Y_Node (nodes 1..N+1;
// 0 and -1 the fictitious nodes above the head), where the last solve was
// made in wide arithmetic (b_Deflections_Have_Low_Part): the bending
// moment and shear of a pile so stiff against its springs are differences of
// deflections smaller than a double's rounding of them.
inline FArray<double, -1, Node_Storage_Last> Y_Node_Low;
inline bool b_Deflections_Have_Low_Part = false;
inline Node_Real Ysoil_Node;                    // lateral soil movement at the node (length)
inline Node_Real Soil_Reaction_Node;            // soil reaction p of the node (force/length)
inline Node_Bool b_Plastic_Node;                // the node reached its plastic moment or yield point
inline Node_Int i_Section_of_Node;              // pile section of the node (1..20)

inline FArray<int, 1, 20> i_First_Node_of_Section;  // first node of each pile section
inline FArray<int, 1, 20> i_Last_Node_of_Section;   // last node of each pile section

// The scalars of the current depth, load case and solve.
struct Pile_Solver_Record {
    double rd_Pile_Width_at_X = 0, rd_Pile_Inertia_at_X = 0, rd_Pile_Area_at_X = 0, rd_Pile_EI_at_X = 0,
           rd_Pile_Depth2_at_X = 0;                 // pile properties at the last depth asked for
    double rd_Ground_Surface_Depth = 0;             // depth of the ground surface below the pile head
    double rd_Number_of_Cycles = 0;                 // number of load cycles of cyclic loading
    double rd_Axial_Load = 0;                       // axial load P of the solve (compression positive)
    double rd_Increment_Length = 0;                 // node spacing h
    double rd_dYmax = 0;                            // largest change of deflection in the last solve
    double Equilibrium_Check_Values[8] = {};        // work values of the equilibrium check
    double rd_Delta_dYmax = 0;                      // |change of rd_dYmax| from the previous solve
    double rd_Ytop_Spec = 0, rd_Vtop_Spec = 0, rd_Mtop_Spec = 0, rd_Stop_Spec = 0,
           rd_Kr_Spec = 0;                          // pile-head deflection, shear, moment, slope, rotational stiffness
    double rd_Min_dYmax = 0;                        // smallest rd_dYmax of the case
    double rd_dYmax_Prev = 0;                       // rd_dYmax of the previous solve
    double rd_Tip_Shear = 0;                        // tip shear of the last solve
    double rd_Y_Node_0 = 0, rd_Y_Node_Minus1 = 0;   // deflections of the fictitious nodes 0 and -1
    double rd_Tip_Moment = 0;                       // tip moment of the last solve
    int i_Num_Prop_Points = 0;                      // number of pile property points
    int Num_Nodes = 0;                              // NumberPileIncrements + 1
    int i_Layer_First_Node = 0, i_Layer_Last_Node = 0;  // node range of the layer handed to a p-y model
    int i_Print_Increment = 1;                      // spacing of printed nodes
    int i_BC_Type = 1;                              // pile-head boundary condition 1..5 of the solve
    int i_Node_dYmax = 0;                           // node of rd_dYmax
    int i_Num_Pushover_Steps_Pinned = 0, i_Num_Pushover_Steps_Fixed = 0;  // pushover step counts
};
inline Pile_Solver_Record Pile_Solver;

// The record's fields under their own names, as every routine uses them.
inline double& rd_Pile_Width_at_X = Pile_Solver.rd_Pile_Width_at_X;
inline double& rd_Pile_Inertia_at_X = Pile_Solver.rd_Pile_Inertia_at_X;
inline double& rd_Pile_Area_at_X = Pile_Solver.rd_Pile_Area_at_X;
inline double& rd_Pile_EI_at_X = Pile_Solver.rd_Pile_EI_at_X;
inline double& rd_Pile_Depth2_at_X = Pile_Solver.rd_Pile_Depth2_at_X;
inline double& rd_Ground_Surface_Depth = Pile_Solver.rd_Ground_Surface_Depth;
inline double& rd_Number_of_Cycles = Pile_Solver.rd_Number_of_Cycles;
inline double& rd_Axial_Load = Pile_Solver.rd_Axial_Load;
inline double& rd_Increment_Length = Pile_Solver.rd_Increment_Length;
inline double& rd_dYmax = Pile_Solver.rd_dYmax;
inline double (&Equilibrium_Check_Values)[8] = Pile_Solver.Equilibrium_Check_Values;
inline double& rd_Delta_dYmax = Pile_Solver.rd_Delta_dYmax;
inline double& rd_Ytop_Spec = Pile_Solver.rd_Ytop_Spec;
inline double& rd_Vtop_Spec = Pile_Solver.rd_Vtop_Spec;
inline double& rd_Mtop_Spec = Pile_Solver.rd_Mtop_Spec;
inline double& rd_Stop_Spec = Pile_Solver.rd_Stop_Spec;
inline double& rd_Kr_Spec = Pile_Solver.rd_Kr_Spec;
inline double& rd_Min_dYmax = Pile_Solver.rd_Min_dYmax;
inline double& rd_dYmax_Prev = Pile_Solver.rd_dYmax_Prev;
inline double& rd_Tip_Shear = Pile_Solver.rd_Tip_Shear;
inline double& rd_Y_Node_0 = Pile_Solver.rd_Y_Node_0;
inline double& rd_Y_Node_Minus1 = Pile_Solver.rd_Y_Node_Minus1;
inline double& rd_Tip_Moment = Pile_Solver.rd_Tip_Moment;
inline int& i_Num_Prop_Points = Pile_Solver.i_Num_Prop_Points;
inline int& Num_Nodes = Pile_Solver.Num_Nodes;
inline int& i_Layer_First_Node = Pile_Solver.i_Layer_First_Node;
inline int& i_Layer_Last_Node = Pile_Solver.i_Layer_Last_Node;
inline int& i_Print_Increment = Pile_Solver.i_Print_Increment;
inline int& i_BC_Type = Pile_Solver.i_BC_Type;
inline int& i_Node_dYmax = Pile_Solver.i_Node_dYmax;
inline int& i_Num_Pushover_Steps_Pinned = Pile_Solver.i_Num_Pushover_Steps_Pinned;
inline int& i_Num_Pushover_Steps_Fixed = Pile_Solver.i_Num_Pushover_Steps_Fixed;
// The fictitious head deflections under the names the equilibrium check uses.
inline double& rd_Y_Above_Head_1 = Pile_Solver.rd_Y_Node_0;
inline double& rd_Y_Above_Head_2 = Pile_Solver.rd_Y_Node_Minus1;

// The complete elimination of the last solve (the sweep from the tip up and
// the head equations under the solve's head conditions) met a pivot of zero
// or less: the pile, held as its head conditions hold it, is not stable.
inline bool b_Solve_Pivot_Not_Positive = false;
// Node of that pivot: the deepest node whose pivot is zero or less (the pile
// below it, held above it, is not stable), 1 or 2 for the head equations;
// 0 when every pivot is positive.
inline int i_Solve_Pivot_Node = 0;

// Node response of the node last passed to Compute_Node_Response.
inline double rd_Moment_at_Node = 0;            // bending moment (force*length)
inline double rd_Shear_at_Node = 0;             // shear (force)
inline double rd_Slope_at_Node = 0;             // slope (radians)
inline double rd_Stress_at_Node = 0;            // combined axial and bending stress (force/length^2)
inline double rd_Slope_Top = 0;                 // slope at node 1
inline double rd_Max_Stress = 0;                // running largest stress
inline double rd_Max_Moment = 0;                // running largest moment of the case
inline double rd_Max_Shear = 0;                 // running largest shear of the case

// Load-case loop.
inline int i_Cur_Load_Case = 0;                 // case being analysed (1-based)
inline int i_Dist_Load_Case = 0;                // distributed-load profile of the case (0: the profile for all cases)

// Tables of the pile solver
// Plastic-hinge zones found by the last stiffness update.
inline bool b_Hinge1_Found = false;             // a first plastic zone was found
inline int i_Hinge1_Node = 0;                   // first node of the first plastic zone
inline int i_Hinge1_Last_Node = 0;              // last node of the first plastic zone
inline bool b_Hinge2_Found = false;             // a plastic node not contiguous with the first zone was found
inline int i_Hinge2_Node = 0;                   // last such node
inline int i_Side_Resistance_Method = 1;        // side-resistance couple method (always 1)

// Tables of the special analyses
// Pushover results per step s (1..2n; the fixed-head steps follow the pinned ones).
inline FArray<double, 1, 204> PO_Head_Deflection;      // pile-head deflection (length)
inline FArray<double, 1, 204> PO_Head_Moment;          // pile-head moment (force*length)
inline FArray<double, 1, 204> PO_Head_Shear;           // pile-head shear, signed (force)
inline FArray<double, 1, 204> PO_Max_Moment;           // largest |moment| along the pile (force*length)
inline FArray<double, 1, 204> PO_Depth_Max_Moment;     // X_Node of PO_Max_Moment (length)
inline FArray<double, 1, 204> PO_Max_Shear;            // largest |shear| along the pile (force)
inline FArray<double, 1, 204> PO_Depth_Max_Shear;      // X_Node of PO_Max_Shear (length)
inline FArray<double, 1, 204> PO_Depth_Plastic_Hinge;  // X_Node of the hinge found in the step (length)
inline FArray<int, 1, 204> PO_Hinge_Flag;              // 0 none, 1 first hinge, 2 second hinge found in the step
inline FArray<FString<7>, 1, 204> PO_Run_Message;      // 7 blanks, "P.Hinge", "PHinge1" or "PHinge2"
// First and second hinge found: 1, 2 in the pinned-head series, 3, 4 in the fixed-head series.
inline FArray<bool, 1, 4> Pushover_Hinge_Flags;
inline int i_Hinge1_Node_B = 0, i_Hinge1_Last_Node_B = 0, i_Hinge2_Node_B = 0;  // hinge nodes, pinned-head series
inline int i_Hinge1_Node_C = 0, i_Hinge1_Last_Node_C = 0, i_Hinge2_Node_C = 0;  // hinge nodes, fixed-head series

// Buckling trials recorded, record r (1..i_Num_Buckling_Records).
inline int i_Num_Buckling_Records = 0;                 // trials recorded (m)
using Buckling_Trial_Table = FArray<double, 1, Max_Buckling_Trials>;
inline Buckling_Trial_Table Buckling_Trial_Thrust;     // axial thrust of the trial (force)
inline Buckling_Trial_Table Buckling_Trial_Ytop;       // pile-head deflection (length)
inline Buckling_Trial_Table Buckling_Trial_Max_Moment; // signed moment of largest magnitude (force*length)
inline Buckling_Trial_Table Buckling_Trial_Max_Shear;  // signed shear of largest magnitude (force)
inline FArray<double, 1, 2> Buckling_Fit_Coeff;          // 1 intercept b (length/force), 2 slope a (1/force)
inline double rd_Buckling_Capacity = 0;                  // estimated buckling capacity (force)
inline double rd_Buckling_R_Squared = 0;                 // coefficient of determination of the fit

// Pile-head deflection against pile length: row r of the current case;
// columns 1 pile length (length), 2 Y(top) (length), 3 signed largest
// moment (force*length), 4 signed largest shear (force).
inline FArray2<double, 1, 100, 1, 4> Ytop_vs_Length_Table;
inline FArray<int, 1, 100> i_Num_Ytop_vs_Length_Points;  // rows recorded for load case n

// Pile-head stiffness: the case being solved and the stiffness values, K22
// and K32 of cases 1..n, K23 and K33 of cases n+1..2n, indexed by case.
inline int i_Stiffness_Case = 0;
inline FArray<double, 1, 204> KMatrix_K22;  // |V/y| (force/length)
inline FArray<double, 1, 204> KMatrix_K32;  // |M/y| (force*length/length)
inline FArray<double, 1, 204> KMatrix_K23;  // |V/theta| (force/radian)
inline FArray<double, 1, 204> KMatrix_K33;  // |M/theta| (force*length/radian)

// The watch over the largest change of deflection of the nonlinear iteration
// in progress (a load case, pushover step, stiffness case, buckling trial or
// trial length), started again at its first solve.
inline constexpr int Num_Recent_dYmax = 33;
inline constexpr int Max_Cycle_Lag = 8;  // longest period, in solves, of a cycle the watch looks for
struct Iteration_Watch_Record {
    FArray<double, 1, Num_Recent_dYmax> dYmax_Recent = {};  // rd_dYmax of solve k in entry (k-1) mod 33 + 1 (length)
    FArray<int, 1, Num_Recent_dYmax> Node_Recent = {};      // i_Node_dYmax of solve k, in the same entry
    FArray<int, 1, Max_Cycle_Lag> Lag_Repeats = {};         // successive solves whose rd_dYmax repeated that of the solve p back, at its node
    FArray<int, 1, Max_Cycle_Lag> Held_Digit_Repeats = {};  // the same, repeated to the digits a solve holds (Held_Digits_Fraction)
    double rd_dYmax_Window_Start = 0;               // rd_dYmax of the first solve of the long window (length)
    int i_Last_Solve = 0;                           // iteration number k of the last solve recorded
    int i_Settled_At = 0;                           // solve at which the iteration was last seen cycling (0: not seen)
    bool b_Settling = false;                        // seen cycling: moduli and stiffness averaged from then on
    int i_Settle_Level = 0;                         // cycles settled: each renewal moves by 0.5^level of its step
    int i_Settled_Period = 0;                       // lag p of the first cycle settled (0: none)
    int i_Settled_Node = 0;                         // node of the largest change over that cycle's states
    double rd_Settled_Change = 0;                   // largest change of deflection over that cycle's states (length)
    bool b_Cycle_Within_Tolerance = false;          // settled, and the last solve closes a cycle, or a longer pattern
                                                    // that does not fall, within the tolerance
    int i_Within_Since = 0;                         // settled: first solve of the run of changes within the tolerance
                                                    // that the last solve ends (0: its change is above the tolerance)
};
inline Iteration_Watch_Record Iteration_Watch;

}  // namespace zolva
