// Echo of the pile sections: the pile totals, the table of pile diameters the
// p-y curves use, one block per section naming its type with the dimensions
// and capacities given for it, and the check that no pile diameter is zero
// or negative (input error 27). Elastic and elastic-plastic sections print
// their shape and properties; sections given by input curves complete their
// curves through Echo_Input_MEI_Curves.

#include <string_view>

#include "common/errors.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "report/report.h"

namespace zolva {

// Prints the pile-section part of the report and then judges the pile diameters.
// Echo_Pile_Sections writes the totals and the diameter table, then walks the sections with the
// global index i_Cur_Section and picks a block by section type. Echo_Elastic_Section and
// Echo_Input_MEI_Curves take no arguments, so that index must be set, and the type heading
// written, before they are called. The sliced types get their section number, record and unit
// words passed in. The local helpers write to the shared Report_Stream, where the order of the
// calls is the layout of the page. The diameter check comes last, so the tables are already in the
// report when it stops the run.
void Echo_Elastic_Section();

namespace {

// Column where the "= " of a value line starts. The totals, the value lines, the text lines and
// the field lines tab to it, which keeps the equals signs in one column.
constexpr int Value_Column = 56;
// Upper bound for both the diameter table and the diameter check, so neither reads past the
// property-point table when the count is too large.
constexpr int Max_Prop_Points = 40;

// A unit word joined from trimmed labels (at most 24 characters).
struct Unit_Word {
    // Not terminated and not cleared: just the first n characters hold text, and view() hands out
    // no more than those.
    char s[24];
    int n = 0;
    // Appends and returns the object, so pieces can be chained. Characters past the 24th are
    // dropped without notice: "sq. " followed by a label "in" gives "sq. in" with n = 6, while a
    // longer join would end at n = 24.
    Unit_Word& add(std::string_view t) {
        for (char c : t)
            if (n < int(sizeof s)) s[n++] = c;
        return *this;
    }
    // The view points into this object, so the Unit_Word must outlive it. The callers keep their
    // Section_Units in a local variable for the whole block they print.
    std::string_view view() const { return std::string_view(s, std::size_t(n)); }
};

// The unit words of the section echo, built from the run's unit labels.
struct Section_Units {
    // These are the words for input values as they are printed. No conversion goes with them, so a
    // value must already be in the unit its word names.
    Unit_Word pile_length, dimension, force, area, inertia, stress, moment, stiffness, modulus_per_area;
};

// The labels are trimmed before they are joined, since padding inside a label would otherwise end
// up in the middle of a compound unit. The result is returned by value and owns its characters;
// nothing in it refers back to the labels.
Section_Units Make_Section_Units() {
    Section_Units u;
    const std::string_view length = Unit_Label_Length.trimmed();
    const std::string_view force = Unit_Label_Force.trimmed();
    u.pile_length.add(Unit_Label_Length_Large.trimmed());
    u.dimension.add(length);
    u.force.add(force);
    u.area.add("sq. ").add(length);
    u.inertia.add(length).add("^4");
    u.stress.add(Unit_Label_Stress.trimmed());
    u.moment.add(Unit_Label_Moment_Short.trimmed());
    // Bending stiffness is force times length squared, joined with the dash label. With labels
    // "lb", "-" and "in" the word becomes "lb-in^2". The next word uses the slash label for force
    // per length squared, so the two must not be swapped.
    u.stiffness.add(force).add(Unit_Label_Dash.trimmed()).add(length).add("^2");
    u.modulus_per_area.add(force).add(Unit_Label_Slash.trimmed()).add(length).add("^2");
    return u;
}

// "   label", "= " at column 56, the value in 12 columns, a blank and the unit.
void Write_Value_Line(std::string_view label, double value, std::string_view unit) {
    // The indent is written here, so labels are passed without leading blanks. The unit is passed
    // bare as well, because the blank before it comes with the line ending.
    Out_A(Report_Stream, "   ");
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, Value_Column);
    Out_A(Report_Stream, "= ");
    Write_Real_Auto(value, 12);
    Write_Units_End_Line(unit);
}

// "   label" and, at column 56, the given text (which carries its own "=").
void Write_Text_Value_Line(std::string_view label, std::string_view text) {
    Out_A(Report_Stream, "   ");
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, Value_Column);
    Out_A(Report_Stream, text);
    Out_End(Report_Stream);
}

