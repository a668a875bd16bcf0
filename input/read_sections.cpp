// The SECTIONS block: the section records, the running section depths, the
// total pile length and the pile property points (two per section).
#include "input/read_sections.h"
#include "input/read_elastic_sections.h"
#include "input/read_section_subblocks.h"

#include "common/model/node_arrays.h"
#include "input/input_reader.h"

namespace zolva {

using namespace section_reading;

namespace {

// The flags and counts that the sub-blocks set. They are cleared for every
// section so that a section never takes over the reinforcement, options or
// curves that this record held in an earlier run (the confinement lines, for
// one, depend on whether the bars are in a rectangular layout).
void Reset_Section_Flags_And_Counts(Pile_Section_Record& s) {
    // Only counts, option flags and the cage offset are cleared. Dimensions, steel stresses and
    // curve tables keep their earlier values until the lines of the new section overwrite them, so
    // code that reads them has to go by the section type and these flags.
    s.NumBars = 0;
    s.NumBundles = 0;
    s.NumBarsPerBundle = 0;
    s.i_Rebar_Rect_Count_1 = 0;
    s.i_Rebar_Rect_Count_2 = 0;
    s.i_Rebar_Extra_Count = 0;
    s.NumStrands = 0;
    s.NumTransverseBars = 0;
    s.i_Transverse_Count_1 = 0;
    s.i_Transverse_Count_2 = 0;
    s.i_Concrete_Curve_Points = 0;
    s.Num_Input_MEI_Thrusts = 0;
    s.Sect_Cage_Offset = 0;
    s.b_Autoposition_Strands = false;
    s.b_Core_Filled = false;
    s.b_Input_Concrete_Curve = false;
    s.b_Plastic_Moment_Given = false;
    // An elastic section has no top shear capacity line in Read_Section_Body, so this reset is
    // what keeps a value from an earlier run from counting as given.
    s.b_Shear_Capacity_Given = false;
    s.b_Input_MEI_Bilinear = false;
    s.b_Input_MEI = false;
    s.b_Input_MEI_Nonlinear = false;
    s.b_Rebar_Same_As_Above = false;
    s.b_Confined = false;
    s.b_Strain_Hardening = false;
    s.b_Rebar_Rectangular = false;
    s.b_AISC_Pipe = false;
    s.b_Rebar_Circle = false;
    s.b_Tapered = false;
    s.b_Default_Tensile_Strength = false;
    s.b_Compute_ElastoPlastic_MC = false;
    s.b_Adjust_Softening = false;
    s.b_Input_MEI_Bilinear_Valid = false;
}

// Reports a section number that breaks the running order. The function only raises the error, and
// Read_Sections has to return straight after it.
void Stop_Section_Out_Of_Order(int expected, int found) {
    Out_Line(Report_Stream, "SECTION DATA OUT-OF-ORDER");
    Out_End(Report_Stream);
    Out_A(Report_Stream, "Expecting section number ");
    Out_I(Report_Stream, expected, 0);
    Out_A(Report_Stream, ", but section number ");
    Out_I(Report_Stream, found, 0);
    Out_A(Report_Stream, " was found");
    Out_End(Report_Stream);
    // The two flags send this text to both the report and the run-message file, whereas the
    // expected and found numbers above go to the report alone.
    Write_Error_Text({"", "", "***** Input Error No. 99 *****", "",
                      "The input line was unrecognized or is out-of-order", "", ""},
                     true, true);
    Stop_Input_Error(99);
}

// The text spells out the limit as 20, while Read_Sections compares against Max_Sections, so a
// change of that constant means changing both messages here as well.
void Stop_Too_Many_Sections(int n) {
    Write_Input_Data_Error_Heading(51);
    Write_Both_Int("Problem:  The number of pile sections is ", n, ", more than the maximum of 20.");
    Stop_With_Solution(51, "Solution: Describe the pile with at most 20 sections.");
}

// The code shown is the one read from the input: only -13 is converted beforehand, and that code
// does not end up here.
void Stop_Unknown_Section_Type(int type) {
    Write_Input_Data_Error_Heading(52);
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_A(*s, "Problem:  Pile section ");
        Out_I(*s, i_Cur_Section, 0);
        Out_A(*s, " has the section type code ");
        Out_I(*s, type, 0);
        Out_A(*s, ", which is not one of the codes 0 to 18 (or -13).");
        Out_End(*s);
    }
    Stop_With_Solution(52, "Solution: Correct the section type code.");
}

// Code 14 lies inside the accepted range of type codes, so the range test lets it through and it
// needs this stop of its own.
void Stop_Micropile_Section() {
    Write_Input_Data_Error_Heading(54);
    Write_Both_Int("Problem:  Pile section ", i_Cur_Section,
                   " is a micropile (section type 14). Micropile sections are not supported.");
    Stop_With_Solution(54,
                       "Solution: Describe the section with another section type, for example as an elastic section.");
}

// Type 3: the core inside the casing, a pipe, an H-pile or an AISC shape.
bool Read_Core_Data(Pile_Section_Record& s) {
    Write_Progress("Reading core property data for Section ");
    if (!Read_Keyword()) return false;
    // The keyword fixes which lines are read next: two lengths for core type 0, four for types 1
    // and 2, and the AISC family, shape, names, dimensions and properties for types 3 and 4. A
    // wrong choice here would put the later reads on the wrong lines.
    if (Is_Keyword("Steel H Strong Axis Section Core")) s.i_Core_Type = 1;
    else if (Is_Keyword("Steel H Weak Axis Section Core")) s.i_Core_Type = 2;
    else if (Is_Keyword("Steel AISC Strong Axis Section Core")) s.i_Core_Type = 3;
    else if (Is_Keyword("Steel AISC Weak Axis Section Core")) s.i_Core_Type = 4;
    else s.i_Core_Type = 0;  // "Steel Pipe Section Core", and any other line: a pipe core

    // Kept apart from i_Core_Type because an AISC core of family 12 is also a pipe, while its core
    // type stays 3 or 4.
    bool pipe_core = false;
    if (s.i_Core_Type == 0) {
        pipe_core = true;
        if (!Read_Length(s.Sect_Core_Outside_Diameter) || !Read_Length(s.Sect_Core_Wall_Thickness)) return false;
    } else if (s.i_Core_Type == 1 || s.i_Core_Type == 2) {
        if (!Read_Length(s.Sect_Width) || !Read_Length(s.Sect_Depth) || !Read_Length(s.Sect_Flange_Thickness) ||
            !Read_Length(s.Sect_Web_Thickness))
            return false;
    } else {
        if (!Read_Int(s.i_AISC_Family) || !Read_Int(s.i_AISC_Shape) || !Read_Text(s.AISC_Section_Type) ||
            !Read_Text(s.AISC_Section_Name))
            return false;
        // Family 12 gives an outside diameter and a wall thickness; the other families give the
        // four H-shape dimensions. The area, inertia and plastic modulus follow in both cases.
        if (s.i_AISC_Family == 12) {
            pipe_core = true;
            if (!Read_Length(s.Sect_Core_Outside_Diameter) || !Read_Length(s.Sect_Core_Wall_Thickness)) return false;
        } else {
            if (!Read_Length(s.Sect_Width) || !Read_Length(s.Sect_Depth) || !Read_Length(s.Sect_Flange_Thickness) ||
                !Read_Length(s.Sect_Web_Thickness))
                return false;
        }
        if (!Read_Real(s.Sect_Core_Area) || !Read_Real(s.Sect_Core_Inertia) || !Read_Real(s.Sect_Core_Plastic_Modulus))
            return false;
        // Converted in place, so this must run exactly once after the read. In an SI run 12000 mm2
        // becomes 0.012 m2, with divisors of 1e12 for the inertia and 1e9 for the modulus; in
        // other runs the values stay as entered.
        s.Sect_Core_Area = SI_Area(s.Sect_Core_Area);
        s.Sect_Core_Inertia = SI_Inertia(s.Sect_Core_Inertia);
        s.Sect_Core_Plastic_Modulus = SI_Modulus3(s.Sect_Core_Plastic_Modulus);
    }
    if (!Read_Real(s.Sect_Core_Yield_Stress) || !Read_Real(s.Sect_Core_Elastic_Modulus)) return false;
    s.b_Core_Filled = false;
    // Only a pipe core has a fill line in the input. The line is consumed whatever it says, and
    // text other than the expected keyword leaves the core unfilled.
    if (pipe_core) {
        if (!Read_Keyword()) return false;
        s.b_Core_Filled = Is_Keyword("Core filled with concrete");
    }
    // Set for every pipe core, so it is also true for core type 0, which has no AISC data.
    s.b_AISC_Pipe = pipe_core;
    return true;
}

// Types 17 and 18: an AISC shape; the property-point width is returned.
bool Read_AISC_Shape(Pile_Section_Record& s, double& width) {
    if (!Read_Int(s.i_AISC_Family) || !Read_Int(s.i_AISC_Shape) || !Read_Text(s.AISC_Section_Type) ||
        !Read_Text(s.AISC_Section_Name))
        return false;
    s.b_AISC_Pipe = false;
    if (s.i_AISC_Family == 12) {
        if (!Read_Length(s.Sect_Diameter) || !Read_Length(s.Sect_Casing_Wall_Thickness)) return false;
        // Write_Section_Prop_Points uses this flag to choose between Sect_Diameter and Sect_Width.
        // Just one of the two is read here, and the other may still hold a value from an earlier
        // run.
        s.b_AISC_Pipe = true;
        width = s.Sect_Diameter;
    } else {
        if (!Read_Length(s.Sect_Width) || !Read_Length(s.Sect_Depth) || !Read_Length(s.Sect_Flange_Thickness) ||
            !Read_Length(s.Sect_Web_Thickness))
            return false;
        width = s.Sect_Width;
    }
    if (!Read_Real(s.Sect_Top_Area) || !Read_Real(s.Sect_Top_Inertia) || !Read_Real(s.Sect_Plastic_Modulus))
        return false;
    // These properties come from the input and are not computed from the dimensions above.
    // Write_Section_Prop_Points copies the area and inertia unchanged, so they must already be in
    // m2 and m4 in an SI run.
    s.Sect_Top_Area = SI_Area(s.Sect_Top_Area);
    s.Sect_Top_Inertia = SI_Inertia(s.Sect_Top_Inertia);
    s.Sect_Plastic_Modulus = SI_Modulus3(s.Sect_Plastic_Modulus);
    return Read_Real(s.Sect_Steel_Yield_Stress) && Read_Real(s.Sect_Steel_Elastic_Modulus);
}

// Raises input error 93 for one curve of the current section. A point of 0 means the problem
// concerns the whole curve, and the point number is then left out of the message.
void Stop_Input_Curve_Error(int curve, int point, std::string_view problem) {
    Write_Input_Data_Error_Heading(93);
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_A(*s, "Problem:  Pile section ");
        Out_I(*s, i_Cur_Section, 0);
        Out_A(*s, ", input curve ");
        Out_I(*s, curve, 0);
        if (point > 0) {
            Out_A(*s, ", point ");
            Out_I(*s, point, 0);
        }
        Out_A(*s, ": ");
        Out_A(*s, problem);
        Out_End(*s);
    }
    Stop_With_Solution(93, "Solution: Correct the input bending curves of the section.");
}

