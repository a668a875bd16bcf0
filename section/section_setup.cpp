// Set-up of a sliced section by the section driver: the current-section work
// record filled from the section record (geometry, materials in ksi or kPa,
// bars, outline polygons, casing and core), the section's block of
// dimensions and properties in the report, and the layout, confinement,
// capacity, strand and rebar-position steps that follow it.
#include <cmath>
#include <string_view>

#include "common/model/measures.h"
#include "common/model/run_state.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "section/bar_layouts.h"
#include "section/section_capacities.h"
#include "section/section_setup.h"
#include "section/slice_model.h"

namespace zolva {

namespace {

// All the report lines below go to this one stream, so the order of the calls is the order of the
// text in the report.
Output_Stream& R = Report_Stream;

bool US_Section() { return i_Units_Section == i_USCS; }

// Number of bars that may be indexed, cut to 0..Max_Bars. The work record keeps the input count as
// it stands, so loops over the bar arrays must use this function and not i_Num_Bars_Cur.
int Bar_Count() { return i_Num_Bars_Cur < 0 ? 0 : (i_Num_Bars_Cur > Max_Bars ? Max_Bars : i_Num_Bars_Cur); }

// ---- Report lines ------------------------------------------------------------------------------

void Title(std::string_view text, int dashes) {
    // Closes the current line or leaves a blank one before the title. Of the two line ends after
    // the dashes, the first ends the dash row and the second leaves a blank line. The dash count
    // comes from the caller and does not follow the text, so a changed title needs its count
    // changed too.
    Out_End(R);
    Out_Line(R, text);
    for (int i = 0; i < dashes; ++i) Out_A(R, "-");
    Out_End(R);
    Out_End(R);
}

// Moves to column 56 before the equals sign so that values line up whatever the label length. A
// new label should end short of that column.
void Label_At_56(std::string_view label) {
    Out_A(R, label);
    Out_T(R, 56);
    Out_A(R, "= ");
}

void Value(std::string_view label, double v, std::string_view unit) {
    Label_At_56(label);
    Write_Real_Auto(v, 12);
    Write_Units_End_Line(unit);
}

// A value followed by a unit without a blank between them.
void Value_Tight(std::string_view label, double v, std::string_view unit) {
    Label_At_56(label);
    Write_Real_Auto(v, 12);
    Out_A(R, unit);
    Out_End(R);
}

// Stress lines: psi in US customary runs (the ksi work value times 1000), kPa in SI runs.
void Stress(std::string_view label, double work_value) {
    // The work record holds ksi in US customary runs while the report shows psi, so a stored 60
    // prints as 60000. SI values are in kPa in both places. Pass only work-record stresses here: a
    // value straight from the section record is already in psi and would be scaled twice.
    if (US_Section())
        Value(label, work_value * 1000.0, Unit_Label_Stress.view());
    else
        Value(label, work_value, Unit_Label_Sec_Stress.view());
}

void Percent(std::string_view label, double v) {
    Label_At_56(label);
    Out_F(R, v, 12, 2);
    Out_A(R, " percent");
    Out_End(R);
}

// US customary lengths are stored in inches and shown in feet, so 600 prints as 50 ft; SI lengths
// are in meters and print unchanged.
void Length_Line(const Pile_Section_Record& sec, int width) {
    Label_At_56("Length of Section");
    if (US_Section()) {
        Write_Real_Auto(sec.Sect_Length / 12.0, width);
        Out_A(R, " ft");
    } else {
        Write_Real_Auto(sec.Sect_Length, width);
        Out_A(R, " m");
    }
    Out_End(R);
}

void Bar_Count_Line() {
    Label_At_56("Number of Reinforcing Bars");
    int w = 12;
    Write_Integer_Width(i_Num_Bars_Cur, w);
    Out_A(R, i_Num_Bars_Cur == 1 ? " bar" : " bars");
    Out_End(R);
}

void Dimension_F10(std::string_view label, double v) {
    Label_At_56(label);
    Out_F(R, v, 10, 3);
    Out_X(R, 1);
    Out_A(R, Unit_Label_Length.trimmed());
    Out_End(R);
}

std::string_view Len() { return Unit_Label_Sec_Length.view(); }
std::string_view Area_Unit() { return Unit_Label_Sec_Area.view(); }
std::string_view Inertia_Unit() { return Unit_Label_Sec_Inertia.view(); }

// Adds the individual bar areas of the work record, so it is right for mixed bar sizes too, and
// gives 0 without bars. Fill_Work_Record must have run for this section.
double Sum_Bar_Areas() {
    double as = 0.0;
    for (int i = 1; i <= Bar_Count(); ++i) as += Bar_Area_Cur(i);
    return as;
}

void Rebar_Strength_Lines() {
    Stress("Yield Stress of Reinforcing Bars", rd_Rebar_Fy_Cur);
    Stress("Modulus of Elasticity of Reinforcing Bars", rd_Rebar_Es_Cur);
}

// The transverse steel of a confined section, then the confined-concrete
// parameters computed from it (with their own lines).
void Confinement_Lines(const Pile_Section_Record& sec) {
    Out_Line(R, "Confined Section");
    Out_Line(R, sec.i_Transverse_Type == 1 ? "Type: Spiral" : "Type: Hoop");
    Label_At_56("Number of Transverse Bars (per spacing)");
    int w = 12;
    Write_Integer_Width(sec.NumTransverseBars, w);
    Write_End_Of_Line();
    Value("Spacing of Transverse Bars", sec.Sect_Transverse_Bar_Spacing, Len());
    // This yield stress comes from the section record, not the work record, so in US customary
    // runs it is already in psi and is printed without the factor of 1000.
    Value("Yield Stress of Transverse Bars", sec.Sect_Transverse_Bar_Yield,
          US_Section() ? Unit_Label_Stress.view() : Unit_Label_Sec_Stress.view());
    Value("Total Area of Confinement Steel", sec.NumTransverseBars * sec.Sect_Transverse_Bar_Area, Area_Unit());
    // This is a calculation inside the report step: it sets the confined-concrete parameters as
    // well as printing them. Leaving out the report of a confined section would therefore leave
    // them unset, and the call has to stay ahead of the capacity steps in Set_Up_Sliced_Section.
    Compute_Confined_Concrete();
}

// Edge-to-edge spacing of the bars just laid out on a circle (before the cage offset).
void Bar_Spacing_Lines(const Pile_Section_Record& sec) {
    // Picks two bars of neighboring bundles, counting bars bundle by bundle. Single bars use 1 and
    // 2; pairs use 2 and 3, the last of the first bundle and the first of the second; bundles of
    // three use 2 and 4.
    int a = 1, b = 2;
    if (sec.NumBarsPerBundle == 2) a = 2, b = 3;
    if (sec.NumBarsPerBundle == 3) a = 2, b = 4;
    double s = 0.0;
    // Without a second bar or bundle there is nothing to measure and the spacing stays 0.
    if (b <= sec.NumBars && b <= Max_Bars) {
        const double dx = sec.Sect_Bar_X(a) - sec.Sect_Bar_X(b), dy = sec.Sect_Bar_Y(a) - sec.Sect_Bar_Y(b);
        // Center distance less one bar diameter, which is two radii of equal bars: centers 6 apart
        // with 1-inch bars leave 5. The record's coordinates lack the cage offset, but that shifts
        // both bars alike and does not change the distance.
        s = std::sqrt(dx * dx + dy * dy) - sec.Sect_Rebar_Bar_Diameter;
    }
    Value("Edge-to-Edge Bar Spacing", s, Len());
    Value("Maximum Concrete Aggregate Size", sec.Sect_Max_Aggregate_Size, Len());
    // The ratio is left out when no aggregate size is given, which also avoids dividing by zero.
    if (sec.Sect_Max_Aggregate_Size > 0.0) {
        Label_At_56("Ratio of Bar Spacing to Aggregate Size");
        Out_F(R, s / sec.Sect_Max_Aggregate_Size, 12, 2);
        Out_End(R);
    }
}

// ---- Work record -------------------------------------------------------------------------------

// The eight corners of an outline polygon.
void Set_Outline(const double (&xs)[8], const double (&ys)[8]) {
    // The outline arrays are indexed from 1 and the corner lists from 0. The corners must be given
    // in order around the polygon, as both callers do.
    for (int k = 1; k <= 8; ++k) {
        Outline_X(k) = xs[k - 1];
        Outline_Y(k) = ys[k - 1];
    }
    i_Num_Outline_Points = 8;
}

// Corners of a square of width w centered on the origin with c cut off along both edges of each
// corner. For w = 20 and c = 2, h is 10 and the first two corners are (8, -10) and (10, -8). The
// rest follow around the section, each side of the chamfer giving one corner.
void Chamfered_Square_Outline(double w, double c) {
    const double h = w / 2.0;
    const double xs[8] = {h - c, h, h, h - c, c - h, -h, -h, c - h};
    const double ys[8] = {-h, c - h, h - c, h, h, h - c, c - h, -h};
    Set_Outline(xs, ys);
}

void Octagon_Outline(double w) {
    // Half the side length as a fraction of the width across flats, which makes the eight sides
    // equal. For w = 24 the corners lie at 4.97 and 12: the flat side is 9.94 long, and the
    // sloping side, 7.03 each way, comes to 9.94 as well.
    const double f = 0.2071;
    const double xs[8] = {f * w, 0.5 * w, 0.5 * w, f * w, -f * w, -0.5 * w, -0.5 * w, -f * w};
    const double ys[8] = {-0.5 * w, -f * w, f * w, 0.5 * w, 0.5 * w, f * w, -f * w, -0.5 * w};
    Set_Outline(xs, ys);
}

// The work record is shared by the sections in turn, so a solid section must clear the core of the
// one before it. A zero core diameter is also what makes Compute_Core_Force return no force.
void No_Core() {
    i_Num_Cores = 0;
    Core_Diameter(1) = 0.0;
    Core_Wall_Thickness = 0.0;
    Core_X(1) = Core_Y(1) = 0.0;
}

// A void is entered as a core with a diameter but zero wall thickness, centered in the section.
void Void_Core(const Pile_Section_Record& sec) {
    i_Num_Cores = 1;
    Core_Diameter(1) = sec.Sect_Void_Diameter;
    Core_Wall_Thickness = 0.0;
    Core_X(1) = Core_Y(1) = 0.0;
}

// Fills the work record; false when the circle layout refused the bars.
bool Fill_Work_Record(Pile_Section_Record& sec) {
    const int type = sec.i_Section_Type;
    // Divisor from record stresses to work stresses: 4000 psi becomes 4 ksi in US customary runs,
    // while SI values stay in kPa.
    const double k = US_Section() ? 1000.0 : 1.0;
    const bool concrete = type <= Type_Drilled_Shaft_Cased_Core ||
                          (type >= Type_Prestressed_Circular && type <= Type_Prestressed_Octagonal_Hollow);
    const double d = sec.Sect_Diameter, t = sec.Sect_Casing_Wall_Thickness;
    // Reset for every section, because only the cased shaft with core sets it again below.
    b_Core_Filled_Cur = false;
    if (concrete) {
        i_Section_Material = i_Material_Concrete;
        i_Concrete_Law = i_Concrete_Law_2;
        rd_Aggregate_Size_Cur = sec.Sect_Max_Aggregate_Size;
        rd_fc_Cur = sec.Sect_Concrete_fc / k;
    } else {
        // Steel sections use the casing fields for their yield stress and modulus, H shapes
        // included. Both concrete laws are set to i_Concrete_Law_1, the value for which
        // Compute_Concrete_Force_Inside_Core returns no force.
        i_Section_Material = i_Material_Steel;
        i_Steel_Law = i_Steel_Law_Structural;
        i_Concrete_Law = i_Concrete_Law_1;
        i_Concrete_Law_Core = i_Concrete_Law_1;
        rd_Casing_Fy = sec.Sect_Steel_Yield_Stress / k;
        rd_Casing_Es = sec.Sect_Steel_Elastic_Modulus / k;
    }

    if (type <= Type_Drilled_Shaft_Cased_Core) {
        // Replaces the steel law for sections with reinforcing bars. The count below is stored as
        // given, and the copy loops use the clamped Bar_Count instead.
        i_Steel_Law = i_Steel_Law_Rebar;
        i_Num_Bars_Cur = sec.NumBars;
        i_Bars_Per_Bundle_Cur = sec.NumBarsPerBundle;
        i_Num_Bundles_Cur = sec.NumBundles;
        rd_Bar_Area_Single_Cur = sec.Sect_Rebar_Bar_Area;
        rd_Cover_Cur = sec.Sect_Concrete_Cover;
        rd_Rebar_Fy_Cur = sec.Sect_Rebar_Yield_Stress / k;
        rd_Rebar_Es_Cur = sec.Sect_Rebar_Elastic_Modulus / k;
        const int n = Bar_Count();
        // Laid-out bars all share the one size of the section, whereas bars entered one by one
        // bring their own diameter and area.
        const bool single_size = sec.b_Rebar_Circle || (type == Type_Rectangular_Concrete && sec.b_Rebar_Rectangular);
        for (int i = 1; i <= n; ++i) {
            Bar_Diameter_Cur(i) = single_size ? sec.Sect_Rebar_Bar_Diameter : sec.Sect_Bar_Diameter(i);
            Bar_Area_Cur(i) = single_size ? sec.Sect_Rebar_Bar_Area : sec.Sect_Bar_Area(i);
        }
        if (type != Type_Rectangular_Concrete && sec.b_Rebar_Circle && sec.NumBars >= 1) {
            // The circle is laid out inside the concrete, so a casing takes off its wall on both
            // sides: 48 outside with a 0.5 wall leaves 47. An uncased shaft uses its full
            // diameter.
            double diameter = type == Type_Drilled_Shaft ? d : d - 2.0 * t;
            int per = sec.NumBarsPerBundle;
            // Whole bundles only, by integer division: 24 bars in pairs give 12. The test keeps a
            // bundle size of zero from dividing by zero and passes on 0 bundles.
            int bundles = per != 0 ? sec.NumBars / per : 0;
            bool ok = false;
            Layout_Bars_In_Circle(sec.Sect_Bar_X, sec.Sect_Bar_Y, diameter, sec.Sect_Concrete_Cover,
                                  sec.Sect_Rebar_Bar_Diameter, bundles, per, ok);
            // A refused layout ends the filling before any geometry is set, so the work record is
            // then incomplete. The false return travels through Set_Up_Sliced_Section to the
            // driver, which builds no curves for the section.
            if (!ok) return false;
            for (int i = 1; i <= n; ++i) {
                Bar_X_Cur(i) = sec.Sect_Bar_X(i);
                // The cage offset goes into the work copy only. The record keeps the centered
                // positions, so the offset cannot pile up, and Bar_Spacing_Lines measures the
                // layout as it was made.
                Bar_Y_Cur(i) = sec.Sect_Bar_Y(i) + sec.Sect_Cage_Offset;
            }
        } else {
            for (int i = 1; i <= n; ++i) {
                Bar_X_Cur(i) = sec.Sect_Bar_X(i);
                Bar_Y_Cur(i) = sec.Sect_Bar_Y(i);
            }
        }
        if (type == Type_Rectangular_Concrete)
            for (int i = 1; i <= n; ++i) Bar_Diameter_Cur(i) = sec.Sect_Bar_Diameter(i);
    }

    switch (type) {
        case Type_Rectangular_Concrete:
            Cur_Depth(1) = sec.Sect_Depth;
            Cur_Width(1) = sec.Sect_Width;
            i_Concrete_Law_Core = i_Concrete_Law_1;
            // Clears the casing of an earlier section. The zero thickness is what makes
            // Compute_Casing_Force return zero.
            rd_Casing_Es = rd_Casing_Fy = rd_Casing_Thickness = 0.0;
            break;
        case Type_Drilled_Shaft:
            Cur_Depth(1) = d;
            i_Concrete_Law_Core = i_Concrete_Law_1;
            rd_Casing_Es = rd_Casing_Fy = rd_Casing_Thickness = 0.0;
            break;
        case Type_Drilled_Shaft_Cased:
        case Type_Drilled_Shaft_Cased_Core: {
            Cur_Depth(1) = d;
            rd_Casing_Thickness = t;
            rd_Casing_Fy = sec.Sect_Steel_Yield_Stress / k;
            rd_Casing_Es = sec.Sect_Steel_Elastic_Modulus / k;
            i_Concrete_Law_Core = i_Concrete_Law_1;
            // A casing without a core is complete here; the area and inertia below are stored only
            // for the type with a core. The report computes its own values for the plain cased
            // shaft.
            if (type == Type_Drilled_Shaft_Cased) break;
            const double di = d - 2.0 * t;
            // Ring formulas from the outer and inner diameter. For d = 48 and t = 0.5, di is 47
            // and the casing area is 74.6.
            rd_Casing_Area = rd_Pi / 4.0 * (d * d - di * di);
            rd_Casing_Inertia = rd_Pi / 64.0 * (d * d * d * d - di * di * di * di);
            i_Concrete_Law = i_Concrete_Law_2;
            i_Concrete_Law_Core = i_Concrete_Law_2;
            b_Core_Filled_Cur = sec.b_Core_Filled;
            // Core concrete has the same strength as the shaft concrete; an empty core gets 0.
            rd_fc_Core = sec.b_Core_Filled ? sec.Sect_Concrete_fc / k : 0.0;
            rd_Core_Fy = sec.Sect_Core_Yield_Stress / k;
            rd_Core_Es = sec.Sect_Core_Elastic_Modulus / k;
            b_AISC_Pipe_Cur = sec.b_AISC_Pipe;
            i_Num_Cores = 1;
            Core_X(1) = Core_Y(1) = 0.0;
            if (sec.b_AISC_Pipe) {
                // The driver chose a model from the core type alone. A pipe core is round whatever
                // that type is, so the model is set again here and this value is the one that
                // counts.
                i_Section_Model = Model_Shaft_With_Casing_And_Core;
                const double dout = sec.Sect_Core_Outside_Diameter, tc = sec.Sect_Core_Wall_Thickness;
                Core_Diameter(1) = dout;
                Core_Wall_Thickness = tc;
                // Core types 2 and 4 take the pipe's stored properties from the record; the others
                // are worked out from the outside diameter and wall.
                if (sec.i_Core_Type == 2 || sec.i_Core_Type == 4) {
                    rd_Core_Inertia = sec.Sect_Core_Inertia;
                    rd_Core_Area = sec.Sect_Core_Area;
                } else {
                    const double din = dout - 2.0 * tc;
                    rd_Core_Area = rd_Pi / 4.0 * (dout * dout - din * din);
                    rd_Core_Inertia = rd_Pi / 64.0 * (dout * dout * dout * dout - din * din * din * din);
                }
                rd_Steel_Section_Area = rd_Core_Area;
            } else {
                const double b = sec.Sect_Width, dd = sec.Sect_Depth, tf = sec.Sect_Flange_Thickness,
                             tw = sec.Sect_Web_Thickness;
                CoreH_Width = b;
                CoreH_Depth = dd;
                HP_Web_Thickness = tw;
                HP_Flange_Thickness = tf;
                // Two flanges plus the web between them: for b = 10, dd = 10 and both thicknesses
                // 0.5 this is 10 + 4.5 = 14.5.
                const double area = 2.0 * b * tf + (dd - 2.0 * tf) * tw;
                if (sec.i_Core_Type == 1 || sec.i_Core_Type == 3) {
                    i_Section_Model = Model_Shaft_With_Casing_And_H_Strong_Core;
                    rd_Core_Area = area;
                    // Inertia about the strong axis as the full b by dd rectangle less the two
                    // open areas beside the web. The dimensions above give 833.3 - 577.1 = 256.2.
                    rd_Core_Inertia = b * dd * dd * dd / 12.0 - (b - tw) * std::pow(dd - 2.0 * tf, 3) / 12.0;
                    // Core type 3 replaces the computed values by the stored ones, so the formulas
                    // above count only for type 1.
                    if (sec.i_Core_Type == 3) {
                        rd_Core_Area = sec.Sect_Core_Area;
                        rd_Core_Inertia = sec.Sect_Core_Inertia;
                    }
                } else if (sec.i_Core_Type == 2 || sec.i_Core_Type == 4) {
                    i_Section_Model = Model_Shaft_With_Casing_And_H_Weak_Core;
                    rd_Core_Area = area;
                    // About the weak axis the flanges and the web are centered on the bending
                    // axis, so their own inertias simply add: 83.3 + 0.1 = 83.4 for the same
                    // shape.
                    rd_Core_Inertia = 2.0 * tf * b * b * b / 12.0 + (dd - 2.0 * tf) * tw * tw * tw / 12.0;
                } else {
                    i_Section_Model = Model_Shaft_With_Casing_And_Core;
                    rd_Core_Area = rd_Core_Inertia = 0.0;
                }
                rd_Steel_Section_Area = rd_Core_Area;
            }
            break;
        }
        case Type_Steel_Pipe:
            Cur_Depth(1) = d;
            rd_Casing_Thickness = t;
            // Area of the pipe wall: d = 24 and t = 0.5 give an inner diameter of 23 and an area
            // of 36.9.
            rd_Steel_Section_Area = rd_Pi / 4.0 * (d * d - (d - 2.0 * t) * (d - 2.0 * t));
            break;
        case Type_Prestressed_Circular:
            i_Section_Model = Model_Round_Pile;
            Cur_Depth(1) = d;
            No_Core();
            break;
        case Type_Prestressed_Circular_Hollow:
            i_Section_Model = Model_Shaft_With_Pipe_Insert;
            Cur_Depth(1) = d;
            Void_Core(sec);
            break;
        case Type_Prestressed_Square:
            Cur_Depth(1) = Cur_Width(1) = d;
            // An exact test against zero: without a chamfer the square is described by depth and
            // width alone, while any chamfer needs the eight-corner outline and the model that
            // reads it. The same test in Set_Section_Model must agree with this one.
            if (sec.Sect_Corner_Chamfer == 0.0) {
                i_Section_Model = Model_Square_Pile;
            } else {
                i_Section_Model = Model_Noncircular_Pile;
                Chamfered_Square_Outline(d, sec.Sect_Corner_Chamfer);
            }
            No_Core();
            break;
        case Type_Prestressed_Square_Hollow:
            if (sec.Sect_Corner_Chamfer == 0.0) {
                i_Section_Model = Model_Square_Pile_With_Core;
                Cur_Depth(1) = Cur_Width(1) = d;
            } else {
                i_Section_Model = Model_Composite_Pile;
                Chamfered_Square_Outline(d, sec.Sect_Corner_Chamfer);
            }
            Void_Core(sec);
            break;
        case Type_Prestressed_Octagonal:
            i_Section_Model = Model_Noncircular_Pile;
            Cur_Depth(1) = Cur_Width(1) = d;
            Octagon_Outline(d);
            No_Core();
            break;
        case Type_Prestressed_Octagonal_Hollow:
            i_Section_Model = Model_Composite_Pile;
            Octagon_Outline(d);
            Void_Core(sec);
            break;
        case Type_Steel_H_Strong:
        case Type_Steel_H_Weak:
        case Type_AISC_Strong:
        case Type_AISC_Weak: {
            const bool aisc = type >= Type_AISC_Strong;
            if (aisc) b_AISC_Pipe_Cur = sec.b_AISC_Pipe;
            // An AISC pipe is described by diameter and wall like a plain steel pipe; other AISC
            // shapes and plain H sections use depth, width and plate thicknesses.
            if (aisc && sec.b_AISC_Pipe) {
                Cur_Depth(1) = d;
                rd_Casing_Thickness = t;
            } else {
                Cur_Depth(1) = sec.Sect_Depth;
                Cur_Width(1) = sec.Sect_Width;
                HP_Flange_Thickness = sec.Sect_Flange_Thickness;
                HP_Web_Thickness = sec.Sect_Web_Thickness;
            }
            const double b = sec.Sect_Width, dd = sec.Sect_Depth, tf = sec.Sect_Flange_Thickness;
            // AISC shapes take their area from the record, and plain H sections add up flanges and
            // web from their dimensions.
            rd_Steel_Section_Area = aisc ? sec.Sect_Top_Area : 2.0 * b * tf + (dd - 2.0 * tf) * sec.Sect_Web_Thickness;
            // Copies the steel values already converted to work units near the top of this
            // function, so the core fields describe the same steel. This must stay after that
            // assignment or the values of an earlier section would be copied.
            rd_Core_Fy = rd_Casing_Fy;
            rd_Core_Es = rd_Casing_Es;
            break;
        }
        default: break;
    }
    if (type >= Type_Prestressed_Circular && type <= Type_Prestressed_Octagonal_Hollow)
        i_Concrete_Law_Core = i_Concrete_Law_1;
    return true;
}

// ---- Report block ------------------------------------------------------------------------------

void Write_Steel_Block(const Pile_Section_Record& sec) {
    const int type = sec.i_Section_Type;
    // For AISC sections the pipe flag decides the shape, not the strong or weak type code.
    const bool pipe = type == Type_Steel_Pipe || ((type == Type_AISC_Strong || type == Type_AISC_Weak) && sec.b_AISC_Pipe);
    const bool aisc = type == Type_AISC_Strong || type == Type_AISC_Weak;
    std::string_view title = "Dimensions and Properties of Steel Pipe Pile:";
    if (type == Type_Steel_H_Strong) title = "Dimensions and Properties of Steel H Strong Axis:";
    if (type == Type_Steel_H_Weak) title = "Dimensions and Properties of Steel H Weak Axis:";
    if (aisc)
        title = sec.b_AISC_Pipe ? "Dimensions and Properties of Steel AISC Pipe:"
                                : (type == Type_AISC_Strong ? "Dimensions and Properties of Steel AISC Strong Axis:"
                                                            : "Dimensions and Properties of Steel AISC Weak Axis:");
    Title(title, 45);
    Length_Line(sec, 12);
    const double d = sec.Sect_Diameter, t = sec.Sect_Casing_Wall_Thickness, di = d - 2.0 * t;
    const double b = sec.Sect_Width, dd = sec.Sect_Depth, tf = sec.Sect_Flange_Thickness, tw = sec.Sect_Web_Thickness;
    double area, inertia, z;
    if (pipe) {
        Value("Outer Diameter of Pipe", d, Len());
        Value("Pipe Wall Thickness", t, Len());
        // Area, inertia and plastic modulus of a ring. The plastic modulus is the difference of
        // two solid circles, d cubed over 6 each: for d = 24 and di = 23 it is 2304 - 2027.8 =
        // 276.2.
        area = rd_Pi / 4.0 * (d * d - di * di);
        inertia = rd_Pi / 64.0 * (d * d * d * d - di * di * di * di);
        z = (d * d * d - di * di * di) / 6.0;
    } else {
        Value("Flange Width       ", b, Len());
        Value("Section Depth      ", dd, Len());
        Value("Flange Thickness   ", tf, Len());
        Value("Web Thickness      ", tw, Len());
        const double hw = dd - 2.0 * tf;
        area = 2.0 * b * tf + hw * tw;
        // Plastic moduli count each plate's area times its distance from the bending axis. With b
        // = 10, dd = 10 and thicknesses of 0.5, the weak axis gives 25 + 0.56 = 25.56 and the
        // strong axis 47.5 + 10.13 = 57.63.
        if (type == Type_Steel_H_Weak) {
            inertia = 2.0 * tf * b * b * b / 12.0 + hw * tw * tw * tw / 12.0;
            z = tf * b * b / 2.0 + hw * tw * tw / 4.0;
        } else {
            inertia = b * dd * dd * dd / 12.0 - (b - tw) * hw * hw * hw / 12.0;
            z = b * tf * (dd - tf) + tw * hw * hw / 4.0;
        }
    }
    // AISC shapes print the record's properties in place of all three computed ones, so the branch
    // taken above does not matter for them.
    if (aisc) {
        area = sec.Sect_Top_Area;
        inertia = sec.Sect_Top_Inertia;
        z = sec.Sect_Plastic_Modulus;
    }
    Value("Yield Stress of Pipe", rd_Casing_Fy, Unit_Label_Sec_Stress.view());
    Value("Elastic Modulus", rd_Casing_Es, Unit_Label_Sec_Stress.view());
    Value("Cross-sectional Area", area, Area_Unit());
    Value("Moment of Inertia", inertia, Inertia_Unit());
    // Modulus in ksi or kPa times inertia, which gives kip-in^2 or kN-m^2 directly, matching the
    // section label.
    Value("Elastic Bending Stiffness", rd_Casing_Es * inertia, Unit_Label_Section.view());
    // Builds the unit of the modulus, in^3 or m^3, from the section's length label. The buffer has
    // no closing zero, so the text must be passed on with its length n.
    char unit3[16];
    int n = 0;
    for (char c : Unit_Label_Sec_Length.trimmed()) unit3[n++] = c;
    unit3[n++] = '^';
    unit3[n++] = '3';
    Value_Tight("Plastic Modulus, Z", z, std::string_view(unit3, std::size_t(n)));
    Value_Tight("Plastic Moment Capacity = Fy Z", rd_Casing_Fy * z, Unit_Label_Moment.trimmed());
}

void Write_Report_Block(const Pile_Section_Record& sec) {
    const int type = sec.i_Section_Type;
    const double d = sec.Sect_Diameter, t = sec.Sect_Casing_Wall_Thickness;
    // Steel area of the casing wall; a zero wall thickness gives 0.
    const double ac = rd_Pi / 4.0 * (d * d - (d - 2.0 * t) * (d - 2.0 * t));
    const double ab = Sum_Bar_Areas();
    const bool circle = sec.b_Rebar_Circle;
    switch (type) {
        case Type_Rectangular_Concrete: {
            Title("Dimensions and Properties of Rectangular Concrete Pile:", 55);
            Length_Line(sec, 12);
            Value("Depth of Section", sec.Sect_Depth, Len());
            Value("Width of Section", sec.Sect_Width, Len());
            if (sec.b_Rebar_Circle || sec.b_Rebar_Rectangular)
                Value("Concrete Cover Thickness (to edge of long. rebar)", sec.Sect_Concrete_Cover, Len());
            Bar_Count_Line();
            Rebar_Strength_Lines();
            Stress("Compressive Strength of Concrete", rd_fc_Cur);
            // Tension is negative, hence the minus sign. The formula works in psi: 4 ksi gives
            // -7.5 times the root of 4000, about -474 psi. SI strengths are turned into psi under
            // the root and the result back into kPa, because the factor 7.5 does not hold for kPa.
            const double rupture = US_Section() ? -7.5 * std::sqrt(std::fabs(1000.0 * rd_fc_Cur))
                                                : -(7.5 * KPa_Per_Psi * std::sqrt(std::fabs(rd_fc_Cur / KPa_Per_Psi)));
            Value("Modulus of Rupture of Concrete", rupture,
                  US_Section() ? Unit_Label_Stress.view() : Unit_Label_Sec_Stress.view());
            const double ag = sec.Sect_Depth * sec.Sect_Width;
            Value("Gross Area of Pile", ag, Area_Unit());
            Value("Total Area of Reinforcing Steel", ab, Area_Unit());
            // Dividing by one hundredth of the gross area gives percent: 8 of steel in 400 is 2. A
            // zero gross area prints 0 instead of dividing by zero.
            Value("Area Ratio of Steel Reinforcement", ag != 0.0 ? ab / (0.01 * ag) : 0.0, "percent");
            if (sec.b_Confined) Confinement_Lines(sec);
            break;
        }
        case Type_Drilled_Shaft: {
            Title("Dimensions and Properties of Drilled Shaft (Bored Pile):", 56);
            Length_Line(sec, 12);
            Value("Shaft Diameter ", d, Len());
            if (circle) Value("Concrete Cover Thickness (to edge of long. rebar)", sec.Sect_Concrete_Cover, Len());
            Bar_Count_Line();
            Rebar_Strength_Lines();
            const double ag = rd_Pi / 4.0 * d * d;
            Value("Gross Area of Shaft", ag, Area_Unit());
            Value("Total Area of Reinforcing Steel", ab, Area_Unit());
            Percent("Area Ratio of Steel Reinforcement ", ag != 0.0 ? 100.0 * ab / ag : 0.0);
            // Only bars laid out on a circle have a regular spacing to report; Fill_Work_Record
            // has already written their positions to the record.
            if (circle) Bar_Spacing_Lines(sec);
            Value("Offset of Center of Rebar Cage from Center of Pile", sec.Sect_Cage_Offset, Len());
            if (sec.b_Confined) Confinement_Lines(sec);
            if (sec.b_Compute_ElastoPlastic_MC) Out_Line(R, "Compute Equivalent Elastoplastic (CALTRANS) Moment Curvature");
            break;
        }
        case Type_Drilled_Shaft_Cased: {
            Title("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:", 78);
            Length_Line(sec, 12);
            Value("Outer Diameter of Casing", d, Len());
            if (circle) Value("Concrete Cover Thickness Inside Casing", sec.Sect_Concrete_Cover, Len());
            Value("Casing Wall Thickness", t, Len());
            const double di = d - 2.0 * t;
            Value("Moment of Inertia of Steel Casing", rd_Pi / 64.0 * (d * d * d * d - di * di * di * di), Inertia_Unit());
            Stress("Yield Stress of Casing", rd_Casing_Fy);
            Stress("Elastic Modulus of Casing", rd_Casing_Es);
            Bar_Count_Line();
            Value("Area of Single Reinforcing Bar", rd_Bar_Area_Single_Cur, Area_Unit());
            if (circle) Bar_Spacing_Lines(sec);
            Value("Offset of Center of Rebar Cage from Center of Pile", sec.Sect_Cage_Offset, Len());
            Rebar_Strength_Lines();
            const double ag = rd_Pi / 4.0 * d * d;
            Value("Gross Area of Pile", ag, Area_Unit());
            // Gross area less casing wall and bars: for d = 48, t = 0.5 and 12 of bars, 1809.6 -
            // 74.6 - 12 leaves 1722.9.
            Value("Area of Concrete", ag - ac - ab, Area_Unit());
            Value("Cross-sectional Area of Steel Casing", ac, Area_Unit());
            Value("Area of All Steel (Casing and Bars)", ac + ab, Area_Unit());
            Percent("Area Ratio of All Steel to Gross Area of Pile", ag != 0.0 ? 100.0 * (ac + ab) / ag : 0.0);
            break;
        }
        case Type_Drilled_Shaft_Cased_Core: {
            static const char* const titles[5] = {
                "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:",
                "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Strong Axis Core/Insert:",
                "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Weak Axis Core/Insert:",
                "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Strong Axis Core/Insert:",
                "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Weak Axis Core/Insert:"};
            Out_End(R);
            // The range test protects the table lookup: a core type outside 0 to 4 prints no title
            // but still gets the dash row and the lines below. That is also why Title is not used
            // here.
            if (sec.i_Core_Type >= 0 && sec.i_Core_Type <= 4) Out_Line(R, titles[sec.i_Core_Type]);
            for (int i = 0; i < 84; ++i) Out_A(R, "-");
            Out_End(R);
            Out_End(R);
            Length_Line(sec, 12);
            Value("Outside Diameter of Casing", d, Len());
            if (circle) Value("Concrete Cover Thickness Inside Casing", sec.Sect_Concrete_Cover, Len());
            Value("Casing Wall Thickness", t, Len());
            Value("Moment of Inertia of Steel Casing", rd_Casing_Inertia, Inertia_Unit());
            const bool pipe_core = sec.b_AISC_Pipe;
            // Steel area of the core from its dimensions, for the concrete and steel totals below:
            // the wall of a pipe, or flanges and web of an H shape.
            double am;
            if (pipe_core) {
                Value("Outside Diameter of Core", sec.Sect_Core_Outside_Diameter, Len());
                Value("Core Wall Thickness", sec.Sect_Core_Wall_Thickness, Len());
                const double dout = sec.Sect_Core_Outside_Diameter, din = dout - 2.0 * sec.Sect_Core_Wall_Thickness;
                am = rd_Pi / 4.0 * (dout * dout - din * din);
            } else {
                Value("Width Flange of Core/Insert", sec.Sect_Width, Len());
                Value("Depth of Core/Insert       ", sec.Sect_Depth, Len());
                Value("Flange Thickness of Core/Insert", sec.Sect_Flange_Thickness, Len());
                Value("Web Thickness of Core/Insert", sec.Sect_Web_Thickness, Len());
                am = 2.0 * sec.Sect_Width * sec.Sect_Flange_Thickness +
                     (sec.Sect_Depth - 2.0 * sec.Sect_Flange_Thickness) * sec.Sect_Web_Thickness;
            }
            Value("Moment of Inertia of Steel Core/Insert", rd_Core_Inertia, Inertia_Unit());
            Stress("Yield Stress of Casing", rd_Casing_Fy);
            Stress("Elastic Modulus of Casing", rd_Casing_Es);
            Stress("Yield Stress of Core/Insert", rd_Core_Fy);
            Stress("Elastic Modulus of Core/Insert", rd_Core_Es);
            Bar_Count_Line();
            if (i_Num_Bars_Cur >= 1) {
                Value("Area of Single Reinforcing Bar", rd_Bar_Area_Single_Cur, Area_Unit());
                Value("Area of All Reinforcing Bars", ab, Area_Unit());
                if (circle) Bar_Spacing_Lines(sec);
                Value("Offset of Center of Rebar Cage from Center of Pile", sec.Sect_Cage_Offset, Len());
                Rebar_Strength_Lines();
            }
            const double ag = rd_Pi / 4.0 * d * d;
            Value("Gross Area of Pile", ag, Area_Unit());
            const double dout = sec.Sect_Core_Outside_Diameter;
            // An empty pipe core displaces its whole outer circle, while a filled pipe or an H
            // shape displaces only its steel. A pipe of 12 outside with a 0.5 wall takes away
            // 113.1 when empty and 18.1 when filled.
            const double conc = (pipe_core && !b_Core_Filled_Cur) ? ag - ab - ac - rd_Pi / 4.0 * dout * dout
                                                                  : ag - ab - ac - am;
            Value("Area of Concrete", conc, Area_Unit());
            Value("Cross-sectional Area of Steel Casing", rd_Casing_Area, Area_Unit());
            Value("Cross-sectional Area of Steel Core/Insert", rd_Core_Area, Area_Unit());
            Value("Area of All Steel (Casing, Core/Insert, and Bars)", ac + ab + am, Area_Unit());
            Percent("Area Ratio of All Steel to Gross Area", ag != 0.0 ? 100.0 * (ac + ab + am) / ag : 0.0);
            Out_End(R);
            Out_Line(R, b_Core_Filled_Cur ? "Note that the core is assumed to be filled with concrete."
                                          : "Note that the core is assumed to be void of concrete.");
            break;
        }
        case Type_Steel_Pipe:
        case Type_Steel_H_Strong:
        case Type_Steel_H_Weak:
        case Type_AISC_Strong:
        case Type_AISC_Weak: Write_Steel_Block(sec); break;
        case Type_Prestressed_Circular:
            Title("Dimensions and Properties of Circular Prestressed Pile:", 55);
            Length_Line(sec, 12);
            Label_At_56("Diameter");
            Write_Real_Auto(d, 12);
            Write_Units_End_Line(Unit_Label_Length.view());
            break;
        case Type_Prestressed_Circular_Hollow:
            Title("Dimensions and Properties of Hollow Core Circular Prestressed Pile:", 67);
            Length_Line(sec, 12);
            Dimension_F10("Outside Diameter", d);
            Dimension_F10("Inside Diameter ", sec.Sect_Void_Diameter);
            Out_End(R);
            break;
        case Type_Prestressed_Square:
            Title("Dimensions of Square Prestressed Pile Section:", 46);
            Length_Line(sec, 10);
            Dimension_F10("Pile Width    ", d);
            Dimension_F10("Corner Chamfer", sec.Sect_Corner_Chamfer);
            Out_End(R);
            break;
        case Type_Prestressed_Square_Hollow:
            Title("Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:", 78);
            Length_Line(sec, 10);
            Dimension_F10("Pile Width", d);
            Dimension_F10("Corner Chamfer", sec.Sect_Corner_Chamfer);
            Out_End(R);
            Dimension_F10("Inside Void Diameter", sec.Sect_Void_Diameter);
            break;
        case Type_Prestressed_Octagonal:
            Title("Dimensions and Properties of Octagonal Prestressed Pile:", 56);
            Length_Line(sec, 10);
            Dimension_F10("Pile Width", d);
            break;
        case Type_Prestressed_Octagonal_Hollow:
            Title("Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:", 81);
            Length_Line(sec, 10);
            Dimension_F10("Pile Width", d);
            Dimension_F10("Inside Void Diameter", sec.Sect_Void_Diameter);
            break;
        default: break;
    }
}

}  // namespace

// Runs the set-up steps in their required order: work record, report block, capacities or strands,
// then bar positions. The report prints work-record values and, for a confined section, computes
// the confinement, so it cannot move ahead of the filling or behind the capacities. False means
// the bar layout was refused and nothing further was done.
bool Set_Up_Sliced_Section(int s) {
    Pile_Section_Record& sec = Pile_Section(s);
    const int type = sec.i_Section_Type;
    if (!Fill_Work_Record(sec)) return false;
    Write_Report_Block(sec);
    if (type <= Type_Steel_Pipe || type >= Type_Steel_H_Strong) {
        // Steel and reinforced concrete sections get their capacities here; prestressed ones go to
        // the strand step instead.
        Compute_Axial_Structural_Capacity();
        Compute_Tensile_Capacity();
        // The capacities come out in kips in US customary runs and are stored in pounds, so 850
        // becomes 850000; SI values stay in kN.
        const double k = iunits == i_USCS ? 1000.0 : 1.0;
        sec.Sect_Axial_Compression_Capacity = rd_Axial_Compression_Capacity * k;
        sec.Sect_Axial_Tension_Capacity = rd_Axial_Tension_Capacity * k;
    } else {
        Write_Strand_Details();
    }
    // Bars are loaded into the work record only for these types. For others the bar arrays still
    // hold those of an earlier section.
    if (type <= Type_Drilled_Shaft_Cased_Core) Write_Rebar_Positions();
    return true;
}

// ---- Rebar positions ---------------------------------------------------------------------------

void fn_Min_Bar_Clear_Spacing(double& spacing, int& a, int& b) {
    const int n = Bar_Count();
    auto clear = [](int i, int j) {
        const double dx = Bar_X_Cur(i) - Bar_X_Cur(j), dy = Bar_Y_Cur(i) - Bar_Y_Cur(j);
        // Center distance less half of each diameter, so bars of different size are handled.
        return std::sqrt(dx * dx + dy * dy) - (Bar_Diameter_Cur(i) + Bar_Diameter_Cur(j)) / 2.0;
    };
    if (n < 2) {
        spacing = 0.0;
        a = b = n;
        return;
    }
    // Bars of one bundle of a laid-out cage touch each other: only pairs of
    // different bundles count. Otherwise every bar is a group of its own.
    const int per = i_Bars_Per_Bundle_Cur;
    // Asking for more bars than one bundle holds keeps the starting pair below inside the list.
    // With 12 bars in pairs the group is 2 and the start is bars 1 and 3, the first bars of two
    // bundles.
    const int group = ((b_Rebar_Circle_Cur || b_Rebar_Rect_Cur) && per > 1 && per < n) ? per : 1;
    spacing = clear(1, group + 1);
    a = 1;
    b = group + 1;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            // Integer division gives the bundle number from 0: in pairs, bars 1 and 2 are bundle 0
            // and bars 3 and 4 bundle 1. With a group of 1 this skips just the comparison of a bar
            // with itself.
            if ((i - 1) / group == (j - 1) / group) continue;
            const double s = clear(i, j);
            // The strict comparison keeps the first of several equal pairs, so a symmetric cage
            // reports its lowest-numbered one.
            if (s > 0.0001 && s < spacing) {
                spacing = s;
                a = i;
                b = j;
            }
        }
}

