// Elastic (type 11) and elastic-plastic (type 12) sections: an elastic
// modulus with the cross-section's width, area and moment of inertia, at the
// top and bottom of the section where the shape may taper, and for type 12
// the plastic moment capacity. Both readers write the section's pile
// property points, which Read_Sections then completes.
#include "input/read_sections.h"
#include "input/read_elastic_sections.h"

namespace zolva {

using namespace section_reading;

namespace {

constexpr int Shape_Rectangular = 1;
constexpr int Shape_Circular = 2;
constexpr int Shape_Pipe = 3;
constexpr int Shape_H_Strong = 4;
constexpr int Shape_H_Weak = 5;
constexpr int Shape_Embedded_Pole = 6;
constexpr int Shape_AISC_Strong = 7;
constexpr int Shape_AISC_Weak = 8;
constexpr int Shape_General = 9;

void Stop_Unknown_Elastic_Shape(int shape) {
    Write_Input_Data_Error_Heading(61);
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_A(*s, "Problem:  The elastic section shape code of pile section ");
        Out_I(*s, i_Cur_Section, 0);
        Out_A(*s, " is ");
        Out_I(*s, shape, 0);
        Out_A(*s, "; it must be one of the shapes 1 to 9.");
        Out_End(*s);
    }
    Stop_With_Solution(61, "Solution: Correct the shape code of the elastic section.");
}

// Modulus and, for type 12, the plastic moment(s): the lines ahead of the geometry.
bool Read_Modulus_And_Moments(Pile_Section_Record& s, bool plastic, bool top_and_bottom) {
    if (!Read_Real(s.Sect_Elastic_Modulus)) return false;
    if (!plastic) return true;
    if (!Read_Real(s.Sect_Top_Plastic_Moment)) return false;
    if (top_and_bottom) return Read_Real(s.Sect_Bottom_Plastic_Moment);
    // One capacity for the whole section: the bottom value is the top one, so that
    // a capacity taken along the section does not run to a value of another section.
    s.Sect_Bottom_Plastic_Moment = s.Sect_Top_Plastic_Moment;
    return true;
}

bool Read_Top_Bottom_Areas_Inertias(Pile_Section_Record& s) {
    if (!Read_Area(s.Sect_Top_Area) || !Read_Area(s.Sect_Bottom_Area)) return false;
    if (!Read_Real(s.Sect_Top_Inertia) || !Read_Real(s.Sect_Bottom_Inertia)) return false;
    s.Sect_Top_Inertia = SI_Inertia(s.Sect_Top_Inertia);
    s.Sect_Bottom_Inertia = SI_Inertia(s.Sect_Bottom_Inertia);
    return true;
}

bool Read_Top_Area_Inertia(Pile_Section_Record& s) {
    if (!Read_Area(s.Sect_Top_Area) || !Read_Real(s.Sect_Top_Inertia)) return false;
    s.Sect_Top_Inertia = SI_Inertia(s.Sect_Top_Inertia);
    // One cross-section for the whole length.
    s.Sect_Bottom_Wall_Thickness = s.Sect_Wall_Thickness;
    s.Sect_Bottom_Area = s.Sect_Top_Area;
    s.Sect_Bottom_Inertia = s.Sect_Top_Inertia;
    return true;
}

// The shape lines of the current section. Lengths entered in mm (SI) are kept in m,
// areas in m^2 and moments of inertia in m^4; the modulus and the moments as entered.
bool Read_Shape_Lines(Pile_Section_Record& s, bool plastic) {
    switch (s.i_Elastic_Shape) {
        case Shape_Rectangular:
        case Shape_Pipe:
            return Read_Modulus_And_Moments(s, plastic, true) && Read_Length(s.Sect_Top_Width) &&
                   Read_Length(s.Sect_Bottom_Width) && Read_Length(s.Sect_Wall_Thickness) &&
                   Read_Length(s.Sect_Bottom_Wall_Thickness) && Read_Top_Bottom_Areas_Inertias(s);
        case Shape_Circular:
        case Shape_General:
            return Read_Modulus_And_Moments(s, plastic, true) && Read_Length(s.Sect_Top_Width) &&
                   Read_Length(s.Sect_Bottom_Width) && Read_Top_Bottom_Areas_Inertias(s);
        case Shape_Embedded_Pole:
            return Read_Modulus_And_Moments(s, plastic, true) && Read_Length(s.Sect_Top_Width) &&
                   Read_Length(s.Sect_Bottom_Width) && Read_Top_Bottom_Areas_Inertias(s) &&
                   Read_Length(s.Sect_Diameter);
        case Shape_H_Strong:
        case Shape_H_Weak:
            return Read_Modulus_And_Moments(s, plastic, false) && Read_Length(s.Sect_Top_Width) &&
                   Read_Length(s.Sect_Wall_Thickness) && Read_Length(s.Sect_Flange_Thickness) &&
                   Read_Length(s.Sect_Web_Thickness) && Read_Top_Area_Inertia(s);
        case Shape_AISC_Strong:
        case Shape_AISC_Weak:
            if (!Read_Modulus_And_Moments(s, plastic, false) || !Read_Int(s.i_AISC_Family) ||
                !Read_Int(s.i_AISC_Shape) || !Read_Text(s.AISC_Section_Type) || !Read_Text(s.AISC_Section_Name))
                return false;
            if (!Read_Length(s.Sect_Top_Width) || !Read_Length(s.Sect_Wall_Thickness)) return false;
            if (s.i_AISC_Family != 12 &&
                (!Read_Length(s.Sect_Flange_Thickness) || !Read_Length(s.Sect_Web_Thickness)))
                return false;
            return Read_Top_Area_Inertia(s);
        default:
            return false;
    }
}

void Read_Elastic_Or_Plastic(bool plastic) {
    Pile_Section_Record& s = Current_Section();
    const int k = i_Cur_Section;
    Write_Progress(plastic ? "Reading elastic-plastic section properties for Section "
                           : "Reading elastic section properties for Section ");
    if (!Read_Int(s.i_Elastic_Shape)) return;
    if (s.i_Elastic_Shape < Shape_Rectangular || s.i_Elastic_Shape > Shape_General) {
        Stop_Unknown_Elastic_Shape(s.i_Elastic_Shape);
        return;
    }
    if (!Read_Shape_Lines(s, plastic)) return;
    if (plastic) s.b_Plastic_Moment_Given = s.Sect_Top_Plastic_Moment > 0;

    const int top = 2 * k - 1, bot = 2 * k;
    Prop_Point_Area(top) = s.Sect_Top_Area;
    Prop_Point_Area(bot) = s.Sect_Bottom_Area;
    Prop_Point_Inertia(top) = s.Sect_Top_Inertia;
    Prop_Point_Inertia(bot) = s.Sect_Bottom_Inertia;
    Prop_Point_Modulus(top) = Prop_Point_Modulus(bot) = s.Sect_Elastic_Modulus;
    if (s.i_Elastic_Shape == Shape_Embedded_Pole) {
        Prop_Point_Diameter(top) = Prop_Point_Diameter(bot) = s.Sect_Diameter;
        Prop_Point_Section_Depth(top) = s.Sect_Top_Width;
        Prop_Point_Section_Depth(bot) = s.Sect_Bottom_Width;
    } else {
        Prop_Point_Diameter(top) = s.Sect_Top_Width;
        Prop_Point_Diameter(bot) = s.Sect_Bottom_Width;
    }

    switch (s.i_Elastic_Shape) {
        case Shape_Rectangular:
        case Shape_Circular:
        case Shape_Pipe:
        case Shape_Embedded_Pole:
            s.b_Tapered = s.Sect_Top_Inertia != s.Sect_Bottom_Inertia;
            break;
        default:
            s.b_Tapered = false;
            break;
    }
}

}  // namespace

void Read_Elastic_Section() { Read_Elastic_Or_Plastic(false); }

void Read_Elastic_Plastic_Section() { Read_Elastic_Or_Plastic(true); }

}  // namespace zolva