// A curve the stiffness tables cannot follow: a bilinear moment-curvature
// curve that yields at a negative curvature, a point of negative bending
// stiffness, or a curvature that falls from one point to the next.
bool Check_Input_Curve_Shape(const Pile_Section_Record& s, int j) {
    const int n = s.Sect_Input_MEI_Points(j);
    auto moment = [&](int i) { return s.Sect_Input_MEI_Moment(i, j); };
    auto curvature = [&](int i) { return s.Sect_Input_MEI_Curvature(i, j); };
    // Recognizes a curve that starts at the origin, rises to point 2 and stays at the same moment
    // to point 3, which makes point 2 the yield point.
    const bool bilinear_shape = s.b_Input_MEI_Bilinear && n == 3 && moment(1) == 0 && curvature(1) == 0 &&
                                moment(2) == moment(3);
    // Tested before the loop so that the message names the yield curvature. The loop would also
    // refuse such a curve, since point 2 lies below the zero curvature of point 1, but in more
    // general words.
    if (bilinear_shape && curvature(2) < 0) {
        Stop_Input_Curve_Error(j, 2, "the yield curvature of the bilinear curve is negative.");
        return false;
    }
    // A stiffness of 0 passes, which the origin of a bilinear curve relies on. Equal neighbouring
    // curvatures pass too; only a fall is refused. For example, moment 100 with EI 50000 gives
    // 0.002, and moment 110 with EI 60000 then gives about 0.00183, which stops at the second
    // point.
    for (int i = 1; i <= n; ++i) {
        if (s.Sect_Input_MEI_EI(i, j) < 0) {
            Stop_Input_Curve_Error(j, i, "the bending stiffness is negative.");
            return false;
        }
        if (i > 1 && curvature(i) < curvature(i - 1)) {
            Stop_Input_Curve_Error(j, i, "the curvature is smaller than at the point before; it must not fall along the curve.");
            return false;
        }
    }
    return true;
}