void Write_Rebar_Positions() {
    const int n = Bar_Count();
    // Without bars the table is left out altogether, heading included.
    if (n < 1) return;
    const bool us = i_Units_Section == i_USCS, si = i_Units_Section == i_SI;
    if (us || si) {
        Out_Line(R, "Reinforcing Bar Dimensions and Positions Used in Computations:");
        Out_End(R);
        Out_Line(R, "     Bar          Bar Diam.      Bar Area          X              Y     ");
        Out_Line(R, us ? "    Number         inches         sq. in.        inches         inches  "
                       : "    Number         meters         sq. m.         meters         meters  ");
        Out_Line(R, "  ----------     ----------     ----------     ----------     ----------");
    }
    auto coordinate = [](double v) {
        // Coordinates that differ from zero only by round-off, such as the cosine of a right
        // angle, print as a plain 0.00000.
        if (std::fabs(v) <= 9.9999e-6)
            Out_F(R, 0.0, 12, 5);
        else
            Write_Real_Auto(v, 12);
    };
    for (int i = 1; i <= n; ++i) {
        int w = 7;
        Write_Integer_Width(i, w);
        Write_Spaces(8);
        Write_Real_Auto(Bar_Diameter_Cur(i), 12);
        Write_Spaces(3);
        // A cage laid out on a circle has one bar size, so the single-bar area is printed for
        // every row; other layouts print each bar's own area.
        Write_Real_Auto(b_Rebar_Circle_Cur ? rd_Bar_Area_Single_Cur : Bar_Area_Cur(i), 12);
        Write_Spaces(3);
        coordinate(Bar_X_Cur(i));
        Write_Spaces(3);
        coordinate(Bar_Y_Cur(i));
        Write_End_Of_Line();
    }
    Out_End(R);
    Out_End(R);
    // A computed layout is tested first, so the offset wording is reached only for bars that were
    // not laid out on a circle or rectangle.
    if (b_Rebar_Circle_Cur || b_Rebar_Rect_Cur)
        Out_Line(R, "NOTE: The positions of the above rebars were computed by ZOLVA");
    else if (b_Cage_Offset_Cur)
        Out_Line(R, "NOTE: The positions of the above rebars were input by the user and offset was applied");
    else
        Out_Line(R, "NOTE: The positions of the above rebars were input by the user");
    Out_End(R);
    // A single bar has no spacing, so the lines below need at least two.
    if (n < 2) return;
    double s = 0.0;
    int a = 0, b = 0;
    fn_Min_Bar_Clear_Spacing(s, a, b);
    Out_A(R, "Minimum spacing between any two bars not equal to zero = ");
    if (us) {
        Out_F(R, s, 6, 3);
        Out_A(R, " inches");
    } else {
        // SI coordinates are in meters and the spacing is shown in millimeters: 0.075 prints as
        // 75.00.
        Out_F(R, 1000.0 * s, 6, 2);
        Out_A(R, " millimeters");
    }
    Out_End(R);
    Out_A(R, "between bars ");
    Out_I(R, a, 0);
    Out_A(R, " and ");
    Out_I(R, b, 0);
    Out_A(R, ".");
    Out_End(R);
    Out_End(R);
    // Skips the ratio when no aggregate size is set, since it is the divisor. Spacing and size
    // share the section's length unit, so no conversion is needed.
    if (rd_Aggregate_Size_Cur != 0.0) {
        Out_A(R, "Ratio of bar spacing to maximum aggregate size = ");
        Out_F0_Or_ES(R, s / rd_Aggregate_Size_Cur, 2);
        Out_End(R);
        Out_End(R);
    }
}

}  // namespace zolva
