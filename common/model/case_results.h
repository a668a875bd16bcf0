// Results kept per load case by the result writer for the summaries after
// the load-case loop, the pile-head stiffness analysis and the extended p-y
// curves, with the work values of the result writer (node table layout,
// equilibrium check, summary table layout). Cleared at the start of every
// run (Clear_Case_Results). Internal units: in and lbs, or m and kN.
#pragma once

#include "common/model/fixed_array.h"
#include "common/model/node_arrays.h"

namespace zolva {

// ---- Per-case results, indexed by load case n ------------------------------------
inline FArray<bool, 1, 204> b_Case_Converged;        // case n converged in this run
inline FArray<double, 1, 204> Case_Head_Deflection;  // pile-head deflection of case n (length)
inline FArray<double, 1, 204> Case_Head_Rotation;    // pile-head rotation (radians)
inline FArray<double, 1, 204> Case_Head_Moment;      // pile-head moment (force*length)
inline FArray<double, 1, 204> Case_Head_Shear;       // pile-head shear (force)
inline FArray<double, 1, 204> Vtop_Summary_by_Case;      // pile-head shear from the node response (force)
inline FArray<double, 1, 204> Ytop_Summary_by_Case;      // pile-head deflection (length)
inline FArray<double, 1, 204> Rotation_Summary_by_Case;  // pile-head rotation (radians)
inline FArray<double, 1, 204> Max_Moment_Summary_by_Case;  // signed moment of largest magnitude (force*length)
inline FArray<double, 1, 204> Max_Shear_Summary_by_Case;   // signed shear of largest magnitude (force)
inline FArray<double, 1, 204> Depth_Max_Moment_by_Case;    // X_Node of the largest moment (length)
inline FArray<double, 1, 204> Depth_Max_Shear_by_Case;     // X_Node of the largest shear (length)
inline FArray<double, -2, 505> Max_Abs_Y_Node;       // largest |deflection| at node i over the cases of this run (length)

// Highest case n whose column of the section-by-case and case-by-node tables
// below was written since they were last cleared: a clear resets only those
// columns (the others still hold their start-up zeros), so a run touches only
// the columns of its own cases.
inline int Case_Columns_Written = 0;

// Largest moment and shear inside pile section s for case n, with their nodes.
inline FArray2<double, 1, 20, 1, 100> Max_Moment_Section_Case;   // force*length
inline FArray2<double, 1, 20, 1, 100> Max_Shear_Section_Case;    // force
inline FArray2<int, 1, 20, 1, 100> i_Max_Moment_Node_Section_Case;  // node of the section's largest moment
inline FArray2<int, 1, 20, 1, 100> i_Max_Shear_Node_Section_Case;   // node of the section's largest shear

// Case-by-node tables (node i, case n).
inline FArray2<double, 1, 505, 1, 100> Deflection_Node_Case;     // y (length)
inline FArray2<double, 1, 505, 1, 100> Moment_Node_Case;         // M (force*length)
inline FArray2<double, 1, 505, 1, 100> Shear_Node_Case;          // V (force)
inline FArray2<double, 1, 505, 1, 100> Soil_Reaction_Node_Case;  // p (force/length)
inline FArray2<double, 1, 505, 1, 100> EI_Node_Case;             // EI_Node (force*length^2)

// ---- Values of the case being written ----------------------------------------------
inline double rd_Depth_Max_Moment = 0;          // X_Node of rd_Max_Moment (length)
inline double rd_Depth_Max_Shear = 0;           // X_Node of rd_Max_Shear (length)
inline double rd_Soil_Reaction_at_Node = 0;     // soil reaction p of the node last written (force/length)

// ---- Node table layout of a load case -------------------------------------------------
inline FArray<int, 1, 11> Node_Table_Column;             // column codes in print order; 12 an empty slot
inline int Node_Table_Cell_Width = 10;                    // width of a cell (10 wide, 11 narrow)
inline int Node_Table_Cell_Gap = 1;                       // blanks after a cell (1 wide, 2 narrow)
inline FArray2<FString<10>, 1, 4, 1, 11> Node_Table_Header;  // heading row r (1, 2, US units, SI units) of column code c

// ---- Equilibrium check: work values kept from one node step to the next ----------------
inline double& rd_Eq_Moment_Prev = Equilibrium_Check_Values[0];       // moment at node i
inline double& rd_Eq_Moment_Prev2 = Equilibrium_Check_Values[1];      // moment at node i-1
inline double& rd_Eq_Shear_Diff = Equilibrium_Check_Values[2];        // shear at node i-1 from the moment difference
inline double& rd_Eq_Shear_Prev = Equilibrium_Check_Values[3];        // the same, incoming shear of the next step
inline double& rd_Eq_Slope = Equilibrium_Check_Values[4];             // slope at node i-1
inline double& rd_Eq_Slope_Prev = Equilibrium_Check_Values[5];        // the same, incoming slope of the next step
inline double& rd_Max_Force_Imbalance = Equilibrium_Check_Values[6];  // signed force imbalance of largest magnitude (force)
inline double& rd_Max_Moment_Imbalance = Equilibrium_Check_Values[7]; // signed moment imbalance of largest magnitude (force*length)
inline int i_Max_Force_Imbalance_Node = 0;      // step index of rd_Max_Force_Imbalance
inline int i_Max_Moment_Imbalance_Node = 0;     // step index of rd_Max_Moment_Imbalance

// ---- Summary of pile responses ----------------------------------------------------------
inline double rd_Max_Ytop_All_Cases = 0;        // signed pile-head deflection of largest magnitude (length)
inline double rd_Max_Rotation_All_Cases = 0;    // signed pile-head rotation of largest magnitude (radians)
inline FArray<int, 1, 10> Summary_Column_Code;  // column codes of the conventional summary table; 0 no column
inline int Summary_Cell_Width = 10;             // width of a value cell
inline int Summary_Cell_Gap = 1;                // blanks before every column but the first
inline FArray<int, 1, 15> LRFD_Column_Code;     // column codes of the LRFD performance table; 17 no column
inline int LRFD_Cell_Width = 12;
inline int LRFD_Cell_Gap = 1;

// Tables of the LRFD analyses
// LRFD performance of section s under combination c, (section, combination).
inline FArray2<double, 1, 20, 1, 100> LRFD_Factored_Moment_Capacity;  // force*length
inline FArray2<double, 1, 20, 1, 100> LRFD_Developed_Moment;          // force*length
inline FArray2<double, 1, 20, 1, 100> LRFD_Moment_Fraction;           // |developed / factored capacity|; 0 elastic
inline FArray2<double, 1, 20, 1, 100> LRFD_Factored_Shear_Capacity;   // force
inline FArray2<double, 1, 20, 1, 100> LRFD_Developed_Shear;           // force
inline FArray2<double, 1, 20, 1, 100> LRFD_Shear_Fraction;            // |developed / factored capacity|; 0 elastic
inline FArray2<int, 1, 20, 1, 100> i_LRFD_Moment_Node;   // governing node of a tapered elastic-plastic section; 0 none
inline FArray2<int, 1, 20, 1, 100> i_LRFD_Shear_Node;    // governing node of a tapered elastic-plastic section; 1 otherwise
inline int i_LRFD_Gov_Moment_Case = 0, i_LRFD_Gov_Moment_Section = 0;  // combination and section of the largest moment fraction
inline int i_LRFD_Gov_Shear_Case = 0, i_LRFD_Gov_Shear_Section = 0;    // combination and section of the largest shear fraction
inline int i_LRFD_Fail_Count = 0;                        // combinations with a FAIL cell in the last table

}  // namespace zolva