// "   label", "= " at column 56 and a text field of the input: the whole
// 256-character field, trailing blanks included, in either report form.
// Characters never written (NUL) print as blanks.
void Write_Field_Line(std::string_view label, const FString<256>& field) {
    // Same size as the field type in the parameter list. The copy loop has no bound of its own, so
    // the two sizes must be changed together.
    char text[256];
    const std::string_view v = field.view();
    std::size_t n = 0;
    // Replaces NUL characters one for one, so the printed field keeps its full length and no NUL
    // reaches the report.
    for (char c : v) text[n++] = c == '\0' ? ' ' : c;
    Out_A(Report_Stream, "   ");
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, Value_Column);
    Out_A(Report_Stream, "= ");
    Out_A(Report_Stream, std::string_view(text, n));
    Out_End(Report_Stream);
}

// "   Section k" and the type text.
void Write_Type_Heading(int k, std::string_view text) {
    // The text follows the number directly and so must begin with its own blank: k = 2 with " is a
    // steel pipe pile" reads "Section 2 is a steel pipe pile".
    Out_A(Report_Stream, "   Section ");
    Out_I(Report_Stream, k, 0);
    Out_A(Report_Stream, text);
    Out_End(Report_Stream);
}

// The shear capacity line: the given capacity, or 0 when none was given.
void Write_Shear_Line(const Pile_Section_Record& s, const Section_Units& u) {
    // Testing for greater than zero sends a negative capacity, and one that is not a number, to
    // the printed 0 as well.
    Write_Value_Line("Shear capacity of section", s.Sect_Top_Shear_Capacity > 0.0 ? s.Sect_Top_Shear_Capacity : 0.0,
                     u.force.view());
}

void Write_Length_Line(const Pile_Section_Record& s, const Section_Units& u) {
    Write_Value_Line("Length of section", s.Sect_Length, u.pile_length.view());
}

