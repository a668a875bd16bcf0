// Pile sections: the section records read from the input, the pile property
// points, the axial thrust lists and the moment-EI-curvature tables that the
// solver reads. Sections are numbered 1..20 from the pile head down.
#pragma once

#include "common/model/fixed_array.h"
#include "common/model/load_tables.h"

namespace zolva {

inline constexpr int Max_Sections = 20;
inline constexpr int Max_Bars = 300;
// Axial thrusts a run builds curves for: 100 load cases or LRFD
// combinations, the thrust of the pile-head stiffness cases, the pushover
// thrust and the buckling trials, so that every analysis has curves of its
// own thrust.
inline constexpr int Max_Thrusts = Max_Load_Cases + 1 + 1 + Max_Buckling_Trials;
static_assert(Max_LRFD <= Max_Load_Cases);
// Axial thrusts of the input: the curves of an input moment-curvature
// section, the thrusts of a bending-properties run.
inline constexpr int Max_Input_Thrusts = 100;
inline constexpr int Max_MEI_Points = 150;

// Section type codes (i_Section_Type).
inline constexpr int Type_Rectangular_Concrete = 0;
inline constexpr int Type_Drilled_Shaft = 1;
inline constexpr int Type_Drilled_Shaft_Cased = 2;
inline constexpr int Type_Drilled_Shaft_Cased_Core = 3;
inline constexpr int Type_Steel_Pipe = 4;
inline constexpr int Type_Prestressed_Circular = 5;
inline constexpr int Type_Prestressed_Circular_Hollow = 6;
inline constexpr int Type_Prestressed_Square = 7;
inline constexpr int Type_Prestressed_Square_Hollow = 8;
inline constexpr int Type_Prestressed_Octagonal = 9;
inline constexpr int Type_Prestressed_Octagonal_Hollow = 10;
inline constexpr int Type_Elastic = 11;
inline constexpr int Type_Elastic_Plastic = 12;
inline constexpr int Type_Input_MEI = 13;
inline constexpr int Type_Micropile = 14;
inline constexpr int Type_Steel_H_Strong = 15;
inline constexpr int Type_Steel_H_Weak = 16;
inline constexpr int Type_AISC_Strong = 17;
inline constexpr int Type_AISC_Weak = 18;

// Members carry no initialisers: the records live in static storage (all
// zero before the first run) and need no code at load time.
// One pile section as read (lengths of sections in ft or m until the unit
// conversion; cross-section dimensions in inches or meters; stresses psi or kPa).
struct Pile_Section_Record {
    double Sect_Length;                    // length of the section
    double Sect_Width;                     // width of a rectangular section; flange width of an H or AISC shape/core
    double Sect_Depth;                     // depth of a rectangular section; depth of an H or AISC shape/core
    double Sect_Diameter;                  // outside diameter of a round section, casing or pipe; width of square/octagonal prestressed
    double Sect_Corner_Chamfer;            // corner chamfer of a square prestressed section
    double Sect_Top_Depth;                 // depth of the section's top below the pile head
    double Sect_Bottom_Depth;              // depth of the section's bottom below the pile head
    double Sect_Steel_Yield_Stress;        // yield stress of pipe, H, AISC or casing steel
    double Sect_Steel_Elastic_Modulus;     // elastic modulus of that steel
    double Sect_Casing_Wall_Thickness;     // wall of the casing, steel pipe pile or AISC pipe
    double Sect_Core_Outside_Diameter;     // outside diameter of a pipe core
    double Sect_Core_Wall_Thickness;       // wall thickness of that core
    double Sect_Void_Diameter;             // void diameter of a hollow prestressed section
    double Sect_Core_Yield_Stress;         // yield stress of the core steel
    double Sect_Core_Elastic_Modulus;      // elastic modulus of the core steel
    double Sect_Rebar_Yield_Stress;        // yield stress of the longitudinal bars
    double Sect_Rebar_Elastic_Modulus;     // elastic modulus of the bars or strands
    double Sect_Rebar_Bar_Diameter;        // diameter of one bar of a circle or rectangular layout
    double Sect_Rebar_Bar_Area;            // area of that bar
    double Sect_Concrete_Cover;            // clear cover to the longitudinal bars
    double Sect_Transverse_Bar_Area;       // area of one transverse bar
    double Sect_Transverse_Bar_Diameter;   // diameter of a transverse bar
    double Sect_Transverse_Bar_Yield;      // yield stress of the transverse bars
    double Sect_Hardening_Stress_Ratio;    // ultimate / yield stress of the bars (strain hardening)
    double Sect_Hardening_Onset_Strain;    // strain at the onset of hardening
    double Sect_Hardening_Ultimate_Strain; // ultimate strain of the bars
    double Sect_Transverse_Bar_Spacing;    // spacing of the transverse bars
    double Sect_Strand_Ultimate_Stress;    // ultimate stress of the strand grade
    double Sect_Strand_Diameter;           // diameter of strand 1 of an autopositioned pattern
    double Sect_Strand_Area;               // area of strand 1 of that pattern
    double Sect_Strand_Cover;              // concrete cover over the strands
    FArray<double, 1, Max_Bars> Sect_Bar_Diameter;  // diameter of bar or strand i
    FArray<double, 1, Max_Bars> Sect_Bar_Area;      // area of bar or strand i
    FArray<double, 1, Max_Bars> Sect_Bar_X;         // x of bar or strand i from the section centre
    FArray<double, 1, Max_Bars> Sect_Bar_Y;         // y of bar or strand i from the section centre (cage offset included)
    double Sect_Cage_Offset;               // offset of the bar cage centre, added to every Sect_Bar_Y
    double Sect_Concrete_fc;               // compressive strength of the concrete
    double Sect_Concrete_Tensile_Strength; // tensile strength of the concrete when overridden
    double Sect_Max_Aggregate_Size;        // maximum aggregate size
    FArray<double, 1, 100> Sect_Concrete_Curve_Value1;  // first value of point i of an input concrete curve
    FArray<double, 1, 100> Sect_Concrete_Curve_Value2;  // second value of that point
    double Sect_Initial_Prestress_Force;   // initial prestressing force
    double Sect_Prestress_Loss_Fraction;   // fraction of the prestress lost
    double Sect_Wall_Thickness;            // section depth or wall thickness at the top (elastic shapes)
    double Sect_Bottom_Wall_Thickness;     // the same at the bottom
    double Sect_Flange_Thickness;          // flange thickness of an H or AISC shape/core
    double Sect_Web_Thickness;             // web thickness of an H or AISC shape/core
    double Sect_Elastic_Modulus;           // elastic modulus of an elastic or elastic-plastic section
    double Sect_Top_Width, Sect_Bottom_Width;      // width or pole diameter at top and bottom
    double Sect_Top_Area, Sect_Bottom_Area;        // cross-section area at top and bottom
    double Sect_Top_Inertia, Sect_Bottom_Inertia;  // moment of inertia at top and bottom
    double Sect_Core_Inertia;              // moment of inertia of an AISC core
    double Sect_Core_Area;                 // area of an AISC core
    double Sect_Core_Plastic_Modulus;      // plastic modulus of an AISC core
    double Sect_Plastic_Modulus;           // plastic modulus of an AISC shape
    double Sect_Top_Plastic_Moment, Sect_Bottom_Plastic_Moment;  // plastic moment at top and bottom
    double Sect_Top_Shear_Capacity, Sect_Bottom_Shear_Capacity;  // shear capacity at top and bottom
    FArray2<double, 1, Max_MEI_Points, 1, Max_Input_Thrusts> Sect_Input_MEI_EI;         // EI of input point i of curve j
    FArray2<double, 1, Max_MEI_Points, 1, Max_Input_Thrusts> Sect_Input_MEI_Moment;     // moment of input point i of curve j
    FArray<double, 1, Max_Input_Thrusts> Sect_Input_MEI_Thrust;                          // axial thrust of input curve j
    FArray2<double, 1, Max_MEI_Points, 1, Max_Input_Thrusts> Sect_Input_MEI_Curvature;  // curvature of input point i of curve j
    double Sect_Axial_Compression_Capacity;  // written by the section analysis (internal force unit)
    double Sect_Axial_Tension_Capacity;      // written by the section analysis
    int i_Section_Type;                    // section type code 0..18
    int i_Elastic_Shape;                   // shape code 1..9 of a type 11 or 12 section
    int i_Core_Type;                       // core of type 3: 0 pipe, 1/2 H strong/weak, 3/4 AISC strong/weak
    int NumBars;                           // number of longitudinal bars
    int i_Rebar_Extra_Count;               // last count line of a circle or rectangular layout (kept)
    int NumBarsPerBundle;                  // bars per bundle
    int i_Rebar_Rect_Count_1, i_Rebar_Rect_Count_2;  // side counts of a rectangular layout
    int NumBundles;                        // number of bar bundles
    FArray<int, 1, Max_Bars> i_Bar_Label;      // integer given with each bar of a manual layout
    int i_AISC_Family;                     // AISC shape family (12 pipe)
    int i_AISC_Shape;                      // shape number within the family
    int i_Transverse_Type;                 // 1 spiral, otherwise hoops
    int i_Transverse_Bar_Size;             // size code of the transverse bars
    int NumTransverseBars;                 // transverse bars per spacing
    int i_Transverse_Count_1, i_Transverse_Count_2;  // transverse counts of a confined rectangular layout
    int NumStrands;                        // number of strands
    int i_Strand_Type;                     // strand type 0..6
    int i_Strand_Size;                     // strand size code of an autopositioned pattern
    int i_Strand_Pattern;                  // 0 circle, 1 square, 2 second square pattern
    FArray<int, 1, 150> i_Strand_Size_Each;    // size code of strand i
    int i_Concrete_Curve_Points;           // points of the input concrete curve
    int Num_Input_MEI_Thrusts;             // input curves of a type 13 section
    FArray<int, 1, Max_Input_Thrusts> Sect_Input_MEI_Points;  // points of input curve j
    bool b_Autoposition_Strands, b_Core_Filled, b_Input_Concrete_Curve,
         b_Plastic_Moment_Given, b_Shear_Capacity_Given, b_Input_MEI_Bilinear,
         b_Input_MEI, b_Input_MEI_Nonlinear, b_Rebar_Same_As_Above,
         b_Confined, b_Strain_Hardening, b_Rebar_Rectangular, b_AISC_Pipe,
         b_Rebar_Circle, b_Tapered, b_Default_Tensile_Strength,
         b_Compute_ElastoPlastic_MC, b_Adjust_Softening;
    bool b_Input_MEI_Bilinear_Valid;   // set by the echo of a bilinear type 13 section
    FString<256> AISC_Section_Name;            // second text line of an AISC shape or core
    FString<256> AISC_Section_Type;            // first text line of an AISC shape or core
};

inline FArray<Pile_Section_Record, 1, Max_Sections> Pile_Section;  // the sections, 1..20 from the head down
inline int i_Number_of_Sections = 0;          // sections read (1..20)
inline int i_Cur_Section = 0;                 // section being read or computed

// ---- Pile-level values ---------------------------------------------------------------
inline double PileLength = 0;                 // total pile length (ft or m as read; internal after conversion)
inline double PileBatter = 0;                 // pile batter (radians)
inline double GroundSlope = 0;                // ground slope (radians)
// Pile property points: 2k-1 at the top, 2k at the bottom of section k.
inline FArray<double, 1, 40> Prop_Point_Depth;          // depth below the pile head
inline FArray<double, 1, 40> Prop_Point_Diameter;       // pile width used for the soil reaction
inline FArray<double, 1, 40> Prop_Point_Section_Depth;  // section depth (elastic shapes)
inline FArray<double, 1, 40> Prop_Point_Inertia;        // moment of inertia
inline FArray<double, 1, 40> Prop_Point_Modulus;        // elastic modulus
inline FArray<double, 1, 40> Prop_Point_Area;           // cross-section area

// ---- Axial thrust lists (kips in US customary runs, kN in SI runs) ---------------------------
inline FArray<double, 1, Max_Thrusts> MEI_Thrust_List;  // the run's axial thrusts for the curves
inline int i_Num_MEI_Thrusts = 0;
inline FArray<double, 1, Max_Thrusts> MC_Thrust_List;   // thrusts handed to the moment-curvature analysis
inline int i_MC_Num_Thrusts = 0;

// ---- Moment-EI-curvature tables, (section, thrust, point) ---------------------------------------
using MEI_Table = FArray3<double, 1, Max_Sections, 1, Max_Thrusts, 1, Max_MEI_Points>;
using MEI_Int_Table = FArray2<int, 1, Max_Sections, 1, Max_Thrusts>;
inline MEI_Table MEI_Curvature;               // curvature of the point (rad/in or rad/m)
inline MEI_Table MEI_Moment;                  // moment of the point (in-kips or kN-m)
inline MEI_Table MEI_EI;                      // secant stiffness M/curvature (kip-in^2 or kN-m^2)
inline MEI_Int_Table MEI_Num_Points;          // points of the curve (at most 150)
inline MEI_Int_Table MEI_Has_Yield_Point;     // > 0 when the curve has a yield point
inline MEI_Int_Table MEI_Yield_Point;         // index of the yield point (0 none)
inline FArray2<double, 1, Max_Sections, 1, Max_Thrusts> MEI_Nominal_Moment_Capacity;  // in-lbs or kN-m
inline bool b_Nonlinear_EI_Computed = false;  // nonlinear tables were built this run

// ---- Analysis constants of the section computations ----------------------------------------------
inline double rd_Pi = 3.141592653589793;

// Tables of the section bending stiffness
// The thrusts each section's curves were built for: curve t of section s in
// MEI_Moment/MEI_EI/MEI_Curvature belongs to MEI_Section_Thrust(s, t), ascending.
// The solver chooses a node's curves among these, not the run's thrust list,
// because an input M-EI section (type 13) brings its own thrusts.
inline FArray2<double, 1, Max_Sections, 1, Max_Thrusts> MEI_Section_Thrust;  // kips or kN, (section, curve)
inline FArray<int, 1, Max_Sections> MEI_Section_Num_Thrusts;                 // curves of section s (0: no tables)

}  // namespace zolva
