// The errors that the moment-curvature analysis of a sliced section adds:
// values the slicing and the laws cannot work with, more curves than the
// tables hold, and a curve without any point.
#include <string_view>

#include "common/errors.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/unit_labels.h"
#include "section/moment_curvature_refusals.h"
#include "section/section_work.h"
#include "section/steel_slices.h"

namespace zolva {

namespace {

// A dimension or material value that the slicing, the laws or the curvature
// step divide by, or that leaves the section without any material.
bool Refuse_Section_Value(int s, std::string_view quantity, double value) {
    Error_Line problem, given;
    problem.Add("Problem:  The ").Add(quantity).Add(" of section no. ").Add_Int(s)
        .Add(" is zero or less, or does not fit the section.");
    given.Add("          Value = ").Add_Real(value);
    Write_Error_Text({"", "", "**** Runtime Error No. 91 ****", "", problem.View(), given.View(),
                      "Solution: Correct the dimensions and material properties of the section.", ""},
                     true, true);
    // The thrust and value checks share the same pattern: report, stop the run with the error
    // number, then hand back false.
    Stop_Runtime_Error(91);
    // The constant false lets Check_Section_Values report a bad value and leave in a single return
    // statement.
    return false;
}

}  // namespace

// The tests run in the order dimensions, wall, materials, void, and the first one that fails ends
// the check, so a section with several bad values is reported for one of them. Later tests lean on
// earlier ones: the wall and void limits are compared with a diameter already known to be
// positive.
bool Check_Section_Values(int s) {
    const Pile_Section_Record& sec = Pile_Section(s);
    const int type = sec.i_Section_Type;
    // This relies on the numbering of the section types: a code from Type_Steel_H_Strong upward
    // counts as steel. A concrete type numbered in that range would be put through the steel tests
    // and never have its concrete strength checked.
    const bool steel = type == Type_Steel_Pipe || type >= Type_Steel_H_Strong;
    if (type == Type_Rectangular_Concrete) {
        // The comparisons are written as a negated "greater than" so that a value that is not a
        // number is refused as well; "depth <= 0.0" would let it through.
        if (!(sec.Sect_Depth > 0.0)) return Refuse_Section_Value(s, "depth", sec.Sect_Depth);
        if (!(sec.Sect_Width > 0.0)) return Refuse_Section_Value(s, "width", sec.Sect_Width);
    }
    // An AISC section flagged as a pipe has no flanges or web, so it is kept out of the H-shape
    // tests and goes through the diameter and wall tests below.
    const bool h_shape = (type >= Type_Steel_H_Strong && !((type == Type_AISC_Strong || type == Type_AISC_Weak) &&
                                                           sec.b_AISC_Pipe));
    if (h_shape) {
        if (!(sec.Sect_Width > 0.0)) return Refuse_Section_Value(s, "flange width", sec.Sect_Width);
        if (!(sec.Sect_Depth > 0.0)) return Refuse_Section_Value(s, "section depth", sec.Sect_Depth);
        // The two flanges must leave some height for the web, hence the strict comparison. With a
        // depth of 10, a flange of 4.9 passes (9.8 < 10) and one of 5 is refused.
        if (!(sec.Sect_Flange_Thickness > 0.0) || !(2.0 * sec.Sect_Flange_Thickness < sec.Sect_Depth))
            return Refuse_Section_Value(s, "flange thickness", sec.Sect_Flange_Thickness);
        // The web may be as wide as the flange, which makes the shape a solid rectangle, but not
        // wider.
        if (!(sec.Sect_Web_Thickness > 0.0) || !(sec.Sect_Web_Thickness <= sec.Sect_Width))
            return Refuse_Section_Value(s, "web thickness", sec.Sect_Web_Thickness);
    } else if (type != Type_Rectangular_Concrete) {
        if (!(sec.Sect_Diameter > 0.0)) return Refuse_Section_Value(s, "diameter or width", sec.Sect_Diameter);
    }
    const bool walled = type == Type_Drilled_Shaft_Cased || type == Type_Drilled_Shaft_Cased_Core || (steel && !h_shape);
    // Here equality is allowed, unlike for the flanges: a wall of 12 in a diameter of 24 fills the
    // pipe completely and passes, while 12.5 is refused because the opposite walls would overlap.
    if (walled && (!(sec.Sect_Casing_Wall_Thickness > 0.0) || !(2.0 * sec.Sect_Casing_Wall_Thickness <= sec.Sect_Diameter)))
        return Refuse_Section_Value(s, "wall thickness of the casing or pipe", sec.Sect_Casing_Wall_Thickness);
    if (steel) {
        if (!(sec.Sect_Steel_Elastic_Modulus > 0.0))
            return Refuse_Section_Value(s, "elastic modulus of the steel", sec.Sect_Steel_Elastic_Modulus);
        if (!(sec.Sect_Steel_Yield_Stress > 0.0))
            return Refuse_Section_Value(s, "yield stress of the steel", sec.Sect_Steel_Yield_Stress);
        // The steel area comes from a shared array that is not indexed by section, so it must
        // already hold the values of section s when this check runs.
        if (!(Section_Analysis_Values[0] > 0.0)) return Refuse_Section_Value(s, "steel area", Section_Analysis_Values[0]);
    } else {
        if (!(sec.Sect_Concrete_fc > 0.0))
            return Refuse_Section_Value(s, "compressive strength of the concrete", sec.Sect_Concrete_fc);
    }
    const bool hollow = type == Type_Prestressed_Circular_Hollow || type == Type_Prestressed_Square_Hollow ||
                        type == Type_Prestressed_Octagonal_Hollow;
    // Only the upper limit is tested, so a void of zero passes. For a diameter of 36, a void of 35
    // passes and one of 36 is refused because no wall would remain.
    if (hollow && !(sec.Sect_Void_Diameter < sec.Sect_Diameter))
        return Refuse_Section_Value(s, "void diameter", sec.Sect_Void_Diameter);
    return true;
}

// No comparison is made here: the caller decides that n exceeds Max_Thrusts and passes it in just
// for the message.
bool Refuse_Thrust_Count(int s, int n) {
    Error_Line problem, value, solution;
    problem.Add("Problem:  Section no. ").Add_Int(s).Add(" is to get more moment-curvature curves than the tables hold.");
    value.Add("          Number of axial thrust values = ").Add_Int(n).Add(" (at most ").Add_Int(Max_Thrusts).Add(").");
    solution.Add("Solution: Reduce the number of different axial thrust values to ").Add_Int(Max_Thrusts).Add(" or fewer.");
    Write_Error_Text({"", "", "**** Runtime Error No. 92 ****", "", problem.View(), value.View(), solution.View(), ""},
                     true, true);
    Stop_Runtime_Error(92);
    return false;
}

// A curve without any point of positive moment gives the solver no stiffness.
void Refuse_Empty_Curve(int s, int t, double thrust) {
    Error_Line problem, value;
    problem.Add("Problem:  No point of the moment-curvature curve of section no. ").Add_Int(s)
        .Add(" for axial thrust no. ").Add_Int(t).Add(" could be computed.");
    value.Add("          Axial thrust = ").Add_Real(thrust).Add(" ").Add(Unit_Label_Sec_Force.trimmed());
    // A steel section whose slices carry less than its axial structural
    // capacity (an AISC shape, whose capacity takes the area of the shape's
    // table while its slices hold the plates alone) has no balance of a
    // thrust between the two: name what the slices carry.
    const Pile_Section_Record& sec = Pile_Section(s);
    const double slices = fn_Steel_Slice_Compression(sec);
    // The slice force is in the section force unit and the structural capacity in a unit 1000
    // times smaller under USCS, so k brings them together before they are compared. In SI both
    // already agree.
    const double k = iunits == i_USCS ? 1000.0 : 1.0;
    // The specific cause is named only when the thrust lies above what the slices carry and the
    // capacity is larger than that as well. In USCS, slices of 500 with a thrust of 510 and a
    // capacity of 520000 qualify, since 500000 < 520000. With a capacity of 490000 the general
    // message below is written instead.
    if (slices > 0.0 && thrust > slices && slices * k < sec.Sect_Axial_Compression_Capacity) {
        Error_Line cause;
        cause.Add("          The axial thrust exceeds the ").Add_Fixed(slices, 3).Add(" ")
            .Add(Unit_Label_Sec_Force.trimmed()).Add(" that the slices of the section carry in compression:");
        Write_Error_Text({"", "", "**** Runtime Error No. 90 ****", "", problem.View(), value.View(), cause.View(),
                          "          they hold the drawn plates of the shape, less than the tabulated area that its",
                          "          axial structural capacity takes.",
                          "Solution: Keep the axial thrust of the section below what its slices carry.", ""},
                         true, true);
        Stop_Runtime_Error(90);
        // Leaving here keeps the general message from being written as a second error 90 for the
        // same curve.
        return;
    }
    Write_Error_Text({"", "", "**** Runtime Error No. 90 ****", "", problem.View(), value.View(),
                      "          The neutral axis that balances the thrust was not found at the first curvature,",
                      "          or the section carries no positive moment there.",
                      "Solution: Check the dimensions, materials and reinforcement of the section and the axial thrust.", ""},
                     true, true);
    Stop_Runtime_Error(90);
}

}  // namespace zolva