// The lines of a section of a sliced type (0-10, 14-18): a heading naming
// the type, the length, the dimensions that fix its width and the shear line.
void Write_Sliced_Section_Block(int k, const Pile_Section_Record& s, const Section_Units& u) {
    const std::string_view dim = u.dimension.view();
    // An AISC section of this family is described by its diameter; the others are described by
    // flange width or depth. The same test chooses the heading and the dimension line below, so
    // both must use this flag.
    const bool aisc_pipe = s.i_AISC_Family == 12;
    // A case that ends in break falls through to the shear line after the switch. A case that ends
    // in return has written its own shear line or is meant to have none, so changing one into the
    // other adds or removes a line of the report.
    switch (s.i_Section_Type) {
    case Type_Rectangular_Concrete:
        Write_Type_Heading(k, " is a rectangular concrete pile");
        Write_Length_Line(s, u);
        break;
    case Type_Drilled_Shaft:
        Write_Type_Heading(k, " is a round drilled shaft, bored pile, or CIDH pile");
        Write_Length_Line(s, u);
        Write_Value_Line("Shaft Diameter", s.Sect_Diameter, dim);
        break;
    case Type_Drilled_Shaft_Cased:
        Write_Type_Heading(k, " is a drilled shaft with permanent casing");
        Write_Length_Line(s, u);
        Write_Value_Line("Casing outside diameter", s.Sect_Diameter, dim);
        break;
    case Type_Drilled_Shaft_Cased_Core:
        // Core types 1 and 2 share one heading, as do 3 and 4. A core type outside 0 to 4 gets no
        // heading, but the lines below are still written.
        if (s.i_Core_Type == 0)
            Write_Type_Heading(k, " is a drilled shaft with casing and pipe core");
        else if (s.i_Core_Type == 1 || s.i_Core_Type == 2)
            Write_Type_Heading(k, " is a drilled shaft with casing and H section core/insert");
        else if (s.i_Core_Type == 3 || s.i_Core_Type == 4)
            Write_Type_Heading(k, " is a drilled shaft with casing and AISC section core/insert");
        Write_Length_Line(s, u);
        Write_Value_Line("Section Diameter", s.Sect_Diameter, dim);
        // Written here and not after the switch, because the AISC names of the core must follow
        // the shear line. The return below prevents a second shear line.
        Write_Shear_Line(s, u);
        if (s.i_Core_Type == 3 || s.i_Core_Type == 4) {
            Write_Field_Line("Core/Insert AISC Section Type", s.AISC_Section_Type);
            Write_Field_Line("Core/Insert AISC Section Name", s.AISC_Section_Name);
        }
        return;
    case Type_Steel_Pipe:
        Write_Type_Heading(k, " is a steel pipe pile");
        Write_Length_Line(s, u);
        Write_Value_Line("Pile diameter", s.Sect_Diameter, dim);
        break;
    case Type_Prestressed_Circular:
        Write_Type_Heading(k, " is a round prestressed concrete pile");
        Write_Length_Line(s, u);
        Write_Value_Line("Pile Diameter", s.Sect_Diameter, dim);
        break;
    case Type_Prestressed_Circular_Hollow:
        Write_Type_Heading(k, " is a circular prestressed concrete pile with void");
        Write_Length_Line(s, u);
        Write_Value_Line("Pile Diameter", s.Sect_Diameter, dim);
        Write_Value_Line("Void Diameter", s.Sect_Void_Diameter, dim);
        break;
    case Type_Prestressed_Square:
        Write_Type_Heading(k, " is a square prestressed concrete pile");
        Write_Length_Line(s, u);
        // Square and octagonal piles keep their width in the diameter field, so the label changes
        // with the shape while the field stays the same.
        Write_Value_Line("Pile Width", s.Sect_Diameter, dim);
        Write_Value_Line("Corner Chamfer", s.Sect_Corner_Chamfer, dim);
        break;
    case Type_Prestressed_Square_Hollow:
        Write_Type_Heading(k, " is a square prestressed concrete pile with void");
        Write_Length_Line(s, u);
        Write_Value_Line("Pile Width", s.Sect_Diameter, dim);
        Write_Value_Line("Void Diameter", s.Sect_Void_Diameter, dim);
        Write_Value_Line("Corner Chamfer", s.Sect_Corner_Chamfer, dim);
        break;
    case Type_Prestressed_Octagonal:
        Write_Type_Heading(k, " is an octagonal prestressed concrete pile");
        Write_Length_Line(s, u);
        Write_Value_Line("Pile Width", s.Sect_Diameter, dim);
        break;
    case Type_Prestressed_Octagonal_Hollow:
        Write_Type_Heading(k, " is an octagonal prestressed concrete pile with void");
        Write_Length_Line(s, u);
        Write_Value_Line("Pile Width", s.Sect_Diameter, dim);
        Write_Value_Line("Void Diameter", s.Sect_Void_Diameter, dim);
        break;
    case Type_Micropile:
        // A micropile names its type on a value line and has no shear line.
        Write_Text_Value_Line("Section type", "= Micropile");
        Write_Length_Line(s, u);
        Write_Value_Line("Section Width", s.Sect_Diameter, dim);
        return;
    case Type_Steel_H_Strong:
        Write_Type_Heading(k, " is a H strong axis steel pile");
        Write_Length_Line(s, u);
        // Strong-axis bending shows the width field and the weak-axis case below shows the depth
        // field, both under the same label.
        Write_Value_Line("Pile width", s.Sect_Width, dim);
        break;
    case Type_Steel_H_Weak:
        Write_Type_Heading(k, " is a H weak axis steel pile");
        Write_Length_Line(s, u);
        Write_Value_Line("Pile width", s.Sect_Depth, dim);
        break;
    case Type_AISC_Strong:
    case Type_AISC_Weak:
        // Strong-axis bending shows the flange width, weak-axis bending the
        // section depth; a pipe shows its diameter whatever the axis.
        if (aisc_pipe)
            Write_Type_Heading(k, " is a AISC pipe steel pile");
        else
            Write_Type_Heading(k, s.i_Section_Type == Type_AISC_Strong ? " is a AISC strong axis steel pile"
                                                                        : " is a AISC weak axis steel pile");
        Write_Length_Line(s, u);
        Write_Field_Line("AISC Section Type", s.AISC_Section_Type);
        Write_Field_Line("AISC Section Name", s.AISC_Section_Name);
        if (aisc_pipe)
            Write_Value_Line("Pile diameter", s.Sect_Diameter, dim);
        else
            Write_Value_Line("Pile width", s.i_Section_Type == Type_AISC_Strong ? s.Sect_Width : s.Sect_Depth, dim);
        break;
    default:
        return;  // a type code outside the table gets no block
    }
    Write_Shear_Line(s, u);
}