// Type 13: one curve per axial thrust, as moment against EI (full curves) or
// as moment against curvature (bilinear curves); the third value of each
// point is derived here. No unit conversion.
bool Read_Input_MEI_Curves(Pile_Section_Record& s) {
    if (!Read_Int(s.Num_Input_MEI_Thrusts)) return false;
    // The count is checked before the loop, because it becomes the curve index of the tables that
    // the loop writes to.
    if (s.Num_Input_MEI_Thrusts > Max_Input_Thrusts) {
        Stop_Count_Past_Table("input bending curves", s.Num_Input_MEI_Thrusts, Max_Input_Thrusts);
        return false;
    }
    for (int j = 1; j <= s.Num_Input_MEI_Thrusts; ++j) {
        if (!Read_Real(s.Sect_Input_MEI_Thrust(j)) || !Read_Int(s.Sect_Input_MEI_Points(j))) return false;
        const int n = s.Sect_Input_MEI_Points(j);
        if (n > Max_MEI_Points) {
            Stop_Count_Past_Table("points in one input bending curve", n, Max_MEI_Points);
            return false;
        }
        if (n < 1) {
            Stop_Input_Curve_Error(j, 0, "the curve has no point; it needs at least two.");
            return false;
        }
        for (int i = 1; i <= n; ++i) {
            // The reference points into the table, so the read fills the table entry directly.
            // Points and curves are both numbered from 1, with the point index first.
            double& moment = s.Sect_Input_MEI_Moment(i, j);
            if (!Read_Real(moment)) return false;
            if (s.b_Input_MEI_Nonlinear) {
                double& ei = s.Sect_Input_MEI_EI(i, j);
                if (!Read_Real(ei)) return false;
                // Checked because the next step divides by this value. It applies to the first
                // point as well, so even an origin with zero moment needs a stiffness other than 0
                // in this form of input.
                if (ei == 0) {
                    Stop_Input_Curve_Error(j, i, "the bending stiffness is 0, so the point has no curvature.");
                    return false;
                }
                // For example, a moment of 100 with an EI of 50000 gives a curvature of 0.002.
                s.Sect_Input_MEI_Curvature(i, j) = moment / ei;
            } else {
                double& phi = s.Sect_Input_MEI_Curvature(i, j);
                if (!Read_Real(phi)) return false;
                // The secant stiffness from the origin: a moment of 200 at a curvature of 0.004
                // gives 50000. The test keeps a zero curvature out of the division.
                if (phi != 0) {
                    s.Sect_Input_MEI_EI(i, j) = moment / phi;
                } else if (i == 1) {
                    // The origin of the curve: its stiffness is taken from point 2 by the echo.
                    s.Sect_Input_MEI_EI(i, j) = 0;
                } else {
                    Stop_Input_Curve_Error(j, i, "the curvature is 0 at a point after the first, so the point has no bending stiffness.");
                    return false;
                }
            }
        }
        if (n == 1 && s.Sect_Input_MEI_Moment(1, j) == 0) {
            Stop_Input_Curve_Error(j, 0, "the curve has a single point at zero moment; it needs at least two.");
            return false;
        }
        // Runs once the whole curve is stored, because it compares neighbouring points and needs
        // the derived value of each one.
        if (!Check_Input_Curve_Shape(s, j)) return false;
    }
    return true;
}

