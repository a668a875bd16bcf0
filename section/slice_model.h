// Sliced sections: the rest of the current-section work record (geometry,
// materials, bars), the slice model (100 horizontal slices with the area of
// every material region), the slice state of one force evaluation, the
// concrete and steel parameters, the status flags, the axial capacities, the
// layout of the moment-curvature tables and the elasto-plastic curves.
//
// Everything describes the current section only and is overwritten by the
// next; stresses are in ksi (US customary) or kPa (SI), lengths in inches or
// meters, forces in kips or kN. Compression is positive.
#pragma once

#include "common/model/fixed_array.h"
#include "common/model/section_tables.h"
#include "section/section_work.h"

namespace zolva {

inline constexpr int Max_Slices = 100;
inline constexpr double Concrete_Crushing_Strain = 0.0038;  // unconfined concrete crushes past it
// Past its peak, unconfined concrete loses this fraction of its strength
// linearly up to the crushing strain.
inline constexpr double Concrete_Softening_Fraction = 0.15;
inline constexpr int Max_Polygon_Points = 300;

using Slice_Array = FArray<double, 1, Max_Slices>;
using Point_List = FArray<double, 1, Max_Polygon_Points>;

// A polygon: the x and y of vertices 1..300, counterclockwise, last vertex not repeated.
struct Section_Polygon {
    Point_List X;
    Point_List Y;
};

// ---- Current-section work record: geometry ---------------------------------------------------
inline FArray<double, 1, 12> Cur_Depth;         // depth, diameter or H depth (element 1), in or m
inline FArray<double, 1, 12> Cur_Width;         // width or H flange width (element 1), in or m
inline int i_Num_Outline_Points = 0;            // vertices of the outline polygon
inline Section_Polygon Outline;                 // outline polygon, section axes
inline Point_List& Outline_X = Outline.X;
inline Point_List& Outline_Y = Outline.Y;
inline int i_Num_Cores = 0;                     // cores or voids inside the section (0 or 1)
inline Section_Polygon Core_Centres;            // centre of core k, section axes
inline Point_List& Core_X = Core_Centres.X;
inline Point_List& Core_Y = Core_Centres.Y;
inline FArray<double, 1, 12> Core_Diameter;     // outside diameter of the core or void (element 1)
inline double Core_Wall_Thickness = 0;          // wall of a pipe core; 0 for a void
inline double CoreH_Width = 0, CoreH_Depth = 0; // flange width and depth of an H core
inline double HP_Flange_Thickness = 0, HP_Web_Thickness = 0;  // of the H section or H core

// ---- Current-section work record: materials (ksi or kPa) ----------------------------------------
inline int i_Section_Material = 0;         // i_Material_Concrete or i_Material_Steel
inline int i_Concrete_Law_Core = 1;        // concrete law of the core concrete
inline int i_Steel_Law = 0;                // law of the bars, strands or steel section
inline double rd_fc_Core = 0;              // strength of the concrete filling a core (0 empty)
inline bool b_Core_Filled_Cur = false;     // the core of a cased shaft is filled with concrete
inline double rd_Aggregate_Size_Cur = 0;   // maximum aggregate size
inline double rd_Casing_Es = 0, rd_Casing_Fy = 0, rd_Casing_Thickness = 0;  // casing, pipe or H steel
inline double rd_Casing_Area = 0, rd_Casing_Inertia = 0;                     // casing ring
inline double rd_Core_Es = 0, rd_Core_Fy = 0;                                 // core or H steel
inline double rd_Core_Area = 0, rd_Core_Inertia = 0;                         // core steel
inline double rd_Steel_Section_Area = 0;   // pipe, H, AISC or core steel area

// ---- Current-section work record: bars or strands ----------------------------------------------
inline int i_Num_Bars_Cur = 0;             // bars or strands (at most 300)
inline int i_Bars_Per_Bundle_Cur = 0, i_Num_Bundles_Cur = 0;
inline bool b_AISC_Pipe_Cur = false;       // the AISC shape or core is a pipe
inline double rd_Bar_Area_Single_Cur = 0;  // area of one bar of a layout
inline double rd_Cover_Cur = 0;            // cover to the bars or strands
inline double rd_Rebar_Es_Cur = 0, rd_Rebar_Fy_Cur = 0;  // bar or strand modulus and yield (fpu)
inline Section_Polygon Bar_Cur;            // position of bar i, section axes
inline Point_List& Bar_X_Cur = Bar_Cur.X;
inline Point_List& Bar_Y_Cur = Bar_Cur.Y;
inline FArray<double, 1, Max_Bars> Bar_Diameter_Cur;  // diameter of bar i
inline FArray<double, 1, Max_Bars> Bar_Area_Cur;      // area of bar i
inline double rd_Prestress_Force_Cur = 0;             // initial prestress, lbs or kN
inline double rd_Prestress_Loss_Fraction_Cur = 0;     // fraction of prestress lost

// ---- Slice model ---------------------------------------------------------------------------
inline double Slice_Section_Depth = 0;     // D, the sliced depth
inline double Slice_Section_Width = 0;     // B of rectangular models
inline double Slice_Y_Min = 0, Slice_Y_Max = 0;  // y range of the working outline
inline double Slice_Thickness = 0;         // h
inline FArray<double, 0, Max_Slices> SliceY;     // slice boundaries, 0 the top
inline Slice_Array Slice_Centroid_Depth;   // depth of slice i's mid-height below the top
inline Slice_Array Slice_Area_Concrete;    // concrete area of slice i
inline Slice_Array Slice_Area_Cover;       // cover concrete (confined models)
inline Slice_Array Slice_Area_Confined;    // confined concrete (confined models)
inline Slice_Array Slice_Area_Rebar;       // bars or strands
inline Slice_Array Slice_Area_Casing;      // casing ring or pipe wall
inline Slice_Array Slice_Area_Core;        // steel core (or the void)
inline Slice_Array Slice_Area_Core_Concrete;  // concrete filling the core
inline Slice_Array Slice_Area_HPile;       // H section
inline FArray2<double, 1, 2, 1, 2> Rotation_Matrix;  // section to working coordinates
inline Section_Polygon Work_Outline;       // outline, working coordinates
inline Point_List& Work_Outline_X = Work_Outline.X;
inline Point_List& Work_Outline_Y = Work_Outline.Y;
inline Section_Polygon Work_Bar;           // bars, working coordinates
inline Point_List& Work_Bar_X = Work_Bar.X;
inline Point_List& Work_Bar_Y = Work_Bar.Y;
inline Section_Polygon Work_Core;          // core centres, working coordinates
inline Point_List& Work_Core_X = Work_Core.X;
inline Point_List& Work_Core_Y = Work_Core.Y;
inline Section_Polygon HPile_Poly;         // H section outline, section axes
inline Point_List& HPile_Poly_X = HPile_Poly.X;
inline Point_List& HPile_Poly_Y = HPile_Poly.Y;
inline int i_Num_HPile_Points = 0;
inline Section_Polygon Work_HPile_Poly;    // H section outline, working coordinates
inline Point_List& Work_HPile_Poly_X = Work_HPile_Poly.X;
inline Point_List& Work_HPile_Poly_Y = Work_HPile_Poly.Y;
inline int i_HPile_Top_Slice = 1, i_HPile_Bottom_Slice = 0;
inline int i_Core_Top_Slice = 1, i_Core_Bottom_Slice = 0;
inline int i_Core_Inner_Top_Slice = 1, i_Core_Inner_Bottom_Slice = 0;
inline FArray<double, 1, Max_Polygon_Points> Slice_Work;  // cumulative areas by slice index (scratch)

// ---- Slice state of one force evaluation ---------------------------------------------------
inline unsigned long Force_Evaluation_Count = 0;  // force evaluations so far (Compute_Axial_Thrust_Force)
inline Slice_Array Slice_Strain;           // strain at slice i's mid-height
inline Slice_Array Slice_Conc_Stress, Slice_Cover_Stress, Slice_Conf_Stress, Slice_Core_Conc_Stress;
inline Slice_Array Slice_Steel_Stress, Slice_Casing_Stress, Slice_HCore_Stress;
inline Slice_Array Slice_Conc_Force, Slice_Cover_Force, Slice_Conf_Force, Slice_Core_Conc_Force;
inline Slice_Array Slice_Steel_Force, Slice_Casing_Force, Slice_HCore_Force;
inline double F_Concrete = 0, F_Conf_Concrete = 0, F_Cover_Concrete = 0, F_Rebar = 0, F_Casing = 0, F_Core = 0,
              F_HPile = 0, F_Core_Concrete = 0, F_Total = 0;   // region forces and total, kips or kN
inline double M_Concrete = 0, M_Conf_Concrete = 0, M_Cover_Concrete = 0, M_Rebar = 0, M_Casing = 0, M_Core = 0,
              M_HPile = 0, M_Core_Concrete = 0;                // region moments about mid-depth

// ---- Concrete and steel parameters, status flags ---------------------------------------------
inline double rd_Ec_Cur = 0;               // concrete modulus
inline double rd_ft_Cur = 0;               // concrete tensile strength (negative)
inline double rd_Eps0_Cur = 0;             // strain at peak stress
inline double rd_Eps_Crack_Cur = 0;        // cracking strain (negative)
inline double rd_Conc_Prestrain = 0;       // uniform concrete strain due to prestress
inline double rd_Strand_Prestrain = 0;     // strain added to strand strains
inline double rd_Strand_Area = 0;          // total strand area
inline double rd_Steel_Stress_Limit = 0;   // 0.6 fy of the bars
inline double rd_Total_Bar_Area = 0;       // As, sum of the bar areas
inline bool b_Concrete_Cracked = false;    // concrete cracked in tension
inline bool b_Steel_Yielded = false;       // some steel slice reached yield
inline bool b_Steel_Stress_Above_Limit = false;  // a bar stress exceeded the limit
inline bool b_No_Concrete_Tension = false; // the concrete takes no tension (axial tension beyond cracking)
inline double rd_fcc_Conf = 0, rd_Eps_cc_Conf = 0, rd_r_Conf = 0, rd_Eps_cu_Conf = 0;  // confined curve
inline bool b_Strain_Hardening_Cur = false;
inline double rd_SH_fsu_Ratio = 0, rd_SH_Eps_sh = 0, rd_SH_Eps_su = 0;  // strain-hardening values

// ---- Axial capacities of the current section (kips or kN) -------------------------------------
inline double rd_Axial_Compression_Capacity = 0;  // nominal, compression
inline double rd_Axial_Tension_Capacity = 0;      // nominal, tension (negative)
inline double rd_Tension_Cracking_Load = 0;       // axial tension that cracks the concrete (negative)

// ---- Moment-curvature tables of the report, elasto-plastic curves ------------------------------
inline FArray<int, 1, 14> MC_Table_Column;  // column codes of the table (0 none)
inline int MC_Cell_Width = 13;              // cell width
inline int MC_Cell_Gap = 1;                 // blanks after a cell
inline FArray<double, 1, Max_Thrusts> MC_Cracking_Moment;   // moment at the first cracked point
inline FArray<double, 1, Max_Thrusts> EP_Cracked_Inertia;   // cracked moment of inertia
inline FArray2<double, 1, 4, 1, Max_Thrusts> EP_Curvature;  // idealised point j of curve t
inline FArray2<double, 1, 4, 1, Max_Thrusts> EP_Moment;
inline FArray2<double, 1, 4, 1, Max_Thrusts> EP_EI;
using EP_Section_Table = FArray3<double, 1, Max_Sections, 1, Max_Thrusts, 1, 4>;
inline EP_Section_Table EP_Section_Curvature;  // the idealised points kept per section and curve
inline EP_Section_Table EP_Section_Moment;
inline EP_Section_Table EP_Section_EI;

}  // namespace zolva