// The shape lines of an elastic (11) or elastic-plastic (12) section.
void Write_Shape_Line(bool plastic, int shape) {
    // Each text carries its own equals sign and padding, and the padding differs between the two
    // tables, so they cannot be merged without changing the report. Entry shape - 1 belongs to the
    // shape code: code 3 reads index 2, the circular pipe.
    static constexpr std::string_view Elastic_Text[9] = {
        "=     rectangular", "=   Circular Pile", "=   Circular Pipe", "= Strong H-Pile", "=   Weak H-Pile",
        "= Embedded Pole", "= Strong AISC Section Pile", "=   Weak AISC Section Pile", "=   General Section"};
    static constexpr std::string_view Plastic_Text[9] = {
        "=     rectangular", "=        Circular", "=   Circular Pipe", "=   Strong H-Pile", "=     Weak H-Pile",
        "=   Embedded Pole", "= Strong AISC Section Pile", "=   Weak AISC Section Pile", "=        General Section"};
    // Guards the table index. A shape outside 1 to 9 prints no line and the caller goes on.
    if (shape < 1 || shape > 9) return;
    // The lower-case "shape" is used for the elastic rectangular section alone; the other
    // combinations print the capital.
    const std::string_view label = (!plastic && shape == 1) ? "Cross-sectional shape" : "Cross-sectional Shape";
    Write_Text_Value_Line(label, plastic ? Plastic_Text[shape - 1] : Elastic_Text[shape - 1]);
}

// Input error 27: a pile diameter at a property point is zero or negative.
// The text goes to the report, then to the run-message file.
bool Check_Pile_Diameters(int points) {
    // One bad point is enough to fail the check, and the error text is written once however many
    // there are. With no points the loop does not run and the check passes.
    bool bad = false;
    for (int p = 1; p <= points; ++p)
        if (Prop_Point_Diameter(p) <= 0.0) bad = true;  // a value that is not a number passes
    if (!bad) return true;
    // Both streams get the identical text, and both are written before the stop below is called,
    // so the message is in place whatever the stop does with the run.
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_End(*s);
        Out_Line(*s, "**** Input Data Error No. 27 ****");
        Out_End(*s);
        Out_Line(*s, "Problem:  Zero values for one of the following values were entered for ");
        Out_Line(*s, "          one or more values of pile diameter.");
        Out_End(*s);
        Out_Line(*s, "Solution: NONE of these values may be zero. Correct the pile property ");
        Out_Line(*s, "          data in your input data.");
        Out_End(*s);
    }
    Stop_Input_Error(27);
    // Lets Echo_Pile_Sections leave before its closing blank lines if the stop call comes back.
    return false;
}

}  // namespace

