// Loads and load cases, distributed loads, LRFD loads and combinations, and
// the control data of the special analyses.
#pragma once

#include "common/model/fixed_array.h"

namespace zolva {

inline constexpr int Max_Load_Cases = 100;

// ---- Pile-head load cases, indexed by case j (arrays of 204, at most 100 used) -------------------
inline int i_Number_of_Load_Cases = 0;
inline FArray<int, 1, 204> i_Load_BC_Type;            // pile-head condition type 1..5
inline FArray<double, 1, 204> Load_Head_Value1;        // first pile-head condition
inline FArray<double, 1, 204> Load_Head_Value2;        // second pile-head condition
inline FArray<double, 1, 204> Load_Axial_Force;        // axial load (force, compression positive)
inline FArray<bool, 1, 204> b_Compute_Ytop_vs_Length;  // run the deflection-versus-length analysis after the case
inline FArray<bool, 1, 204> b_Analyze_Load_Case;       // the case is analysed
inline double KMatrix_Saved_Case1[4] = {};             // case 1's head values, axial force and BC type saved by the stiffness analysis

// ---- Distributed loads: profile 0 for all cases, else the case ---------------------------------
inline constexpr int Max_Dist_Load_Points = 50;
inline FArray<int, 0, 100> Dist_Load_Num_Points;                          // points of profile j
inline FArray2<double, 1, Max_Dist_Load_Points, 0, 100> Dist_Load_Depth;  // depth of point i of profile j
inline FArray2<double, 1, Max_Dist_Load_Points, 0, 100> Dist_Load_Value;  // distributed load (force/length)

// ---- LRFD loads and combinations ---------------------------------------------------------
inline constexpr int Max_LRFD = 100;
inline int i_Number_LRFD_Loads = 0;
inline FArray<int, 1, 100> LRFD_Load_Type;                    // load type 1..13
inline FArray<double, 1, 100> LRFD_Load_Horiz_Force;
inline FArray<double, 1, 100> LRFD_Load_Moment;
inline FArray<double, 1, 100> LRFD_Load_Axial_Force;
inline FArray<int, 1, 100> LRFD_Load_Num_Dist_Points;
inline FArray2<double, 1, Max_Dist_Load_Points, 1, 100> LRFD_Dist_Load_Depth;
inline FArray2<double, 1, Max_Dist_Load_Points, 1, 100> LRFD_Dist_Load_Value;
inline int i_Number_LRFD_Combinations = 0;
inline FArray2<double, 1, 13, 1, 100> LRFD_Load_Factor;        // factor of load type k in combination c
inline FArray<double, 1, 100> LRFD_Resist_Factor_Flexure;      // <= 0 stored as 0.75
inline FArray<double, 1, 100> LRFD_Resist_Factor_Shear;        // <= 0 stored as 0.75
inline FArray<FString<256>, 1, 100> LRFD_Combination_Name;
// Factored loads of each combination, formed by the LRFD echo.
inline FArray<double, 1, 100> LRFD_Comb_Shear;
inline FArray<double, 1, 100> LRFD_Comb_Moment;
inline FArray<double, 1, 100> LRFD_Comb_Axial_Force;
inline FArray<double, 1, 100> LRFD_Thrust_Sorted;              // distinct factored thrusts, sorted
inline int i_Number_LRFD_Unique_Thrusts = 0;
inline FArray<int, 1, 100> i_LRFD_Comb_Thrust_Index;           // thrust level of each combination

// ---- Pushover control --------------------------------------------------------------------
inline int i_Pushover_Fixity = 0;                 // 0 pinned head, 1 fixed head, 2 both
inline int i_Pushover_Input_Type = 0;             // 0 logarithmic, 1 arithmetic, 2 user deflections
inline int i_Num_Pushover_Steps = 0;
inline int i_Pushover_Distribution = 0;           // 0 logarithmic, 1 arithmetic distribution of the steps
inline double rd_Pushover_Defl_1 = 0, rd_Pushover_Defl_2 = 0;  // deflection bounds in the order read (length)
inline FArray<double, 1, 101> Pushover_User_Deflection;  // user pile-head deflections of the steps
inline double rd_Pushover_Axial_Thrust = 0;       // force

// ---- Buckling control ----------------------------------------------------------------------
inline constexpr int Max_Buckling_Trials = 101;  // trials a buckling analysis runs at most
inline int i_Buckling_BC_Type = 0;                // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
inline int i_Num_Buckling_Steps = 0;
inline double Buckling_Head_Values[4] = {};       // shear, moment, slope (radians), rotational stiffness
inline double rd_Buckling_Min_Load = 0, rd_Buckling_Max_Load = 0;

// ---- Pile-head stiffness control -------------------------------------------------------------
inline int i_KMatrix_Method = 0;                  // 0 loads of case 1, 1 maximum displacements of case 1, 2 user values
inline int i_Num_KMatrix_Points = 0;
inline int i_KMatrix_Distribution = 0;            // 0 logarithmic, 1 arithmetic
inline double rd_KMatrix_Max_Deflection = 0;      // length
inline double rd_KMatrix_Max_Rotation = 0;        // radians

// Tables of the pile solver
// Unfactored distributed lateral load of all LRFD groups of load type k at node i (force/length).
inline FArray2<double, 1, 13, 1, 505> LRFD_Dist_Load_Node_By_Type;
// Names of the 13 LRFD load types in the distributed-load tables of the report (30 characters).
inline FArray<FString<30>, 1, 13> LRFD_Load_Category_Name = {{
    FString<30>("Dead Loads   (DL)"), FString<30>("Live Loads   (LL)"), FString<30>("Earthquake   (EQ)"),
    FString<30>("Impact Load  (IM)"), FString<30>("Wind Loads    (W)"), FString<30>("Water Loads  (HW)"),
    FString<30>("Ice Loads   (Ice)"), FString<30>("Horiz. Soil  (Hs)"), FString<30>("Live Roof    (Lr)"),
    FString<30>("Rain Loads   (Rn)"), FString<30>("Snow Loads   (Sn)"), FString<30>("Temperature  (Tm)"),
    FString<30>("Special      (Sp)")}};

// Tables of the LRFD analyses
inline bool b_LRFD_Loads_Read = false;     // the LRFD LOADS block was read from the file being read
inline bool b_LRFD_Factors_Read = false;   // the LRFD FACTORS AND CASES block was read from the file being read
inline int i_Number_LRFD_Thrusts = 0;      // thrusts before duplicates are removed (one per combination)
inline double rd_LRFD_Echo_Value = 0;      // transformed shear of the combination last printed in the batter table (force)
// Sums of the unfactored pile-head loads of the groups of load type k (1..13).
inline FArray<double, 1, 13> LRFD_Type_Total_Horiz_Force;  // force
inline FArray<double, 1, 13> LRFD_Type_Total_Moment;       // force*length
inline FArray<double, 1, 13> LRFD_Type_Total_Axial_Force;  // force
inline FArray<int, 1, 13> LRFD_Type_Load_Count;            // groups of type k

}  // namespace zolva