// The sub-blocks of the concrete types, in their order.
bool Read_Concrete_Section_Blocks(bool with_rebar, bool with_strands, bool with_confinement) {
    // The sub-block readers return nothing and report failure through i_Error_Code, so it is
    // tested after each one. Going on after an error would make the next reader start on the wrong
    // line.
    Read_Concrete_Data();
    if (i_Error_Code > 0) return false;
    if (with_rebar) {
        Read_Rebar_Data();
        if (i_Error_Code > 0) return false;
    }
    if (with_strands) {
        Read_Strand_Data();
        if (i_Error_Code > 0) return false;
    }
    if (with_confinement) {
        Read_Confinement_Data();
        if (i_Error_Code > 0) return false;
    }
    Read_ElastoPlastic_Option();
    if (i_Error_Code > 0) return false;
    Read_Softening_Option();
    return i_Error_Code <= 0;
}

// Section k owns two points, 2k-1 at its top and 2k at its bottom, so section 3 owns points 5 and
// 6. Both get the same values, which suits a section that does not change along its length.
void Set_Prop_Points(int k, double width, double inertia, double modulus, double area) {
    Prop_Point_Diameter(2 * k - 1) = Prop_Point_Diameter(2 * k) = width;
    Prop_Point_Inertia(2 * k - 1) = Prop_Point_Inertia(2 * k) = inertia;
    Prop_Point_Modulus(2 * k - 1) = Prop_Point_Modulus(2 * k) = modulus;
    Prop_Point_Area(2 * k - 1) = Prop_Point_Area(2 * k) = area;
}