// Block of an elastic or elastic-plastic section i_Cur_Section, after its
// heading line: the shape, its dimensions and properties, and for an
// elastic-plastic section the moment capacities, the bending stiffness and
// the shear capacities. The products E times I are printed, not stored.
void Echo_Elastic_Section() {
    // The section comes from the global loop index, not from an argument. An index outside the
    // table prints nothing.
    const int k = i_Cur_Section;
    if (k < 1 || k > Max_Sections) return;
    const Pile_Section_Record& s = Pile_Section(k);
    const Section_Units u = Make_Section_Units();
    const bool plastic = s.i_Section_Type == Type_Elastic_Plastic;
    const int shape = s.i_Elastic_Shape;
    const std::string_view dim = u.dimension.view();
    // The modulus belongs to the whole section and the inertia to one end, so a tapered section
    // gets two products: a modulus of 30000 with inertias 200 and 100 gives 6000000 at the top and
    // 3000000 at the bottom.
    const double ei_top = s.Sect_Elastic_Modulus * s.Sect_Top_Inertia;
    const double ei_bottom = s.Sect_Elastic_Modulus * s.Sect_Bottom_Inertia;

    // Comes before the switch so that the shape name heads the dimensions. It ignores unknown
    // shapes by itself, just as the default case does.
    Write_Shape_Line(plastic, shape);
    switch (shape) {
    case 1:
    case 2:
    case 3:
    case 9:
        Write_Length_Line(s, u);
        Write_Value_Line("Width of top of section", s.Sect_Top_Width, dim);
        Write_Value_Line("Width of bottom of section", s.Sect_Bottom_Width, dim);
        // The two wall-thickness fields have a double use: for a rectangle they hold the section
        // depth, for a pipe the wall thickness. Shapes 2 and 9 print neither.
        if (shape == 1) {
            Write_Value_Line("Top Section Depth", s.Sect_Wall_Thickness, dim);
            Write_Value_Line("Bottom Section Depth", s.Sect_Bottom_Wall_Thickness, dim);
        } else if (shape == 3) {
            Write_Value_Line("Wall Thickness at Top", s.Sect_Wall_Thickness, dim);
            Write_Value_Line("Wall Thickness at Bottom", s.Sect_Bottom_Wall_Thickness, dim);
        }
        Write_Value_Line("Top Area", s.Sect_Top_Area, u.area.view());
        Write_Value_Line("Bottom Area", s.Sect_Bottom_Area, u.area.view());
        Write_Value_Line("Moment of Inertia at Top", s.Sect_Top_Inertia, u.inertia.view());
        Write_Value_Line("Moment of Inertia at Bottom", s.Sect_Bottom_Inertia, u.inertia.view());
        Write_Value_Line("Elastic Modulus", s.Sect_Elastic_Modulus, u.stress.view());
        if (plastic) {
            Write_Value_Line("Plastic Moment Capacity at Top", s.Sect_Top_Plastic_Moment, u.moment.view());
            Write_Value_Line("Plastic Moment Capacity at Bottom", s.Sect_Bottom_Plastic_Moment, u.moment.view());
            Write_Value_Line("Top Elastic Bending Stiffness", ei_top, u.stiffness.view());
            Write_Value_Line("Bot Elastic Bending Stiffness", ei_bottom, u.stiffness.view());
        }
        break;
    case 4:
    case 5:
        Write_Length_Line(s, u);
        // H shapes have one set of dimensions. The flange width comes from the top width field and
        // the depth from the wall-thickness field; area and inertia are taken from the top values.
        Write_Value_Line("Flange Width", s.Sect_Top_Width, dim);
        Write_Value_Line("Section Depth", s.Sect_Wall_Thickness, dim);
        Write_Value_Line("Flange Thickness", s.Sect_Flange_Thickness, dim);
        Write_Value_Line("Web Thickness", s.Sect_Web_Thickness, dim);
        Write_Value_Line("Section Area", s.Sect_Top_Area, u.area.view());
        Write_Value_Line("Moment of Inertia", s.Sect_Top_Inertia, u.inertia.view());
        Write_Value_Line("Elastic Modulus", s.Sect_Elastic_Modulus, u.stress.view());
        if (plastic) {
            Write_Value_Line("Plastic Moment Capacity", s.Sect_Top_Plastic_Moment, u.moment.view());
            Write_Value_Line("Top Elastic Bending Stiffness", ei_top, u.stiffness.view());
            Write_Value_Line("Bot Elastic Bending Stiffness", ei_bottom, u.stiffness.view());
        }
        break;
    case 6:
        Write_Length_Line(s, u);
        // For an embedded pole the diameter field is the drilled hole, while the pole itself is
        // described by the top and bottom width fields.
        Write_Value_Line("Diameter of drilled hole", s.Sect_Diameter, dim);
        Write_Value_Line("Diameter of pole at top of section", s.Sect_Top_Width, dim);
        Write_Value_Line("Diameter of pole at bottom of section", s.Sect_Bottom_Width, dim);
        Write_Value_Line("Area of pole at top of section", s.Sect_Top_Area, u.area.view());
        Write_Value_Line("Area of pole area at bottom of section", s.Sect_Bottom_Area, u.area.view());
        Write_Value_Line("Moment of inertia of pole at top of section", s.Sect_Top_Inertia, u.inertia.view());
        Write_Value_Line("Moment of inertia of pole at bottom of section", s.Sect_Bottom_Inertia, u.inertia.view());
        // The same modulus is labelled with the stress unit for an elastic-plastic section and
        // with force per length squared for an elastic one.
        Write_Value_Line("Elastic modulus of pole", s.Sect_Elastic_Modulus,
                         plastic ? u.stress.view() : u.modulus_per_area.view());
        // Here the stiffness is printed for elastic sections too; the other shapes print it just
        // for elastic-plastic ones.
        Write_Value_Line("Computed EI at top of section", ei_top, u.stiffness.view());
        Write_Value_Line("Computed EI at bottom of section", ei_bottom, u.stiffness.view());
        if (plastic) {
            Write_Value_Line("Plastic moment capacity at top of section", s.Sect_Top_Plastic_Moment, u.moment.view());
            Write_Value_Line("Plastic moment capacity at bottom of section", s.Sect_Bottom_Plastic_Moment,
                             u.moment.view());
        }
        break;
    case 7:
    case 8:
        Write_Length_Line(s, u);
        Write_Field_Line("AISC Section Type", s.AISC_Section_Type);
        Write_Field_Line("AISC Section Name", s.AISC_Section_Name);
        // The pipe family has a wall thickness and no flange or web, so the wall-thickness field
        // is printed as such. In the other branch that same field is the section depth.
        if (s.i_AISC_Family == 12) {
            Write_Value_Line("Width of section", s.Sect_Top_Width, dim);
            Write_Value_Line("Wall Thickness", s.Sect_Wall_Thickness, dim);
        } else {
            Write_Value_Line("Flange Width", s.Sect_Top_Width, dim);
            Write_Value_Line("Section Depth", s.Sect_Wall_Thickness, dim);
            Write_Value_Line("Flange Thickness", s.Sect_Flange_Thickness, dim);
            Write_Value_Line("Web Thickness", s.Sect_Web_Thickness, dim);
        }
        Write_Value_Line("Section Area", s.Sect_Top_Area, u.area.view());
        Write_Value_Line("Moment of Inertia", s.Sect_Top_Inertia, u.inertia.view());
        Write_Value_Line("Elastic Modulus", s.Sect_Elastic_Modulus, u.stress.view());
        if (plastic) {
            Write_Value_Line("Plastic Moment Capacity", s.Sect_Top_Plastic_Moment, u.moment.view());
            Write_Value_Line("Elastic Bending Stiffness", ei_top, u.stiffness.view());
        }
        break;
    default:
        break;  // an unknown shape prints no lines of its own
    }
    // Stands after the switch, so an elastic-plastic section of unknown shape still gets its shear
    // lines.
    if (plastic) {
        // The top capacity decides for both lines: unless it is above zero, both print 0.
        const bool given = s.Sect_Top_Shear_Capacity > 0.0;
        Write_Value_Line("Shear Capacity at top of section", given ? s.Sect_Top_Shear_Capacity : 0.0, u.force.view());
        Write_Value_Line("Shear Capacity at bottom of section", given ? s.Sect_Bottom_Shear_Capacity : 0.0,
                         u.force.view());
    }
}

