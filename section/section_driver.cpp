// The section driver: maps each pile section to its internal model, sets the
// analysis constants, the section units and the thrust list of the
// moment-curvature analysis, and hands the section to the routine that builds
// its moment-EI-curvature curves.
#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/unit_labels.h"
#include "section/elastic_sections.h"
#include "section/finite_tables.h"
#include "section/input_mei.h"
#include "section/moment_curvature_entry.h"
#include "section/section_driver.h"
#include "section/section_setup.h"
#include "section/section_work.h"
#include "section/slice_model.h"
#include "section/steel_slices.h"

namespace zolva {

namespace {

// A section number or type code that no routine builds curves for would leave
// the solver reading tables that were never written.
void Refuse_Section_Without_Model(int s, int type) {
    Error_Line problem;
    if (s < 1 || s > Max_Sections)
        problem.Add("Problem:  The section number ").Add_Int(s).Add(" lies outside 1 to 20.");
    else
        problem.Add("Problem:  Section no. ").Add_Int(s).Add(" has the section type code ").Add_Int(type)
            .Add(", for which there is no bending-stiffness model.");
    Write_Error_Text({"", "", "**** Runtime Error No. 81 ****", "", problem.View(),
                      "Solution: Correct the section type in the input data (0 to 18).", ""},
                     true, true);
    Stop_Runtime_Error(81);
}

bool Is_Steel_Type(int type) {
    return type == Type_Steel_Pipe || (type >= Type_Steel_H_Strong && type <= Type_AISC_Weak);
}

// Internal model and prestress shape code by section type. Types 11 to 14 get
// only their shape code; the model stays that of the previous section.
void Set_Section_Model(const Pile_Section_Record& sec) {
    const int type = sec.i_Section_Type;
    switch (type) {
        case Type_Rectangular_Concrete:
            i_Section_Model = sec.b_Confined ? Model_Rectangular_Confined : Model_Square_Pile;
            i_Prestress_Shape = 1;
            break;
        case Type_Drilled_Shaft:
            i_Section_Model = sec.b_Confined ? Model_Shaft_Confined : Model_Round_Pile;
            i_Prestress_Shape = 2;
            break;
        case Type_Drilled_Shaft_Cased:
            i_Section_Model = Model_Shaft_With_Casing;
            i_Prestress_Shape = 3;
            break;
        case Type_Drilled_Shaft_Cased_Core:
            if (sec.i_Core_Type == 1 || sec.i_Core_Type == 3)
                i_Section_Model = Model_Shaft_With_Casing_And_H_Strong_Core;
            else if (sec.i_Core_Type == 2 || sec.i_Core_Type == 4)
                i_Section_Model = Model_Shaft_With_Casing_And_H_Weak_Core;
            else
                i_Section_Model = Model_Shaft_With_Casing_And_Core;
            i_Prestress_Shape = 4;
            break;
        case Type_Steel_Pipe:
            i_Section_Model = Model_Steel_Pipe_Pile;
            i_Prestress_Shape = 5;
            break;
        case Type_Prestressed_Circular:
            i_Section_Model = Model_Round_Pile;
            i_Prestress_Shape = 6;
            break;
        case Type_Prestressed_Circular_Hollow:
            i_Section_Model = Model_Shaft_With_Pipe_Insert;
            i_Prestress_Shape = 7;
            break;
        case Type_Prestressed_Square:
            i_Section_Model = sec.Sect_Corner_Chamfer != 0.0 ? Model_Noncircular_Pile : Model_Square_Pile;
            i_Prestress_Shape = 8;
            break;
        case Type_Prestressed_Square_Hollow:
            i_Section_Model = sec.Sect_Corner_Chamfer != 0.0 ? Model_Composite_Pile : Model_Square_Pile_With_Core;
            i_Prestress_Shape = 9;
            break;
        case Type_Prestressed_Octagonal:
            i_Section_Model = Model_Noncircular_Pile;
            i_Prestress_Shape = 8;
            break;
        case Type_Prestressed_Octagonal_Hollow:
            i_Section_Model = Model_Composite_Pile;
            i_Prestress_Shape = 9;
            break;
        case Type_Elastic:
        case Type_Elastic_Plastic:
        case Type_Input_MEI:
        case Type_Micropile:
            i_Prestress_Shape = type;
            break;
        case Type_Steel_H_Strong:
            i_Section_Model = Model_Steel_H_Strong;
            i_Prestress_Shape = 15;
            break;
        case Type_Steel_H_Weak:
            i_Section_Model = Model_Steel_H_Weak;
            i_Prestress_Shape = 16;
            break;
        case Type_AISC_Strong:
            i_Section_Model = sec.i_AISC_Family == AISC_Pipe_Family ? Model_Steel_Pipe_Pile : Model_Steel_H_Strong;
            i_Prestress_Shape = 15;
            break;
        case Type_AISC_Weak:
            i_Section_Model = sec.i_AISC_Family == AISC_Pipe_Family ? Model_Steel_Pipe_Pile : Model_Steel_H_Weak;
            i_Prestress_Shape = 16;
            break;
        default:
            break;
    }
    if (type <= Type_Prestressed_Octagonal_Hollow || type >= Type_Steel_H_Strong)
        b_ElastoPlastic_MC_Cur = sec.b_Compute_ElastoPlastic_MC;
    if (type <= Type_Drilled_Shaft_Cased_Core ||
        (type >= Type_Prestressed_Circular && type <= Type_Prestressed_Octagonal_Hollow))
        b_Adjust_Softening_Cur = sec.b_Adjust_Softening;

    // Steel section values for the moment-curvature analysis: area, half
    // dimension in the bending direction, modulus and yield stress as stored.
    if (Is_Steel_Type(type)) {
        Section_Analysis_Values[0] = fn_Steel_Slice_Area(sec);
        if (i_Section_Model == Model_Steel_Pipe_Pile)
            Section_Analysis_Values[1] = sec.Sect_Diameter / 2.0;
        else
            Section_Analysis_Values[1] = (type == Type_Steel_H_Strong || type == Type_AISC_Strong) ? sec.Sect_Width / 2.0
                                                                                                  : sec.Sect_Depth / 2.0;
        Section_Analysis_Values[2] = sec.Sect_Steel_Elastic_Modulus;
        Section_Analysis_Values[3] = sec.Sect_Steel_Yield_Stress;
    }
}

// Section units: kips and inches in US customary runs, kN and meters in SI
// runs. Another unit system keeps the previous section's units and words.
void Set_Section_Units() {
    if (iunits == i_USCS || iunits == i_SI) i_Units_Section = iunits;
    if (i_Units_Section == i_USCS) {
        Unit_Label_Sec_Length = "in";
        Unit_Label_Sec_Stress = "ksi";
        Unit_Label_Sec_Force = "kips";
        Unit_Label_Sec_Curvature = "rad/in";
        Unit_Label_Sec_Area = "sq. in.";
        Unit_Label_Sec_Inertia = "in^4";
        Unit_Label_Force = "lbs";
        Unit_Label_Stress = "psi";
        Unit_Label_Moment = "in-kip";
        Unit_Label_Section = "kip-in^2";
    } else if (i_Units_Section == i_SI) {
        Unit_Label_Sec_Length = "m";
        Unit_Label_Sec_Stress = "kPa";
        Unit_Label_Sec_Force = "kN";
        Unit_Label_Sec_Curvature = "rad/m";
        Unit_Label_Sec_Area = "sq. m";
        Unit_Label_Sec_Inertia = "m^4";
        Unit_Label_Force = "kN";
        Unit_Label_Stress = "kPa";
        Unit_Label_Moment = "kN-m";
        Unit_Label_Section = "kN-m^2";
    }
}

}  // namespace

void Compute_Section_Bending_Stiffness() {
    // Constants.
    if (i_Number_of_Sections < 1) i_Number_of_Sections = 1;
    N_Slices = 100;
    rd_N_Slices = 100.0;
    N_MEI_Points_Max = Max_MEI_Points;
    rd_Pi = 3.141592653589793;
    b_DebugSlices = false;
    b_Prestress_Strains_Done = false;
    b_ElastoPlastic_MC_Cur = false;
    b_Adjust_Softening_Cur = true;

    const int s = i_Cur_Section;
    if (s < 1 || s > Max_Sections) {
        Refuse_Section_Without_Model(s, 0);
        return;
    }
    Pile_Section_Record& sec = Pile_Section(s);
    const int type = sec.i_Section_Type;
    // Until curves are built the section has none: tables of an earlier run
    // must not be read as this section's.
    MEI_Section_Num_Thrusts(s) = 0;
    if (type < Type_Rectangular_Concrete || type > Type_AISC_Weak) {
        Refuse_Section_Without_Model(s, type);
        return;
    }

    // Model, layout flags, units and reset.
    Set_Section_Model(sec);
    b_Rebar_Circle_Cur = sec.b_Rebar_Circle;
    b_Rebar_Rect_Cur = sec.b_Rebar_Rectangular;
    b_Cage_Offset_Cur = sec.Sect_Cage_Offset > 1.0e-6 || sec.Sect_Cage_Offset < -1.0e-6;
    Set_Section_Units();
    Thrust_Angle = 0.0;
    rd_Station_X = 0.0;
    i_Concrete_Law = i_Concrete_Law_2;
    rd_fc_Cur = sec.Sect_Concrete_fc;
    sec.Sect_Axial_Compression_Capacity = 0.0;
    sec.Sect_Axial_Tension_Capacity = 0.0;

    // A micropile has no section model: its curves would be built from the
    // model and work record of the section before it.
    if (type == Type_Micropile) {
        Refuse_Section_Without_Model(s, type);
        return;
    }

    // Set-up and report block of the sliced sections; a bar layout that the
    // layout routine refuses ends the section here.
    const bool sliced = type <= Type_Prestressed_Octagonal_Hollow || type >= Type_Steel_H_Strong;
    if (sliced && !Set_Up_Sliced_Section(s)) return;

    // Thrust list of the moment-curvature analysis: the run's list (in LRFD
    // runs the combinations' thrusts and those of the analyses after them).
    MC_Thrust_List = MEI_Thrust_List;
    i_MC_Num_Thrusts = i_Num_MEI_Thrusts;
    i_MC_Call_Mode = 1;

    // Curves.
    switch (type) {
        case Type_Elastic:
            Compute_Elastic_Section_MEI(i_Cur_Section);
            break;
        case Type_Elastic_Plastic:
            Compute_Elastic_Plastic_Section_MEI(i_Cur_Section);
            if (i_Error_Code > 0) return;
            b_Nonlinear_EI_Computed = true;
            break;
        case Type_Input_MEI:
            Compute_Input_MEI(i_Cur_Section);
            if (i_Error_Code <= 0) Check_Section_Tables_Finite(s, false);
            break;
        default:  // the sliced sections
            Compute_Moment_Curvature(i_MC_Call_Mode);
            if (i_Error_Code <= 0) Check_Section_Tables_Finite(s, false);
            break;
    }
}

}  // namespace zolva