// The property points of an elastic or elastic-plastic section rewritten by
// shape once the elastic reader has written them.
void Rewrite_Elastic_Prop_Points(const Pile_Section_Record& s, int k) {
    // Only the widths and the bottom area are rewritten below. The top area, the inertias and the
    // moduli stay as they are, so this has to run after the elastic reader and not before it.
    const int top = 2 * k - 1, bot = 2 * k;
    switch (s.i_Elastic_Shape) {
        case 4:
        case 7:
            Prop_Point_Diameter(top) = Prop_Point_Diameter(bot) = s.Sect_Top_Width;
            Prop_Point_Area(bot) = s.Sect_Top_Area;
            break;
        case 5:
        case 8:
            Prop_Point_Diameter(top) = Prop_Point_Diameter(bot) = s.Sect_Wall_Thickness;
            Prop_Point_Area(bot) = s.Sect_Top_Area;
            break;
        // Shape 6 has one width for both points but keeps its own bottom area, unlike shapes 4, 5,
        // 7 and 8, which repeat the top area at the bottom.
        case 6:
            Prop_Point_Diameter(top) = Prop_Point_Diameter(bot) = s.Sect_Diameter;
            Prop_Point_Area(bot) = s.Sect_Bottom_Area;
            break;
        default:  // 1, 2, 3 and 9: top and bottom widths and areas
            // The general shape takes its bottom area at the bottom point for
            // type 11 as for type 12: the bottom area the input gives is not
            // replaced by the top one.
            Prop_Point_Diameter(top) = s.Sect_Top_Width;
            Prop_Point_Diameter(bot) = s.Sect_Bottom_Width;
            Prop_Point_Area(bot) = s.Sect_Bottom_Area;
            break;
    }
}