void Echo_Pile_Sections() {
    Output_Stream& r = Report_Stream;
    const Section_Units u = Make_Section_Units();
    Write_Section_Title("Pile Structural Properties and Geometry");

    Out_A(r, "Number of pile sections defined ");
    Out_T(r, Value_Column);
    Out_A(r, "= ");
    Out_I(r, i_Number_of_Sections, 12);
    Out_End(r);
    Out_A(r, "Total length of pile ");
    Out_T(r, Value_Column);
    Out_A(r, "= ");
    Out_F(r, PileLength, 12, 3);
    Out_A(r, " ");
    Out_A(r, u.pile_length.view());
    Out_End(r);
    Out_A(r, "Depth of ground surface below top of pile");
    Out_T(r, Value_Column);
    Out_A(r, "= ");
    Out_F(r, rd_Ground_Surface_Depth, 12, 4);
    Out_A(r, " ");
    Out_A(r, u.pile_length.view());
    Out_End(r);
    Out_End(r);

    Out_A(r, "Pile diameters used for p-y curve computations are defined using ");
    // Prints the count as read, not the limited one used for the table: a count of 44 is named
    // here while 40 rows follow.
    Out_I(r, i_Num_Prop_Points, 0);
    Out_A(r, " points.");
    Out_End(r);
    Out_End(r);
    Out_Line(r, "p-y curves are computed using pile diameter values interpolated with depth over ");
    Out_Line(r, "the length of the pile. A summary of values of pile diameter vs. depth follows.");
    Out_End(r);

    Out_Line(r, "            Depth Below           Pile    ");
    Out_Line(r, "Point        Pile Head          Diameter  ");
    // Unit codes other than 1 and 2 get no unit row, so the rule follows the two title rows
    // directly.
    if (iunits == 1) Out_Line(r, " No.            feet             inches   ");
    if (iunits == 2) Out_Line(r, "               meters         millimeters ");
    Out_Line(r, "-----      -------------     -------------");
    // The property-point table holds two points for each of at most 20
    // sections; a count past it is refused after the echo (input error 17).
    const int points = i_Num_Prop_Points > Max_Prop_Points ? Max_Prop_Points : i_Num_Prop_Points;
    for (int p = 1; p <= points; ++p) {
        // Declared inside the loop, so each row starts from width 3 whatever the call does with
        // the variable.
        int width = 3;
        Write_Integer_Width(p, width);
        Out_X(r, 8);
        Out_F(r, Prop_Point_Depth(p), 10, 3);
        Out_X(r, 5);
        // With unit code 2 the depths are headed in meters but the diameters in millimeters, so a
        // stored 0.6 prints as 600.00. The stored value is left as it is; otherwise the number is
        // printed unscaled with four decimals.
        if (iunits == 2)
            Out_F(r, Prop_Point_Diameter(p) * 1000.0, 13, 2);
        else
            Out_F(r, Prop_Point_Diameter(p), 13, 4);
        Out_End(r);
    }

    Out_End(r);
    Out_End(r);
    Out_Line(r, "Input Structural Properties for Pile Sections:");
    Out_Line(r, "----------------------------------------------");

    // The section count was checked against its table before the echo.
    const int sections = i_Number_of_Sections > Max_Sections ? Max_Sections : i_Number_of_Sections;
    // The global itself must be the loop variable because the routines called below read it. After
    // the loop it stands one past the last section echoed.
    for (i_Cur_Section = 1; i_Cur_Section <= sections; ++i_Cur_Section) {
        // A local copy of the section number for the headings and for the block that takes it as
        // an argument.
        const int k = i_Cur_Section;
        const Pile_Section_Record& s = Pile_Section(k);
        Out_End(r);
        Out_A(r, "Pile Section No. ");
        Out_I(r, k, 0);
        Out_A(r, ":");
        Out_End(r);
        Out_End(r);
        switch (s.i_Section_Type) {
        case Type_Elastic:
            Write_Type_Heading(k, " is an elastic pile");
            Echo_Elastic_Section();
            break;
        case Type_Elastic_Plastic:
            Write_Type_Heading(k, " is an elastic pile with a specified moment capacity");
            Echo_Elastic_Section();
            break;
        case Type_Input_MEI:
            // Also completes the section's curves, which the section analysis reads.
            Write_Type_Heading(k, " is a pile with user-defined nonlinear bending properties");
            Echo_Input_MEI_Curves();
            break;
        default:
            // Takes the sliced types and unknown codes alike. An unknown code leaves just its
            // "Pile Section No." line, since the block returns without writing.
            Write_Sliced_Section_Block(k, s, u);
            break;
        }
    }

    // Uses the limited count, so the points checked are exactly the ones listed in the table
    // above.
    if (!Check_Pile_Diameters(points)) return;
    Out_End(r);
    Out_End(r);
    Out_End(r);
}

}  // namespace zolva
