// The state every call of RUR starts from: the values the process-wide tables
// hold when the library is loaded. A run must never read what an earlier run
// left behind (a load case, a soil-movement profile, a section's area, an
// option the file leaves out), so everything a run can read before it writes
// it is set back here at the start of every call.
//
// The cost follows the previous run's size, not the tables' capacity: small
// tables and scalars are set whole; of the large tables only the records the
// counts of the previous run reach are cleared, and tables every run writes
// before it reads them (the node-by-case results, the moment-curvature
// curves, the slice arrays) are left alone, since the counts that bound
// their reads are cleared here.
#include <cstddef>
#include <cstring>

#include "common/model/case_results.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "engine/run_start_state.h"
#include "engine/running_analysis.h"
#include "engine/solver.h"
#include "report/report.h"
#include "section/section_work.h"
#include "section/slice_model.h"
#include "section/thrust_list.h"

namespace zolva {

namespace {

// Sets objects to the all-zero bytes they hold at load time (static storage;
// a text field of NULs reads as blanks).
template <typename... T>
void zero(T&... objects) {
    (std::memset(static_cast<void*>(&objects), 0, sizeof(T)), ...);
}

void zero_bytes(void* from, std::size_t n) { std::memset(from, 0, n); }

int clamp_count(int n, int maximum) { return n < 0 ? 0 : (n > maximum ? maximum : n); }

// A section record but for its input moment-curvature points: those are read
// only up to the curve and point counts, which are cleared with the record.
void clear_section_record(Pile_Section_Record& s) {
    char* base = reinterpret_cast<char*>(&s);
    constexpr std::size_t ei = offsetof(Pile_Section_Record, Sect_Input_MEI_EI);
    constexpr std::size_t thrust = offsetof(Pile_Section_Record, Sect_Input_MEI_Thrust);
    constexpr std::size_t curvature_end =
        offsetof(Pile_Section_Record, Sect_Input_MEI_Curvature) + sizeof(Pile_Section_Record::Sect_Input_MEI_Curvature);
    static_assert(ei < thrust && thrust < curvature_end);
    zero_bytes(base, ei);
    zero(s.Sect_Input_MEI_Thrust);
    zero_bytes(base + curvature_end, sizeof(Pile_Section_Record) - curvature_end);
}

void reset_options() {
    zero(Input_File_Marker, Title_Lines);
    i_Num_Cases_To_Run = 0;
    iunits = 0;
    i_Analysis_Type = 0;
    NumberPileIncrements = 0;
    IterationsLimit = 0;
    MaxDeflectionLimit = 0.0;
    ConvergenceTolerance = 0.0;
    b_UseLRFD = b_UseLayeringCorrection = b_UseinSoilsofSameType = false;
    b_UseOpppositeDirectionLoadforBatterandSoilMovement = true;
    b_CyclicLoading = b_UsePYModifiers = b_UseTipShear = b_UseTipMoment = b_UseSideResistanceMoment = false;
    b_UseDistributedLoading_One = b_UseDistributedLoading_All = false;
    b_UseSoilMovement_One = b_UseSoilMovement_All = false;
    b_ComputeKmatrix = b_ComputePushover = b_ComputePileBuckling = b_ComputeShearCapacity = false;
    ib_PrintPYCurves = 0;
    b_PrintPYCurves = false;
    ExtendPYCurvesMaximumDisp = 0;
    b_PrintSummaryOnly = false;
    b_PrintAllOutput = true;
    b_PrintNarrowReport = false;
    b_ComputeInteraction = false;
    i_Interaction_Code = 0;
    i_Axial_Thrust_Input_Mode = 0;
    b_Input_Units_Converted = false;
    b_KMatrix_Run = false;
    rd_J_Default = 0.5;
}

void reset_loads() {
    i_Number_of_Load_Cases = 0;
    zero(i_Load_BC_Type, Load_Head_Value1, Load_Head_Value2, Load_Axial_Force, b_Compute_Ytop_vs_Length,
         b_Analyze_Load_Case, KMatrix_Saved_Case1, Dist_Load_Num_Points);
    i_Number_LRFD_Loads = 0;
    zero(LRFD_Load_Type, LRFD_Load_Horiz_Force, LRFD_Load_Moment, LRFD_Load_Axial_Force, LRFD_Load_Num_Dist_Points);
    i_Number_LRFD_Combinations = 0;
    zero(LRFD_Load_Factor, LRFD_Resist_Factor_Flexure, LRFD_Resist_Factor_Shear, LRFD_Comb_Shear, LRFD_Comb_Moment,
         LRFD_Comb_Axial_Force, LRFD_Thrust_Sorted, i_LRFD_Comb_Thrust_Index);
    i_Number_LRFD_Unique_Thrusts = 0;
    i_Pushover_Fixity = i_Pushover_Input_Type = i_Num_Pushover_Steps = i_Pushover_Distribution = 0;
    rd_Pushover_Defl_1 = rd_Pushover_Defl_2 = rd_Pushover_Axial_Thrust = 0.0;
    zero(Pushover_User_Deflection);
    i_Buckling_BC_Type = i_Num_Buckling_Steps = 0;
    zero(Buckling_Head_Values);
    rd_Buckling_Min_Load = rd_Buckling_Max_Load = 0.0;
    i_KMatrix_Method = i_Num_KMatrix_Points = i_KMatrix_Distribution = 0;
    rd_KMatrix_Max_Deflection = rd_KMatrix_Max_Rotation = 0.0;
    b_LRFD_Loads_Read = b_LRFD_Factors_Read = false;
    i_Number_LRFD_Thrusts = 0;
    rd_LRFD_Echo_Value = 0.0;
    zero(LRFD_Type_Total_Horiz_Force, LRFD_Type_Total_Moment, LRFD_Type_Total_Axial_Force, LRFD_Type_Load_Count);
}

void reset_soil() {
    i_Number_of_Layers = 0;
    zero(XLayerTop, XLayerBottom, i_SoilLayer_py_Type, LayerKTop, LayerKBottom, LayerF0, LayerF1, XLayerTopEq,
         LayerPuIntegral, i_TopNodeInLayer, i_BottomNodeInLayer, b_Below_Rock_Layer, Layer_HB_mi);
    i_Rock_Layers_Above = 0;
    i_Num_Soil_Points = i_Num_Unit_Weight_Points = 0;
    zero(ProfDepth, ProfGammaDepth, ProfGamma, ProfCohesion, ProfPhi, ProfE50, ProfJ, ProfRQD, ProfKrm, ProfSPT,
         ProfResidual, ProfQc, ProfEdmt, ProfEpmt, ProfEsSubgrade, ProfQuRock, ProfPoisson, ProfEi, ProfGSI, ProfErm,
         i_HB_Rock_Type, i_Field_Test_Type);
    b_AtNode = false;
    rd_Field_Test_Value = 0.0;
    EffectiveSlope = 0.0;
    zero(User_PY_Num_Points, i_Num_Soil_Movement_Points);
    i_Num_PY_Modifier_Rows = 0;
    zero(XPYMod, PMult, YMult);
    // Output depths: the records the previous run's count reaches.
    const int depths = clamp_count(i_Num_PY_Output_Depths, PYOutputDepthRec.hi);
    if (depths > 0) zero_bytes(&PYOutputDepthRec(1), std::size_t(depths) * sizeof(PY_Output_Depth_Record));
    i_Num_PY_Output_Depths = 0;
    i_Num_Side_Resistance_Points = i_Num_Tip_Shear_Points = i_Num_Tip_Moment_Points = 0;
    zero(Side_Resistance_Depth, Side_Resistance_Moment, Tip_Shear_Disp, Tip_Shear_Force, Tip_Moment_Rotation,
         Tip_Moment_Value);
    zero(XPYOutputDepth, YMaxPYOutput, i_PY_Output_Source);
    i_Num_PY_Curves_Placed = 0;
    i_PY_Direction = 0;
    i_Num_PY_Directions = 1;
    rd_Pile_Diameter = rd_Cohesion = rd_Avg_Cohesion = rd_Avg_Unit_Weight = rd_Unit_Weight = 0.0;
    rd_Phi_Deg = rd_Phi = rd_Alpha = rd_Beta = rd_K0 = rd_Ka = rd_Kp = rd_J = rd_X_bgs = 0.0;
    zero(b_Same_Type_As_Above, b_Is_Rock_Or_Below_Rock, Soil_Summary_Columns);
}

void reset_sections() {
    // The section records the previous run read or computed.
    const int sections = clamp_count(i_Number_of_Sections > i_Cur_Section ? i_Number_of_Sections : i_Cur_Section,
                                     Max_Sections);
    for (int s = 1; s <= sections; ++s) clear_section_record(Pile_Section(s));
    i_Number_of_Sections = i_Cur_Section = 0;
    PileLength = PileBatter = GroundSlope = 0.0;
    zero(Prop_Point_Depth, Prop_Point_Diameter, Prop_Point_Section_Depth, Prop_Point_Inertia, Prop_Point_Modulus,
         Prop_Point_Area);
    zero(MEI_Thrust_List, MC_Thrust_List);
    i_Num_MEI_Thrusts = i_MC_Num_Thrusts = 0;
    // Curve counts bound every read of the curve tables.
    zero(MEI_Num_Points, MEI_Has_Yield_Point, MEI_Yield_Point, MEI_Section_Num_Thrusts, MEI_Num_Points_Bottom);
    b_Nonlinear_EI_Computed = false;
    Clear_Thrust_Levels();
    rd_Pi = 3.141592653589793;
    // The work values of the current section that a section may take over
    // from the one computed before it.
    N_Slices = 100;
    rd_N_Slices = 100.0;
    N_MEI_Points_Max = 150;
    b_Prestress_Strains_Done = b_ElastoPlastic_MC_Cur = false;
    b_Adjust_Softening_Cur = true;
    i_MC_Call_Mode = 1;
    Section_Work = Section_Work_Record{};
    zero(Unit_Label_Sec_Length, Unit_Label_Sec_Stress, Unit_Label_Sec_Force, Unit_Label_Sec_Curvature,
         Unit_Label_Sec_Area, Unit_Label_Sec_Inertia, Unit_Label_Section);
    zero(MC_Num_Points, MC_Yield_Point, MC_Crack_Point, MC_Nominal_Moment, MC_Capacity_Strain);
    i_MC_Thrust = i_MC_Point = 0;
    rd_Neutral_Axis_Depth = 0.0;
    i_Num_Outline_Points = i_Num_Cores = i_Num_HPile_Points = 0;
    zero(Cur_Depth, Cur_Width, Core_Diameter);
    Core_Wall_Thickness = CoreH_Width = CoreH_Depth = HP_Flange_Thickness = HP_Web_Thickness = 0.0;
    i_Section_Material = i_Steel_Law = 0;
    i_Concrete_Law_Core = 1;
    rd_fc_Core = rd_Aggregate_Size_Cur = 0.0;
    b_Core_Filled_Cur = b_AISC_Pipe_Cur = false;
    rd_Casing_Es = rd_Casing_Fy = rd_Casing_Thickness = rd_Casing_Area = rd_Casing_Inertia = 0.0;
    rd_Core_Es = rd_Core_Fy = rd_Core_Area = rd_Core_Inertia = rd_Steel_Section_Area = 0.0;
    i_Num_Bars_Cur = i_Bars_Per_Bundle_Cur = i_Num_Bundles_Cur = 0;
    rd_Bar_Area_Single_Cur = rd_Cover_Cur = rd_Rebar_Es_Cur = rd_Rebar_Fy_Cur = 0.0;
    rd_Prestress_Force_Cur = rd_Prestress_Loss_Fraction_Cur = 0.0;
    rd_Ec_Cur = rd_ft_Cur = rd_Eps0_Cur = rd_Eps_Crack_Cur = rd_Conc_Prestrain = rd_Strand_Prestrain = 0.0;
    rd_Strand_Area = rd_Steel_Stress_Limit = rd_Total_Bar_Area = 0.0;
    b_Concrete_Cracked = b_Steel_Yielded = b_Steel_Stress_Above_Limit = b_No_Concrete_Tension = false;
    rd_fcc_Conf = rd_Eps_cc_Conf = rd_r_Conf = rd_Eps_cu_Conf = 0.0;
    b_Strain_Hardening_Cur = false;
    rd_SH_fsu_Ratio = rd_SH_Eps_sh = rd_SH_Eps_su = 0.0;
    rd_Axial_Compression_Capacity = rd_Axial_Tension_Capacity = rd_Tension_Cracking_Load = 0.0;
    zero(MC_Cracking_Moment, EP_Cracked_Inertia);
}

void reset_pile_and_results() {
    zero(X_Node, Depth_Node, Y_Node, Es_Node, EI_Node, Q_Node, Moment_Node, Mp_Node, EI_Elastic_Node, Vcap_Node,
         Dist_Load_Node, Axial_Load_Node, Side_Resistance_Couple_Node, Side_Resistance_Load_Node, EI_Node_Prev,
         Ysoil_Node, Soil_Reaction_Node, b_Plastic_Node, i_Section_of_Node);
    zero(i_First_Node_of_Section, i_Last_Node_of_Section);
    Pile_Solver = Pile_Solver_Record{};
    Clear_Solver_Work();  // the head solution a small-pivot report shows
    rd_Moment_at_Node = rd_Shear_at_Node = rd_Slope_at_Node = rd_Stress_at_Node = 0.0;
    rd_Slope_Top = rd_Max_Stress = rd_Max_Moment = rd_Max_Shear = 0.0;
    i_Cur_Load_Case = i_Dist_Load_Case = 0;
    b_Hinge1_Found = b_Hinge2_Found = false;
    i_Hinge1_Node = i_Hinge1_Last_Node = i_Hinge2_Node = 0;
    i_Side_Resistance_Method = 1;
    zero(PO_Head_Deflection, PO_Head_Moment, PO_Head_Shear, PO_Max_Moment, PO_Depth_Max_Moment, PO_Max_Shear,
         PO_Depth_Max_Shear, PO_Depth_Plastic_Hinge, PO_Hinge_Flag, PO_Run_Message, Pushover_Hinge_Flags);
    i_Hinge1_Node_B = i_Hinge1_Last_Node_B = i_Hinge2_Node_B = 0;
    i_Hinge1_Node_C = i_Hinge1_Last_Node_C = i_Hinge2_Node_C = 0;
    i_Num_Buckling_Records = 0;
    zero(Buckling_Trial_Thrust, Buckling_Trial_Ytop, Buckling_Trial_Max_Moment, Buckling_Trial_Max_Shear,
         Buckling_Fit_Coeff);
    rd_Buckling_Capacity = rd_Buckling_R_Squared = 0.0;
    zero(Ytop_vs_Length_Table, i_Num_Ytop_vs_Length_Points);
    i_Stiffness_Case = 0;
    zero(KMatrix_K22, KMatrix_K32, KMatrix_K23, KMatrix_K33);
    Clear_Case_Results();  // per-case tables and section maxima of the result writer
    rd_Depth_Max_Moment = rd_Depth_Max_Shear = rd_Soil_Reaction_at_Node = 0.0;
    i_Max_Force_Imbalance_Node = i_Max_Moment_Imbalance_Node = 0;
    rd_Max_Ytop_All_Cases = rd_Max_Rotation_All_Cases = 0.0;
    i_LRFD_Gov_Moment_Case = i_LRFD_Gov_Moment_Section = i_LRFD_Gov_Shear_Case = i_LRFD_Gov_Shear_Section = 0;
    i_LRFD_Fail_Count = 0;
}

}  // namespace

void Reset_Run_State() {
    reset_options();
    reset_loads();
    reset_soil();
    reset_sections();
    reset_pile_and_results();
    Set_Running_Analysis(Running_Analysis::None, 0);
}

}  // namespace zolva