// Reads the lines of the current section after its type code; false after an error.
bool Read_Section_Body(Pile_Section_Record& s) {
    // The code is already normalized by Read_Sections: an input of -13 arrives as 13, and the
    // difference is carried by the b_Input_MEI flags.
    const int type = s.i_Section_Type;
    // Read without the mm conversion of Read_Length, since this is a length along the pile and not
    // a cross-section dimension. The value is added to PileLength as entered.
    if (!Read_Real(s.Sect_Length)) return false;
    // The elastic type has no such line at this place, and reading one would shift the lines that
    // follow. For the other types a value of 0 or less counts as not given.
    if (type != Type_Elastic) {
        if (!Read_Real(s.Sect_Top_Shear_Capacity)) return false;
        s.b_Shear_Capacity_Given = s.Sect_Top_Shear_Capacity > 0;
    }

    // Each case reads its lines in the order of the input format, so the order of the calls in a
    // condition matters: || stops at the first read that fails.
    switch (type) {
        case Type_Rectangular_Concrete:
            // Depth comes before width here, the reverse of the H sections below.
            if (!Read_Length(s.Sect_Depth) || !Read_Length(s.Sect_Width)) return false;
            // The width doubles as the diameter because the default case of
            // Write_Section_Prop_Points takes the point width of the concrete types from
            // Sect_Diameter.
            s.Sect_Diameter = s.Sect_Width;
            if (!Read_Concrete_Section_Blocks(true, false, true)) return false;
            break;
        case Type_Drilled_Shaft:
            if (!Read_Length(s.Sect_Diameter)) return false;
            if (!Read_Concrete_Section_Blocks(true, false, true)) return false;
            break;
        case Type_Drilled_Shaft_Cased:
        case Type_Drilled_Shaft_Cased_Core:
            if (!Read_Length(s.Sect_Diameter) || !Read_Length(s.Sect_Casing_Wall_Thickness) ||
                !Read_Real(s.Sect_Steel_Yield_Stress) || !Read_Real(s.Sect_Steel_Elastic_Modulus))
                return false;
            // The core lines stand between the casing lines and the concrete block, so they must
            // be read at this point. The plain cased shaft goes straight on to the concrete.
            if (type == Type_Drilled_Shaft_Cased_Core && !Read_Core_Data(s)) return false;
            if (!Read_Concrete_Section_Blocks(true, false, false)) return false;
            break;
        case Type_Steel_Pipe:
            if (!Read_Length(s.Sect_Diameter) || !Read_Length(s.Sect_Casing_Wall_Thickness) ||
                !Read_Real(s.Sect_Steel_Yield_Stress) || !Read_Real(s.Sect_Steel_Elastic_Modulus))
                return false;
            Read_ElastoPlastic_Option();
            if (i_Error_Code > 0) return false;
            break;
        case Type_Prestressed_Circular:
        case Type_Prestressed_Octagonal:
            if (!Read_Length(s.Sect_Diameter)) return false;
            // The prestressed types read a strand block in place of the rebar block, and they have
            // no confinement block.
            if (!Read_Concrete_Section_Blocks(false, true, false)) return false;
            break;
        case Type_Prestressed_Circular_Hollow:
        case Type_Prestressed_Octagonal_Hollow:
            if (!Read_Length(s.Sect_Diameter) || !Read_Length(s.Sect_Void_Diameter)) return false;
            if (!Read_Concrete_Section_Blocks(false, true, false)) return false;
            break;
        case Type_Prestressed_Square:
            if (!Read_Length(s.Sect_Diameter) || !Read_Length(s.Sect_Corner_Chamfer)) return false;
            if (!Read_Concrete_Section_Blocks(false, true, false)) return false;
            break;
        case Type_Prestressed_Square_Hollow:
            if (!Read_Length(s.Sect_Diameter) || !Read_Length(s.Sect_Void_Diameter) ||
                !Read_Length(s.Sect_Corner_Chamfer))
                return false;
            if (!Read_Concrete_Section_Blocks(false, true, false)) return false;
            break;
        case Type_Elastic:
            Read_Elastic_Section();
            if (i_Error_Code > 0) return false;
            break;
        case Type_Elastic_Plastic:
            // The top shear capacity has been read above the switch; this type adds a bottom value
            // before its own reader takes over.
            if (!Read_Real(s.Sect_Bottom_Shear_Capacity)) return false;
            Read_Elastic_Plastic_Section();
            if (i_Error_Code > 0) return false;
            break;
        case Type_Input_MEI:
            // The diameter is converted like other cross-section lengths, while the curves that
            // follow are stored in the units of the input. It supplies the width of the property
            // points.
            if (!Read_Length(s.Sect_Diameter)) return false;
            if (!Read_Input_MEI_Curves(s)) return false;
            break;
        case Type_Steel_H_Strong:
        case Type_Steel_H_Weak:
            if (!Read_Length(s.Sect_Width) || !Read_Length(s.Sect_Depth) || !Read_Length(s.Sect_Flange_Thickness) ||
                !Read_Length(s.Sect_Web_Thickness) || !Read_Real(s.Sect_Steel_Yield_Stress) ||
                !Read_Real(s.Sect_Steel_Elastic_Modulus))
                return false;
            Read_ElastoPlastic_Option();
            if (i_Error_Code > 0) return false;
            break;
        case Type_AISC_Strong:
        case Type_AISC_Weak: {
            double width = 0;
            if (!Read_AISC_Shape(s, width)) return false;
            Read_ElastoPlastic_Option();
            if (i_Error_Code > 0) return false;
            break;
        }
        // Type_Micropile has no case because Read_Sections refuses it before calling this
        // function.
        default:
            break;
    }
    return true;
}

