// Slicing of a section: the geometry primitives (rotation, height range,
// polygon area below a level by clipping, circular segments, slice lookup,
// slice mid-heights), the set-up of the current section for slicing and the
// area of every material region in every slice.
#include <cmath>

#include "common/model/run_state.h"
#include "common/output.h"
#include "section/material_laws.h"
#include "section/section_capacities.h"
#include "section/slice_geometry.h"
#include "section/slice_model.h"

namespace zolva {

namespace {

// Clipped-polygon buffer of the area routine and its inside/outside flags.
Section_Polygon Clip_Buffer;
// The flags, count and buffer are shared by the clipping helpers, and each call of
// fn_Polygon_Area_Below_Y overwrites them. An area must therefore be finished before the next one
// starts, and two threads cannot compute areas at once.
FArray<bool, 1, Max_Polygon_Points> Clip_Inside;
int Clip_Count = 0;

// Points are stored from index 1, so Clip_Count is both the number of points and the index of the
// last one.
void Append_Clip_Point(double x, double y) {
    if (Clip_Count >= Max_Polygon_Points) return;  // the buffer is full: further points are dropped
    ++Clip_Count;
    Clip_Buffer.X(Clip_Count) = x;
    Clip_Buffer.Y(Clip_Count) = y;
}

// One edge p -> c of the clipping at the level y.
void Clip_Polygon_Edge_At_Y(const Section_Polygon& poly, int p, int c, double level) {
    // The flags must be filled for the current level before any edge is handled. A polygon point
    // exactly on the level counts as inside.
    const bool pin = Clip_Inside(p), cin = Clip_Inside(c);
    // Linear interpolation of x along the edge. For p = (0, 0), c = (4, 2) and level 1 it gives 0
    // + 1 * 4 / 2 = 2. A vertical edge keeps the x of p, and the test on dy prevents a division by
    // zero.
    auto cross = [&](double& xi) {
        const double dy = poly.Y(c) - poly.Y(p);
        xi = poly.X(c) == poly.X(p) || dy == 0.0 ? poly.X(p)
                                                 : poly.X(p) + (level - poly.Y(p)) * (poly.X(c) - poly.X(p)) / dy;
    };
    if (pin && cin) {
        // The start point is stored only while the buffer is empty. Otherwise an earlier edge has
        // already stored it as its own end point, and adding it again would repeat it.
        if (Clip_Count == 0) Append_Clip_Point(poly.X(p), poly.Y(p));
        Append_Clip_Point(poly.X(c), poly.Y(c));
    } else if (pin && !cin) {
        if (Clip_Count == 0) Append_Clip_Point(poly.X(p), poly.Y(p));
        double xi = 0;
        cross(xi);
        // An edge that leaves the kept region ends at the crossing. The point c lies above the
        // level and is not stored.
        Append_Clip_Point(xi, level);
    } else if (!pin && cin) {
        double xi = 0;
        cross(xi);
        // An edge that comes back in needs the crossing first and c second, because the area
        // formula relies on the points following the boundary. An edge with both ends above the
        // level adds nothing.
        Append_Clip_Point(xi, level);
        Append_Clip_Point(poly.X(c), poly.Y(c));
    }
}

// The part of a circle in the slices it spans, added into `area`; the circle's
// top lies at `top`, its diameter is d, its whole area `whole`.
void Add_Circle_In_Slices(double d, double top, double whole, Slice_Array& area, int sign, int* top_slice = nullptr,
                          int* bottom_slice = nullptr) {
    // Slices are numbered from the top down, so the top of the circle normally has the smaller
    // slice index and the bottom the larger one. With sign -1 the same routine cuts a circular
    // hole out of an area.
    double bottom = top - d;
    const int i1 = fn_FindSliceY(top);
    const int i2 = fn_FindSliceY(bottom);
    if (top_slice) *top_slice = i1;
    if (bottom_slice) *bottom_slice = i2;
    // A circle within one slice gives it the whole area at once, with no segment to compute.
    if (i1 == i2) {
        area(i1) += sign * whole;
        return;
    }
    double previous = 0.0;
    for (int k = i1; k <= i2; ++k) {
        // `cumulative` is the circle's area above the lower boundary of slice k, and the slice
        // receives its increase over the slice before. The last slice uses `whole` rather than a
        // segment, so the shares add up to the given area. A circle of diameter 2 with its centre
        // on a slice boundary has h = 1 there, and half its area lies above.
        double cumulative = whole;
        if (k < i2) {
            double h = top - SliceY(k);
            cumulative = fn_Circle_Segment_Area(d, h);
        }
        Slice_Work(k) = cumulative;
        area(k) += sign * (cumulative - previous);
        previous = cumulative;
    }
}

void Clear(Slice_Array& a) { a.fill(0.0); }

// H polygon of depth d, flange width b; strong axis: flanges top and bottom.
void Build_H_Polygon(bool strong, double d, double b) {
    // Both corner lists run counter-clockwise around the origin, which makes the area formula of
    // fn_Polygon_Area_Below_Y positive; reversing a list would make the slice areas negative. On
    // the weak axis the depth d runs along x, so the flanges stand left and right and the web lies
    // horizontally.
    const double tw = HP_Web_Thickness, tf = HP_Flange_Thickness;
    const double sx[12] = {-b / 2, b / 2, b / 2, tw / 2, tw / 2, b / 2, b / 2, -b / 2, -b / 2, -tw / 2, -tw / 2, -b / 2};
    const double sy[12] = {-d / 2, -d / 2, -d / 2 + tf, -d / 2 + tf, d / 2 - tf, d / 2 - tf,
                           d / 2,  d / 2,  d / 2 - tf,  d / 2 - tf,  -d / 2 + tf, -d / 2 + tf};
    const double wx[12] = {-d / 2, -d / 2 + tf, -d / 2 + tf, d / 2 - tf, d / 2 - tf, d / 2,
                           d / 2,  d / 2 - tf,  d / 2 - tf,  -d / 2 + tf, -d / 2 + tf, -d / 2};
    const double wy[12] = {-b / 2, -b / 2, -tw / 2, -tw / 2, -b / 2, -b / 2, b / 2, b / 2, tw / 2, tw / 2, b / 2, b / 2};
    for (int k = 1; k <= 12; ++k) {
        HPile_Poly_X(k) = strong ? sx[k - 1] : wx[k - 1];
        HPile_Poly_Y(k) = strong ? sy[k - 1] : wy[k - 1];
    }
    i_Num_HPile_Points = 12;
}

// Limits the bar count to 0..Max_Bars, so that loops over the bars stay within the bar tables
// whatever the input count is.
int Bar_Count() { return i_Num_Bars_Cur < 0 ? 0 : (i_Num_Bars_Cur > Max_Bars ? Max_Bars : i_Num_Bars_Cur); }

}  // namespace

// ---- Primitives --------------------------------------------------------------------------------

void Rotate_Section_Polygon(const Section_Polygon& source, Section_Polygon& dest, int& n) {
    // The source may be the destination's own copy: read all before writing.
    const int m = n < 0 ? 0 : (n > Max_Polygon_Points ? Max_Polygon_Points : n);
    double xs[Max_Polygon_Points], ys[Max_Polygon_Points];
    for (int k = 1; k <= m; ++k) {
        xs[k - 1] = source.X(k);
        ys[k - 1] = source.Y(k);
    }
    // Points of the destination beyond n become 0, so nothing remains of a longer polygon stored
    // there before.
    dest.X.fill(0.0);
    dest.Y.fill(0.0);
    for (int k = 1; k <= m; ++k) {
        // The matrix must already hold the current angle; Initialize_EI_Vars fills it before its
        // first rotation. At 90 degrees the point (1, 0) goes to (0, 1), a counter-clockwise turn,
        // so the order of the corners is kept.
        dest.X(k) = Rotation_Matrix(1, 1) * xs[k - 1] + Rotation_Matrix(1, 2) * ys[k - 1];
        dest.Y(k) = Rotation_Matrix(2, 1) * xs[k - 1] + Rotation_Matrix(2, 2) * ys[k - 1];
    }
}

void fn_Polygon_Y_Range(const Section_Polygon& poly, int& n, double& y_low, double& y_high) {
    // The search starts from the first point, so with a count of 1 or less both limits equal its
    // height.
    y_low = y_high = poly.Y(1);
    const int m = n > Max_Polygon_Points ? Max_Polygon_Points : n;
    for (int k = 2; k <= m; ++k) {
        if (poly.Y(k) < y_low) y_low = poly.Y(k);
        if (poly.Y(k) > y_high) y_high = poly.Y(k);
    }
}

// Clips the polygon at y, cleans up the resulting points and applies the shoelace formula. For a
// unit square from y = 0 to 1 and a level of 0.5, the kept corners are (0, 0), (1, 0), (1, 0.5)
// and (0, 0.5), which gives 0.5.
double fn_Polygon_Area_Below_Y(const Section_Polygon& poly, int& n, double& y) {
    const int m = n > Max_Polygon_Points ? Max_Polygon_Points : n;
    if (m < 1) return 0.0;
    for (int k = 1; k <= m; ++k) Clip_Inside(k) = poly.Y(k) <= y;
    Clip_Count = 0;
    for (int k = 1; k < m; ++k) Clip_Polygon_Edge_At_Y(poly, k, k + 1, y);
    // The closing edge from the last point back to the first completes the outline; without it the
    // clipped shape would stay open.
    Clip_Polygon_Edge_At_Y(poly, m, 1, y);
    // The closing edge may store the starting point a second time, so an exact repeat at the end
    // is dropped.
    if (Clip_Count >= 1 && Clip_Buffer.X(Clip_Count) == Clip_Buffer.X(1) &&
        Clip_Buffer.Y(Clip_Count) == Clip_Buffer.Y(1))
        --Clip_Count;
    // Near-duplicate points are removed.
    int k = 2;
    // A point is compared with every earlier one, not just its neighbour, and goes if it lies
    // closer than 1e-4, the root of 1e-8, in the section's length unit. After a removal k stays
    // put, because the next point has moved into its place.
    while (k <= Clip_Count) {
        bool dup = false;
        for (int j = 1; j < k; ++j) {
            const double dx = Clip_Buffer.X(k) - Clip_Buffer.X(j), dy = Clip_Buffer.Y(k) - Clip_Buffer.Y(j);
            if (dx * dx + dy * dy < 1.0e-8) {
                dup = true;
                break;
            }
        }
        if (dup) {
            for (int j = k; j < Clip_Count; ++j) {
                Clip_Buffer.X(j) = Clip_Buffer.X(j + 1);
                Clip_Buffer.Y(j) = Clip_Buffer.Y(j + 1);
            }
            --Clip_Count;
        } else {
            ++k;
        }
    }
    if (Clip_Count < 3 || Clip_Count > N_Slices) return 0.0;
    const int c = Clip_Count;
    // The sum starts with the term from the last point to the first, and the loop adds the others.
    // The result is signed: positive for counter-clockwise points, negative for clockwise ones.
    double sum = Clip_Buffer.X(c) * Clip_Buffer.Y(1) - Clip_Buffer.X(1) * Clip_Buffer.Y(c);
    for (int j = 1; j < c; ++j) sum += Clip_Buffer.X(j) * Clip_Buffer.Y(j + 1) - Clip_Buffer.X(j + 1) * Clip_Buffer.Y(j);
    return 0.5 * sum;
}

// The part below y_low is contained in both areas and cancels, leaving the strip. y_low must not
// exceed y_high, or the strip's sign is reversed.
double fn_Polygon_Area_Between_Y(const Section_Polygon& poly, int& n, double& y_low, double& y_high) {
    return fn_Polygon_Area_Below_Y(poly, n, y_high) - fn_Polygon_Area_Below_Y(poly, n, y_low);
}

// h is the depth of the cut below the top of the circle. b is the cosine of half the angle t that
// the cut spans at the centre, and the segment is d * d / 8 * (t - sin t). For d = 2 and h = 0.5,
// b is 0.5, t is 120 degrees or 2.094, and the area is about 0.614.
double fn_Circle_Segment_Area(double& d, double& h) {
    if (!(d > 0.0)) return 0.0;  // a circle without diameter has no area (and no division by zero)
    double b = 1.0 - h / (d / 2.0);
    // Limits b to -1..1. A cut above the circle then gives 0 and one below it gives the full
    // circle, so callers may pass a depth outside 0..d.
    if (b > 0.99 && b > 1.0) b = 1.0;
    if (b < -0.99 && b < -1.0) b = -1.0;
    double a;
    // At mid-height b is practically 0 and the division below would fail, so the right angle is
    // set directly. For negative b the arctangent is negative or zero, and adding pi moves it to
    // the range from pi / 2 to pi.
    if (std::fabs(b) < 1.0e-12)
        a = rd_Pi / 2.0;
    else if (b > 0.0)
        a = std::atan(std::sqrt(std::fabs(1.0 - b * b)) / b);
    else
        a = std::atan(std::sqrt(std::fabs(1.0 - b * b)) / b) + rd_Pi;
    const double t = 2.0 * a;
    return d * d / 8.0 * (t - std::sin(t));
}

int fn_FindSliceY(double& y) {
    const int n = N_Slices > Max_Slices ? Max_Slices : N_Slices;
    // A slice includes its upper boundary but not its lower one, so a level on a shared boundary
    // belongs to the slice below. A level that no slice holds returns n; the bottom of the
    // section, equal to SliceY(n), is found this way.
    for (int i = 1; i <= n; ++i)
        if (SliceY(i) < y && y <= SliceY(i - 1)) return i;
    return n;
}

// The depths are measured from the top of the section to the middle of each slice, half a slice
// for the first and one slice more for each next. A depth of 10 in 5 slices gives 1, 3, 5, 7 and
// 9.
void Compute_Slice_Centroids() {
    const double d = Slice_Section_Depth, n = N_Slices;
    Slice_Centroid_Depth(1) = d / (2.0 * n);
    for (int i = 2; i <= N_Slices; ++i) Slice_Centroid_Depth(i) = Slice_Centroid_Depth(i - 1) + d / n;
}

// ---- Set-up ------------------------------------------------------------------------------------

void Initialize_EI_Vars(double& station, double& angle, bool& station_flag, int& concrete_law, int& core_law) {
    (void)station;
    (void)station_flag;
    (void)core_law;
    // The steps below depend on each other: the rotation matrix comes first, then the rotated
    // copies and their height range, then the slice boundaries, and last the areas and mid-heights
    // that read them.
    double d = Cur_Depth(1);
    double b = (i_Section_Model == Model_Square_Pile || i_Section_Model == Model_Square_Pile_With_Core ||
                i_Section_Model == Model_Rectangular_Confined)
                   ? Cur_Width(1)
                   : Cur_Depth(1);
    Slice_Section_Width = b;
    Rotation_Matrix(1, 1) = std::cos(angle);
    Rotation_Matrix(1, 2) = -std::sin(angle);
    Rotation_Matrix(2, 1) = std::sin(angle);
    Rotation_Matrix(2, 2) = std::cos(angle);

    const int model = i_Section_Model;
    // A limited local copy is used, so i_Num_Bars_Cur itself keeps the input value, which
    // Compute_Rebar_Slice_Areas checks and reports.
    int nbars = Bar_Count();
    double h = 0.0, top = 0.0;
    bool sliced = true;
    if (model == Model_Square_Pile || model == Model_Square_Pile_With_Core || model == Model_Rectangular_Confined) {
        // The corners are centred on the origin and run counter-clockwise, starting at the lower
        // left.
        const double xs[4] = {-b / 2, b / 2, b / 2, -b / 2}, ys[4] = {-d / 2, -d / 2, d / 2, d / 2};
        for (int k = 1; k <= 4; ++k) {
            Outline_X(k) = xs[k - 1];
            Outline_Y(k) = ys[k - 1];
        }
        if (model == Model_Rectangular_Confined) i_Num_Outline_Points = 4;
        int four = 4;
        Rotate_Section_Polygon(Outline, Work_Outline, four);
        Rotate_Section_Polygon(Bar_Cur, Work_Bar, nbars);
        // Turning a rectangle changes its height, so the depth to be sliced is taken from the
        // rotated corners and not from Cur_Depth.
        fn_Polygon_Y_Range(Work_Outline, four, Slice_Y_Min, Slice_Y_Max);
        d = Slice_Y_Max - Slice_Y_Min;
        h = std::fabs(d) / rd_N_Slices;
        top = Slice_Y_Max;
    } else if (model == Model_Round_Pile || model == Model_Shaft_With_Casing || model == Model_Shaft_Confined ||
               model == Model_Shaft_With_Pipe_Insert || model == Model_Shaft_With_Casing_And_Core ||
               model == Model_Steel_Pipe_Pile) {
        // Turning a circle does not change its height, so only the bars and the core centre are
        // rotated. The slices cover the diameter, centred on the origin.
        if (model != Model_Steel_Pipe_Pile) Rotate_Section_Polygon(Bar_Cur, Work_Bar, nbars);
        if (model == Model_Shaft_With_Pipe_Insert || model == Model_Shaft_With_Casing_And_Core) {
            int one = 1;
            Rotate_Section_Polygon(Core_Centres, Work_Core, one);
        }
        d = Cur_Depth(1);
        h = d / rd_N_Slices;
        top = d / 2.0;
    } else if (model == Model_Noncircular_Pile || model == Model_Composite_Pile) {
        int n = i_Num_Outline_Points;
        Rotate_Section_Polygon(Outline, Work_Outline, n);
        Rotate_Section_Polygon(Bar_Cur, Work_Bar, nbars);
        // A composite section may hold several cores, so all their centres are rotated, whereas
        // the round models above rotate only the first.
        if (model == Model_Composite_Pile && i_Num_Cores > 0) Rotate_Section_Polygon(Core_Centres, Work_Core, i_Num_Cores);
        fn_Polygon_Y_Range(Work_Outline, n, Slice_Y_Min, Slice_Y_Max);
        d = Slice_Y_Max - Slice_Y_Min;
        h = std::fabs(d) / rd_N_Slices;
        top = Slice_Y_Max;
    } else if (model == Model_Shaft_With_Casing_And_H_Strong_Core || model == Model_Shaft_With_Casing_And_H_Weak_Core) {
        // The H lies inside a round section, so the slices follow the outer diameter and not the
        // height of the H.
        Build_H_Polygon(model == Model_Shaft_With_Casing_And_H_Strong_Core, CoreH_Depth, CoreH_Width);
        Rotate_Section_Polygon(HPile_Poly, Work_HPile_Poly, i_Num_HPile_Points);
        Rotate_Section_Polygon(Bar_Cur, Work_Bar, nbars);
        d = Cur_Depth(1);
        h = d / rd_N_Slices;
        top = d / 2.0;
    } else if (model == Model_Steel_H_Strong || model == Model_Steel_H_Weak) {
        const bool strong = model == Model_Steel_H_Strong;
        Build_H_Polygon(strong, Cur_Depth(1), Cur_Width(1));
        Rotate_Section_Polygon(HPile_Poly, Work_HPile_Poly, i_Num_HPile_Points);
        fn_Polygon_Y_Range(Work_HPile_Poly, i_Num_HPile_Points, Slice_Y_Min, Slice_Y_Max);
        d = Slice_Y_Max - Slice_Y_Min;
        // The slices cover the H's own dimension across the bending axis, its depth for strong
        // bending and its width for weak, and start at half of it because the H is centred on the
        // origin.
        const double sliced_dim = strong ? Cur_Depth(1) : Cur_Width(1);
        h = sliced_dim / rd_N_Slices;
        top = sliced_dim / 2.0;
    } else {
        // For any other model the slice tables stay as they were, but the concrete law below is
        // still set.
        sliced = false;
    }
    if (sliced) {
        Slice_Section_Depth = d;
        Slice_Thickness = h;
        // SliceY(0) is the top of the section and the values fall from there, so slice i lies
        // between SliceY(i) and SliceY(i - 1). With a top of 6 and a thickness of 0.5, slice 1
        // runs from 6 down to 5.5. The area routines look slices up in this table, so it must be
        // filled first.
        for (int i = 0; i <= N_Slices; ++i) SliceY(i) = top - i * h;
        Compute_Slice_Areas();
        Compute_Slice_Centroids();
    }
    Set_Concrete_Law_Parameters(concrete_law);
    if (i_Steel_Law >= i_Steel_Law_3) Calc_Bending_Strains_Due_To_Prestressing();
}

// ---- Slice areas -------------------------------------------------------------------------------

void Compute_Concrete_Slice_Areas() {
    // Slice_Work(i) holds the circle's area from the top down to the lower boundary of slice i,
    // and the difference between neighbours is the slice's own area. This overwrites
    // Slice_Area_Concrete, so it has to run before the routines that subtract bars, casing or
    // cores from it.
    double d = Slice_Section_Depth;
    const int n = N_Slices;
    for (int i = 1; i <= n; ++i) {
        double hh = i * Slice_Thickness;
        Slice_Work(i) = fn_Circle_Segment_Area(d, hh);
    }
    for (int i = n; i >= 2; --i) Slice_Area_Concrete(i) = Slice_Work(i) - Slice_Work(i - 1);
    Slice_Area_Concrete(1) = Slice_Work(1);
}

void Compute_Rebar_Slice_Areas() {
    Clear(Slice_Area_Rebar);
    Slice_Work.fill(0.0);
    // Too many bars are reported but do not stop the run; the areas are then computed with the
    // first Max_Bars bars.
    if (i_Num_Bars_Cur > Max_Bars) {
        Out_X(Report_Stream, 2);
        Out_A(Report_Stream, "Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = ");
        Out_I(Report_Stream, i_Num_Bars_Cur, 0);
        Out_A(Report_Stream, " (more than ");
        Out_I(Report_Stream, Max_Bars, 0);
        Out_A(Report_Stream, " bars)");
        Out_End(Report_Stream);
    }
    const int nb = Bar_Count();  // the bar tables hold 300 bars; later ones do not exist
    for (int b = 1; b <= nb; ++b) {
        const double area = Bar_Area_Cur(b);
        // The diameter of the circle with the bar's area: an area of 0.79 gives about 1.003.
        const double dbar = std::sqrt(4.0 * area / rd_Pi);
        // The bar is spread over the slices as a circle of its own area centred
        // on its position, so that its force acts at the bar's centre.
        Add_Circle_In_Slices(dbar, Work_Bar_Y(b) + dbar / 2.0, area, Slice_Area_Rebar, 1);
    }
    // Steel takes the place of concrete, so the bar areas are subtracted once, after all bars have
    // been spread.
    for (int i = 1; i <= N_Slices; ++i) Slice_Area_Concrete(i) -= Slice_Area_Rebar(i);
}

void Compute_Casing_Slice_Areas() {
    Clear(Slice_Area_Casing);
    Slice_Work.fill(0.0);
    double d = Slice_Section_Depth;
    const int n = N_Slices;
    double previous = 0.0;
    for (int k = 1; k <= n; ++k) {
        // The casing is first counted as a solid disc of the outer diameter, and the disc inside
        // the wall is taken out afterwards. An outer diameter of 20 with a wall of 0.5 leaves pi /
        // 4 * (400 - 361), about 30.6, over all slices.
        double cumulative = rd_Pi * d * d / 4.0;
        if (k < n) {
            double hh = d / 2.0 - SliceY(k);
            cumulative = fn_Circle_Segment_Area(d, hh);
        }
        Slice_Area_Casing(k) = cumulative - previous;
        previous = cumulative;
    }
    const double t = rd_Casing_Thickness;
    // Without a wall there is no casing, so the solid disc is cleared again and the concrete is
    // left untouched.
    if (t <= 0.0) {
        Clear(Slice_Area_Casing);
        return;
    }
    const double di = d - 2.0 * t;
    // A wall at least as thick as the radius leaves no hole, and the casing stays a solid disc.
    if (di > 0.0) Add_Circle_In_Slices(di, d / 2.0 - t, rd_Pi * di * di / 4.0, Slice_Area_Casing, -1);
    // In a section whose material is steel there is no concrete for the casing to replace.
    if (i_Section_Material != i_Material_Steel)
        for (int k = 1; k <= n; ++k) Slice_Area_Concrete(k) -= Slice_Area_Casing(k);
}

void Compute_Core_Slice_Areas(int& k) {
    Clear(Slice_Area_Core);
    Clear(Slice_Area_Core_Concrete);
    Slice_Work.fill(0.0);
    const int kk = k < 1 ? 1 : (k > 12 ? 12 : k);
    const double dk = Core_Diameter(kk), tc = Core_Wall_Thickness, yk = Work_Core_Y(k < 1 ? 1 : k);
    // Without a diameter there is no core. A top slice of 1 with a bottom slice of 0 makes a loop
    // from top to bottom run zero times.
    if (!(dk > 0.0)) {
        i_Core_Top_Slice = 1;
        i_Core_Bottom_Slice = 0;
        return;
    }
    Add_Circle_In_Slices(dk, yk + dk / 2.0, rd_Pi * dk * dk / 4.0, Slice_Area_Core, 1, &i_Core_Top_Slice,
                         &i_Core_Bottom_Slice);
    // The whole outer disc of the core comes off the surrounding concrete, its inside included.
    // Concrete within the core is kept apart in Slice_Area_Core_Concrete.
    for (int i = 1; i <= N_Slices; ++i) Slice_Area_Concrete(i) -= Slice_Area_Core(i);
    // An unfilled core without a wall thickness is treated as solid and keeps its full disc.
    if (tc <= 0.0 && !b_Core_Filled_Cur) return;
    const double di = dk - 2.0 * tc;
    if (!(di > 0.0)) return;
    Slice_Array inner;
    inner.fill(0.0);
    Add_Circle_In_Slices(di, yk + dk / 2.0 - tc, rd_Pi * di * di / 4.0, inner, 1, &i_Core_Inner_Top_Slice,
                         &i_Core_Inner_Bottom_Slice);
    // Removing the inner disc leaves the wall alone. The same disc becomes the core's concrete
    // when the core is filled and its law is not i_Concrete_Law_1.
    for (int i = 1; i <= N_Slices; ++i) Slice_Area_Core(i) -= inner(i);
    if (i_Concrete_Law_Core != i_Concrete_Law_1)
        for (int i = 1; i <= N_Slices; ++i) Slice_Area_Core_Concrete(i) = inner(i);
    if (!b_Core_Filled_Cur) Clear(Slice_Area_Core_Concrete);
}

void Compute_HP_Slice_Areas() {
    Clear(Slice_Area_HPile);
    double low = 0, high = 0;
    fn_Polygon_Y_Range(Work_HPile_Poly, i_Num_HPile_Points, low, high);
    // Only slices the H reaches are clipped; the others keep the 0 from the clearing above. The
    // higher level gives the smaller slice index, so the loop runs downwards through the section.
    i_HPile_Top_Slice = fn_FindSliceY(high);
    i_HPile_Bottom_Slice = fn_FindSliceY(low);
    for (int s = i_HPile_Top_Slice; s <= i_HPile_Bottom_Slice; ++s) {
        double lo = SliceY(s), hi = SliceY(s - 1);
        Slice_Area_HPile(s) = fn_Polygon_Area_Between_Y(Work_HPile_Poly, i_Num_HPile_Points, lo, hi);
    }
    for (int i = 1; i <= N_Slices; ++i) Slice_Area_Concrete(i) -= Slice_Area_HPile(i);
}

// In the models with concrete, the gross area of each slice is set first and the routines for the
// embedded parts then reduce it. Running one of them before the gross area is set would lose its
// deduction.
void Compute_Slice_Areas() {
    const int model = i_Section_Model;
    const int n = N_Slices;
    const double h = Slice_Thickness;
    int one = 1;
    auto rectangle = [&] {
        for (int i = 1; i <= n; ++i) Slice_Area_Concrete(i) = Slice_Section_Depth * Slice_Section_Width / rd_N_Slices;
    };
    auto outline = [&] {
        for (int i = 1; i <= n; ++i) {
            // Slice 1 starts at the highest point of the rotated outline, and the levels match the
            // SliceY table.
            double lo = Slice_Y_Max - i * h, hi = Slice_Y_Max - (i - 1) * h;
            Slice_Area_Concrete(i) = fn_Polygon_Area_Between_Y(Work_Outline, i_Num_Outline_Points, lo, hi);
        }
    };
    switch (model) {
        case 1: rectangle(); Compute_Rebar_Slice_Areas(); break;
        case 2: rectangle(); Compute_Rebar_Slice_Areas(); Compute_Core_Slice_Areas(one); break;
        case 3: Compute_Concrete_Slice_Areas(); Compute_Rebar_Slice_Areas(); break;
        case 5: Compute_Concrete_Slice_Areas(); Compute_Rebar_Slice_Areas(); Compute_Core_Slice_Areas(one); break;
        case 6: Compute_Concrete_Slice_Areas(); Compute_Casing_Slice_Areas(); Compute_Rebar_Slice_Areas(); break;
        case 7:
            Compute_Concrete_Slice_Areas();
            Compute_Casing_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            Compute_Core_Slice_Areas(one);
            break;
        case 9: Compute_Casing_Slice_Areas(); break;
        case 10: outline(); Compute_Rebar_Slice_Areas(); break;
        case 11: {
            outline();
            Compute_Rebar_Slice_Areas();
            const int nc = i_Num_Cores > 12 ? 12 : i_Num_Cores;
            // Every core is deducted from the concrete that the bars and the earlier cores have
            // left.
            for (int k = 1; k <= nc; ++k) Compute_Core_Slice_Areas(k);
            break;
        }
        case 12: {
            const double c = rd_Cover_Cur, bb = Slice_Section_Width;
            // The confined core reaches from yb to yt and is narrower than the section by the
            // cover on both sides.
            const double yb = Slice_Y_Min + c, yt = Slice_Y_Max - c, bc = bb - 2.0 * c;
            for (int i = 1; i <= n; ++i) {
                const double t = SliceY(i - 1), b = SliceY(i), s = t - b;
                // The slice is cut to the height of the confined core. With a width of 20, a cover
                // of 1.5 and yt = 8.5, the slice from 8 to 9 has 17 * 0.5 = 8.5 confined and 11.5
                // of cover. A slice wholly within the cover has hi at or below lo and gets no
                // confined area.
                const double lo = b > yb ? b : yb, hi = t < yt ? t : yt;
                Slice_Area_Confined(i) = hi > lo ? bc * (hi - lo) : 0.0;
                Slice_Area_Cover(i) = bb * s - Slice_Area_Confined(i);
                Slice_Area_Concrete(i) = bb * s;
            }
            Compute_Rebar_Slice_Areas();
            break;
        }
        case 13: {
            double d = Slice_Section_Depth;
            const double c = rd_Cover_Cur;
            double dc = d - 2.0 * c;
            const double rc = d / 2.0 - c;
            Slice_Array cum, cumc;
            for (int i = 1; i <= n; ++i) {
                double hh = i * h;
                cum(i) = fn_Circle_Segment_Area(d, hh);
                Slice_Area_Cover(i) = Slice_Area_Confined(i) = 0.0;
                const double yb = SliceY(i);
                // `cumc` is the area of the confined circle above the slice's lower boundary:
                // nothing while that boundary is above the circle, a segment within it and the
                // full circle below it. The circle's top lies c below the section's, so its
                // segment depth is i * h - c; with h = 1 and c = 2, slice 5 has a depth of 3.
                if (yb > rc) {
                    cumc(i) = 0.0;
                } else if (yb >= -rc) {
                    double hc = i * h - c;
                    cumc(i) = fn_Circle_Segment_Area(dc, hc);
                } else {
                    cumc(i) = dc > 0.0 ? rd_Pi * dc * dc / 4.0 : 0.0;
                }
            }
            for (int i = n; i >= 1; --i) {
                const double a = i >= 2 ? cum(i) - cum(i - 1) : cum(1);
                const double ac = i >= 2 ? cumc(i) - cumc(i - 1) : cumc(1);
                Slice_Area_Cover(i) = a - ac;
                Slice_Area_Confined(i) = ac;
                // The concrete area is the confined part alone here, and the bars are then
                // deducted from it.
                Slice_Area_Concrete(i) = ac;
            }
            Compute_Rebar_Slice_Areas();
            break;
        }
        case 14:
        case 15:
            Compute_Concrete_Slice_Areas();
            Compute_Casing_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            Compute_HP_Slice_Areas();
            break;
        case 16:
        case 17: Compute_HP_Slice_Areas(); break;
        default: break;
    }
}

}  // namespace zolva
