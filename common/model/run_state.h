// Run state and options: the error code, the warning tally, the file names,
// the decimal mode, the options of the OPTIONS block and the code constants
// filled at the start of every run.
#pragma once

#include "common/model/fixed_array.h"

namespace zolva {

// ---- Error code and warnings -------------------------------------------------
inline int i_Error_Code = 0;                         // 0 none; 100+n input error n; 200+n runtime error n; 99, 999 internal
inline FArray<int, 1, 10000> Warning_Count;          // occurrences of warning n since last cleared (stops at 10000)
inline FArray<bool, 1, 10000> b_Warning_Printed;     // warning n's text has had its turn in a summary

// ---- File names and run-level variables -----------------------------------------
inline FString<256> Input_File_Name;                 // line 1 of NAMES.DAT
inline FString<256> Report_File_Name;                // line 2
inline FString<256> Plot_File_Name;                  // line 3
inline FString<256> Message_File_Name;               // line 4
inline FString<5> Decimal_Mode;                      // "COMMA" or "POINT"
inline FString<8> Input_File_Marker;                 // first item of the input data file
inline int i_Num_Cases_To_Run = 0;                   // number of cases the load-case loop takes
inline FArray<FString<256>, 1, 5> Title_Lines;       // the five title lines

// ---- Options (OPTIONS block) -------------------------------------------------
inline int iunits = 0;                               // 1 US customary, 2 SI (3 generic unit words)
inline int i_Analysis_Type = 0;                      // 2 ComputeEIOnly YES, 3 NO
inline int NumberPileIncrements = 0;                 // 40 to 500
inline int IterationsLimit = 0;                      // 30 to 1000
inline double MaxDeflectionLimit = 0.0;              // pile-head deflection that fails a case (in or m)
inline double ConvergenceTolerance = 0.0;            // largest change of deflection of a converged case (in or m)
inline bool b_UseLRFD = false;
inline bool b_UseLayeringCorrection = false;
inline bool b_UseinSoilsofSameType = false;
inline bool b_UseOpppositeDirectionLoadforBatterandSoilMovement = true;
inline bool b_CyclicLoading = false;                 // false static, true cyclic loading
inline bool b_UsePYModifiers = false;
inline bool b_UseTipShear = false;
inline bool b_UseTipMoment = false;
inline bool b_UseSideResistanceMoment = false;
inline bool b_UseDistributedLoading_One = false;
inline bool b_UseDistributedLoading_All = false;
inline bool b_UseSoilMovement_One = false;
inline bool b_UseSoilMovement_All = false;
inline bool b_ComputeKmatrix = false;
inline bool b_ComputePushover = false;
inline bool b_ComputePileBuckling = false;
inline bool b_ComputeShearCapacity = false;
inline int ib_PrintPYCurves = 0;                     // 1 when p-y curves are printed (print mode of the p-y models)
inline bool b_PrintPYCurves = false;
inline int ExtendPYCurvesMaximumDisp = 0;            // 1: printed p-y curves are extended to the computed deflections
inline bool b_PrintSummaryOnly = false;
inline bool b_PrintAllOutput = true;                 // complement of b_PrintSummaryOnly
inline bool b_PrintNarrowReport = false;
inline bool b_ComputeInteraction = false;
inline int i_Interaction_Code = 0;                   // 1 AASHTO, 2 ACI318, 3 Eurocode2
inline int i_Axial_Thrust_Input_Mode = 0;            // older axial-thrust block; <= 1: thrusts are fractions of capacities
inline bool b_Input_Units_Converted = false;         // the stored input is in internal units
inline bool b_KMatrix_Run = false;                   // the pile-head stiffness analysis is running
inline double rd_J_Default = 0.5;                    // default J of soft clay

// ---- Code constants (filled at the start of every run) -------------------------------
inline int i_USCS = 1;
inline int i_SI = 2;
inline int i_Analysis_Type_EI_Only = 2;
inline int i_Analysis_Type_Conventional = 3;
inline int i_EI_Relax_Hold = 3;                      // relaxation countdown at or below which a case may converge
inline int i_Concrete_Law_1 = 1, i_Concrete_Law_2 = 2, i_Concrete_Law_3 = 3, i_Concrete_Law_4 = 4,
           i_Concrete_Law_5 = 5, i_Concrete_Law_6 = 6, i_Concrete_Law_7 = 7;
inline int i_Material_Steel = 1, i_Material_Concrete = 2, i_Material_3 = 3;
inline int i_Steel_Law_Structural = 1, i_Steel_Law_Rebar = 2, i_Steel_Law_3 = 3, i_Steel_Law_PCI_250 = 4,
           i_Steel_Law_PCI_270 = 5, i_Steel_Law_PCI_300 = 6, i_Steel_Law_Smooth_145 = 7,
           i_Steel_Law_Smooth_160 = 8, i_Steel_Law_Deformed_Bar = 9, i_Steel_Law_CFCC = 10;
inline int Model_Square_Pile = 1, Model_Square_Pile_With_Core = 2, Model_Round_Pile = 3,
           Model_Shaft_With_HPile_Insert = 4, Model_Shaft_With_Pipe_Insert = 5, Model_Shaft_With_Casing = 6,
           Model_Shaft_With_Casing_And_Core = 7, Model_Shaft_With_Casing_And_HPile = 8,
           Model_Steel_Pipe_Pile = 9, Model_Noncircular_Pile = 10, Model_Composite_Pile = 11,
           Model_Rectangular_Confined = 12, Model_Shaft_Confined = 13,
           Model_Shaft_With_Casing_And_H_Strong_Core = 14, Model_Shaft_With_Casing_And_H_Weak_Core = 15,
           Model_Steel_H_Strong = 16, Model_Steel_H_Weak = 17;

// Soil codes, 8 characters in 10-character slots; index 1..20 (19, 20 undefined).
inline FArray<FString<10>, 1, 20> Soil_Type_Name;

}  // namespace zolva