// The property points of section k that depend on its type (the elastic
// types have had theirs written by their reader).
void Write_Section_Prop_Points(const Pile_Section_Record& s, int k) {
    const double pi = rd_Pi;
    switch (s.i_Section_Type) {
        case Type_Steel_Pipe: {
            // Properties of a ring, found as the outer circle minus the inner one. With d = 0.6
            // and a wall of 0.01, di is 0.58, the area is about 0.01854 and the inertia about
            // 0.000807.
            const double d = s.Sect_Diameter, di = d - 2.0 * s.Sect_Casing_Wall_Thickness;
            Set_Prop_Points(k, d, pi / 64.0 * (d * d * d * d - di * di * di * di), s.Sect_Steel_Elastic_Modulus,
                            pi / 4.0 * (d * d - di * di));
            break;
        }
        case Type_Steel_H_Strong:
        case Type_Steel_H_Weak: {
            const double b = s.Sect_Width, d = s.Sect_Depth, tf = s.Sect_Flange_Thickness, tw = s.Sect_Web_Thickness;
            // Clear height of the web between the flanges.
            const double h = d - 2.0 * tf;
            // The strong axis takes the full b by d rectangle and subtracts the open space beside
            // the web; the weak axis adds two flanges and the web. With b = d = 12 and tf = tw =
            // 0.5, h is 11, the strong inertia is about 452.5 and the weak one about 144.1.
            const double inertia = s.i_Section_Type == Type_Steel_H_Strong
                                       ? b * d * d * d / 12.0 - (b - tw) * h * h * h / 12.0
                                       : 2.0 * tf * b * b * b / 12.0 + h * tw * tw * tw / 12.0;
            // The flange width serves as the point width for both bending axes. For the dimensions
            // above the area is 12 + 5.5 = 17.5.
            Set_Prop_Points(k, b, inertia, s.Sect_Steel_Elastic_Modulus, 2.0 * b * tf + tw * h);
            break;
        }
        case Type_AISC_Strong:
        case Type_AISC_Weak:
            Set_Prop_Points(k, s.b_AISC_Pipe ? s.Sect_Diameter : s.Sect_Width, s.Sect_Top_Inertia,
                            s.Sect_Steel_Elastic_Modulus, s.Sect_Top_Area);
            break;
        case Type_Elastic:
        case Type_Elastic_Plastic:
            Rewrite_Elastic_Prop_Points(s, k);
            break;
        default:  // the concrete types and the input-curve sections: the width only
            // Inertia, modulus and area are not written for these types, so their entries at the
            // two points must not be taken as results of this section.
            Prop_Point_Diameter(2 * k - 1) = Prop_Point_Diameter(2 * k) = s.Sect_Diameter;
            break;
    }
}

}  // namespace

