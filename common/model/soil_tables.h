// Soil layers, the soil property profile by depth, the user p-y curves and
// the other soil-related input tables. Layers are numbered from 1 (at most 40
// used, arrays of 80); profile point 2L-1 is the top and 2L the bottom of
// layer L. Internal units after the unit conversion.
#pragma once

#include "common/model/fixed_array.h"

namespace zolva {

inline constexpr int Max_Soil_Layers = 40;
using Layer_Real = FArray<double, 1, 80>;
using Layer_Int = FArray<int, 1, 80>;

// ---- Soil_Layer_Table ------------------------------------------------------------
inline int i_Number_of_Layers = 0;              // number of soil layers (at most 40)
inline Layer_Real XLayerTop;                    // depth of the top of layer L below the pile head (length)
inline Layer_Real XLayerBottom;                 // depth of the bottom of layer L below the pile head (length)
inline Layer_Int i_SoilLayer_py_Type;           // index 1..19 of the layer's soil code in Soil_Type_Name
inline Layer_Real LayerKTop;                    // subgrade modulus k at the top (force/length^3; 0 default), Eir of weak rock
inline Layer_Real LayerKBottom;                 // subgrade modulus k at the bottom
inline Layer_Real LayerF0;                      // layering correction integral F0 of layer L
inline Layer_Real LayerF1;                      // layering correction integral F1 of layer L
inline Layer_Real XLayerTopEq;                  // equivalent depth of the top of layer L below the ground surface (-10000 not computed)
inline Layer_Real LayerPuIntegral;              // integral of the ultimate resistance over the layer
inline Layer_Int i_TopNodeInLayer;              // first node (or output depth) of layer L
inline Layer_Int i_BottomNodeInLayer;           // last node (or output depth) of layer L
inline FArray<bool, 1, 80> b_Below_Rock_Layer;  // layer L is dispatched after a rock-type layer
inline int i_Rock_Layers_Above = 0;             // rock-type layers met so far in one dispatch pass
inline FArray2<double, 1, 2, 1, 80> Layer_HB_mi;  // Hoek-Brown mi: (1, L) value of massive-rock layer L, (2, L) copy

// ---- Soil_Profile: one entry per property point --------------------------------------
using Profile_Real = FArray<double, 1, 80>;
inline int i_Num_Soil_Points = 0;               // points of ProfDepth and the property arrays
inline int i_Num_Unit_Weight_Points = 0;        // points of ProfGammaDepth and ProfGamma
inline Profile_Real ProfDepth;                  // depth of the point (length)
inline Profile_Real ProfGammaDepth;             // depth of the unit-weight point (length)
inline Profile_Real ProfGamma;                  // effective unit weight (lb/in3 or kN/m3)
inline Profile_Real ProfCohesion;               // undrained shear strength c (psi, kPa); qu of weak rock and vuggy limestone
inline Profile_Real ProfPhi;                    // friction angle (degrees)
inline Profile_Real ProfE50;                    // strain at half the peak stress (0: model default)
inline Profile_Real ProfJ;                      // J factor of soft clay
inline Profile_Real ProfRQD;                    // rock quality designation (percent)
inline Profile_Real ProfKrm;                    // strain factor k_rm of weak rock
inline Profile_Real ProfSPT;                    // SPT blow count ((N1)60-cs hybrid liquefied sand, N60 Piedmont)
inline Profile_Real ProfResidual;               // residual strength of hybrid liquefied sand (psi, kPa; 0 computed)
inline Profile_Real ProfQc;                     // cone tip resistance (psi, kPa)
inline Profile_Real ProfEdmt;                   // dilatometer modulus (psi, kPa)
inline Profile_Real ProfEpmt;                   // pressuremeter modulus (psi, kPa)
inline Profile_Real ProfEsSubgrade;             // elastic subgrade modulus (pci, kN/m3)
inline Profile_Real ProfQuRock;                 // uniaxial compressive strength of massive rock (psi, kPa)
inline Profile_Real ProfPoisson;                // Poisson's ratio of rock
inline Profile_Real ProfEi;                     // intact rock modulus (psi, kPa)
inline Profile_Real ProfGSI;                    // geological strength index
inline Profile_Real ProfErm;                    // rock mass modulus (psi, kPa; <= 0 computed)
inline FArray<int, 1, 80> i_HB_Rock_Type;       // Hoek-Brown rock type code 1..71 of a massive-rock point
inline FArray<int, 1, 80> i_Field_Test_Type;    // Piedmont field test: 1 SPT, 2 CPT, 3 DMT, 4 PMT
inline bool b_AtNode = false;                   // last strength lookup fell on a layer interface
inline double rd_Field_Test_Value = 0;          // last value returned by fn_qc_at_Depth_X
inline double EffectiveSlope = 0;               // GroundSlope - PileBatter (radians)

// ---- User-input p-y curves: curve 2L-1 at the top, 2L at the bottom of layer L ---------------
inline constexpr int Max_User_PY_Points = 49;
inline FArray<int, 1, 80> User_PY_Num_Points;                        // points of curve c
inline FArray2<double, 0, Max_User_PY_Points, 1, 80> User_PY_Curve_Y;  // deflection y of point j of curve c (length)
inline FArray2<double, 0, Max_User_PY_Points, 1, 80> User_PY_Curve_P;  // p of point j of curve c (force/length); row 0: depth

// ---- Soil movements (profile 0 for all cases, else the case) --------------------------------
inline constexpr int Max_Soil_Movement_Points = 100;
inline FArray<int, 0, 100> i_Num_Soil_Movement_Points;                          // points of profile j
inline FArray2<double, 1, Max_Soil_Movement_Points, 0, 100> Soil_Movement_Depth;  // depth of point k of profile j
inline FArray2<double, 1, Max_Soil_Movement_Points, 0, 100> Soil_Movement_Value;  // lateral soil movement of point k

// ---- p-y modifiers ---------------------------------------------------------------
inline int i_Num_PY_Modifier_Rows = 0;
inline FArray<double, 1, 80> XPYMod;            // depth of the row (ft or m as read; internal after conversion)
inline FArray<double, 1, 80> PMult;             // p-multiplier
inline FArray<double, 1, 80> YMult;             // y-multiplier

// ---- p-y output depths ----------------------------------------------------------------
struct PY_Output_Depth_Record {
    double Depth;                           // depth below the pile head
    FArray<double, 1, 50> YValues;              // optional deflections of the printed curve
    int NumYValues;                         // number of YValues given
    int Flag;                               // state of the depth (set by the readers and the printing)
};
inline int i_Num_PY_Output_Depths = 0;          // at most 100
inline FArray<PY_Output_Depth_Record, 1, 100> PYOutputDepthRec;

// ---- Side resistance and tip curves ---------------------------------------------------
inline constexpr int Max_Curve_Table_Points = 52;  // points of each of these tables
using Curve_Table = FArray<double, 1, Max_Curve_Table_Points>;
inline int i_Num_Side_Resistance_Points = 0;
inline Curve_Table Side_Resistance_Depth;    // depth of the point (length)
inline Curve_Table Side_Resistance_Moment;   // side-resistance moment per length
inline int i_Num_Tip_Shear_Points = 0;
inline Curve_Table Tip_Shear_Disp;           // tip displacement (length)
inline Curve_Table Tip_Shear_Force;          // tip shear (force)
inline int i_Num_Tip_Moment_Points = 0;
inline Curve_Table Tip_Moment_Rotation;      // tip rotation (radians)
inline Curve_Table Tip_Moment_Value;         // tip moment (force*length)

// Tables of soil resistance
// p-y output depths placed by the print pass, and the work values of one p-y point.
inline FArray<double, 1, 100> XPYOutputDepth;   // depth below the pile head of printed curve i (length)
inline FArray<double, 1, 100> YMaxPYOutput;     // largest computed |deflection| at printed curve i (length; 0 none)
inline FArray<int, 1, 100> i_PY_Output_Source;  // input number of the output depth placed as printed curve i
inline int i_Num_PY_Curves_Placed = 0;          // output depths placed by the last print pass
inline int i_PY_Direction = 0;                  // direction counter 1..i_Num_PY_Directions of a p-y model
inline int i_Num_PY_Directions = 1;             // 1 compute mode; 1 or 2 (sloping ground) print mode
inline double rd_Pile_Diameter = 0;             // pile width b at the p-y point (length)
inline double rd_Cohesion = 0;                  // undrained cohesion at the point (psi, kPa)
inline double rd_Avg_Cohesion = 0;              // mean cohesion from the ground surface (psi, kPa)
inline double rd_Avg_Unit_Weight = 0;           // mean effective unit weight from the ground surface (lb/in3, kN/m3)
inline double rd_Unit_Weight = 0;               // effective unit weight at the point (lb/in3, kN/m3)
inline double rd_Phi_Deg = 0;                   // friction angle (degrees)
inline double rd_Phi = 0;                       // friction angle (radians)
inline double rd_Alpha = 0, rd_Beta = 0;        // wedge angles of the sand models (radians)
inline double rd_K0 = 0, rd_Ka = 0, rd_Kp = 0;  // earth pressure coefficients
inline double rd_J = 0;                         // J factor of soft clay at the point
inline double rd_X_bgs = 0;                     // depth of the point below the ground surface (length)

// Tables of sand p-y models
// The sand coefficients A and B against the normalized depth x/b (constant data),
// read by the sand and cemented-silt models and the layering correction.
struct Sand_AB_Columns {
    FArray<double, 1, 10> xOverB;    // normalized depth x/b of point i (ascending)
    FArray<double, 1, 10> A_Cyclic;  // A at point i, cyclic loading
    FArray<double, 1, 10> B_Cyclic;  // B at point i, cyclic loading
    FArray<double, 1, 10> A_Static;  // A at point i, static loading
    FArray<double, 1, 10> B_Static;  // B at point i, static loading
};
inline const Sand_AB_Columns Sand_AB_Table = {
    {{0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0}},
    {{0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88}},
    {{0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55}},
    {{2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88}},
    {{2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50}},
};

// Tables of layering correction
inline FArray<bool, 1, 40> b_Same_Type_As_Above;     // layer L has the soil code of layer L-1 (set at the type test)
inline FArray<bool, 1, 40> b_Is_Rock_Or_Below_Rock;  // layer L is the first rock-code layer or lies below it
// Tables of soil layer echo
inline FArray<bool, 1, 15> Soil_Summary_Columns;     // optional column k of the soil property summary is printed

}  // namespace zolva