// Reads the section count, then for each section its number, type and body, and adds its length to
// the running depth. After an error it returns at once: i_Cur_Section stays on the failing
// section, and PileLength covers only the sections completed before it.
void Read_Sections() {
    int n = 0;
    if (!Read_Int(n)) return;
    if (n > Max_Sections) {
        Stop_Too_Many_Sections(n);
        return;
    }
    i_Number_of_Sections = n;
    // PileLength is the running sum of the loop below, so it has to start from 0 on each call.
    PileLength = 0;
    Prop_Point_Depth(1) = 0;
    i_Num_Prop_Points = n > 0 ? 2 * n : 0;  // a count of 0 or less has no property points (and is not doubled)
    i_Cur_Section = 1;
    if (n <= 0) return;

    for (int k = 1; k <= n; ++k) {
        // Set before anything of the section is read, because the sub-block readers, the progress
        // lines and the error messages find the section through this index.
        i_Cur_Section = k;
        Pile_Section_Record& s = Pile_Section(k);
        Write_Progress("Reading section properties for Section ");

        int number = 0;
        if (!Read_Int(number)) return;
        // Sections must be numbered 1, 2, 3 and so on in the order of the input; a gap, a repeat
        // or a swap stops the run.
        if (number != k) {
            Stop_Section_Out_Of_Order(k, number);
            return;
        }

        int type = 0;
        if (!Read_Int(type)) return;
        // Must come before the curve flags are set below and before the body is read, or it would
        // wipe what they have just stored.
        Reset_Section_Flags_And_Counts(s);
        // The sign of the code selects the form of the curves: -13 reads moment against curvature,
        // 13 reads moment against EI. The sign is dropped here, before the range test, which would
        // refuse a negative code.
        if (type == -Type_Input_MEI) {
            s.b_Input_MEI = true;
            s.b_Input_MEI_Bilinear = true;
            s.b_Input_MEI_Nonlinear = false;
            type = Type_Input_MEI;
        } else if (type == Type_Input_MEI) {
            s.b_Input_MEI = true;
            s.b_Input_MEI_Nonlinear = true;
            s.b_Input_MEI_Bilinear = false;
        }
        if (type < Type_Rectangular_Concrete || type > Type_AISC_Weak) {
            Stop_Unknown_Section_Type(type);
            return;
        }
        if (type == Type_Micropile) {
            Stop_Micropile_Section();
            return;
        }
        // Stored before the body is read, because Read_Section_Body takes the type from the
        // record.
        s.i_Section_Type = type;

        if (!Read_Section_Body(s)) return;

        // The bottom of one section is the top of the next. Lengths of 10 and 15 put points 1 and
        // 2 at 0 and 10, and points 3 and 4 at 10 and 25, so two points share the depth of 10 and
        // can hold different properties on either side of it.
        const double top = PileLength;
        PileLength += s.Sect_Length;
        Prop_Point_Depth(2 * k - 1) = top;
        Prop_Point_Depth(2 * k) = PileLength;
        s.Sect_Top_Depth = top;
        s.Sect_Bottom_Depth = PileLength;
        // Called after the body, since it works from the converted dimensions and, for the elastic
        // types, corrects points that their reader has already written.
        Write_Section_Prop_Points(s, k);
    }
    // After a complete read the index stands one past the last section, so Current_Section() no
    // longer refers to a section read here.
    i_Cur_Section = n + 1;
}

}  // namespace zolva
