// Axial force and moments of a sliced section, the section moment of a curve
// point and the interpolation on a finished curve.
#include <cmath>

#include "common/model/run_state.h"
#include "section/confined_section_force.h"
#include "section/material_laws.h"
#include "section/section_forces.h"
#include "section/slice_model.h"

namespace zolva {

namespace {

// Fills the slice forces as stress times area and returns their sum. The range is cut to
// 1..N_Slices, and an empty range gives 0. The force array is a lasting result: the moment
// routines read it later, and slices outside lo..hi keep whatever they held before.
double Sum_Products(Slice_Array& force, const Slice_Array& stress, const Slice_Array& area, int lo, int hi) {
    double sum = 0.0;
    if (lo < 1) lo = 1;
    if (hi > N_Slices) hi = N_Slices;
    for (int i = lo; i <= hi; ++i) {
        force(i) = stress(i) * area(i);
        sum += force(i);
    }
    return sum;
}

// Lever arm of a slice about mid-depth of the section, positive above it. With a depth of 30, a
// slice centroid at 5 has arm 10 and one at 25 has arm -10, so compression at the top and tension
// at the bottom both add positive moment.
double Arm(int i) { return Slice_Section_Depth / 2.0 - Slice_Centroid_Depth(i); }

// Sums stored slice forces times their arms. The forces must come from a force evaluation at the
// same curvature and axis depth, and lo..hi should match the range that evaluation filled, since
// slices outside it may hold older values.
double Moment_Of(const Slice_Array& force, int lo, int hi) {
    double sum = 0.0;
    if (lo < 1) lo = 1;
    if (hi > N_Slices) hi = N_Slices;
    for (int i = lo; i <= hi; ++i) sum += force(i) * Arm(i);
    return sum;
}

// Works from stress and area over all slices instead of a stored force array, so it needs current
// stresses but no earlier call of Sum_Products.
double Moment_Of_Stress(const Slice_Array& stress, const Slice_Array& area) {
    double sum = 0.0;
    for (int i = 1; i <= N_Slices; ++i) sum += stress(i) * area(i) * Arm(i);
    return sum;
}

void Concrete_Force() { F_Concrete = Sum_Products(Slice_Conc_Force, Slice_Conc_Stress, Slice_Area_Concrete, 1, N_Slices); }

void Compute_Rebar_Force() { F_Rebar = Sum_Products(Slice_Steel_Force, Slice_Steel_Stress, Slice_Area_Rebar, 1, N_Slices); }

void Compute_Casing_Force() {
    // Written as a negated comparison so that a NaN thickness also counts as no casing. The slice
    // forces are cleared along with the total because Compute_Casing_Moment sums the array without
    // looking at the thickness.
    if (!(rd_Casing_Thickness > 0.0)) {
        F_Casing = 0.0;
        Slice_Casing_Force.fill(0.0);
        return;
    }
    F_Casing = Sum_Products(Slice_Casing_Force, Slice_Casing_Stress, Slice_Area_Casing, 1, N_Slices);
}

void Compute_Concrete_Force() {
    F_Cover_Concrete = Sum_Products(Slice_Cover_Force, Slice_Cover_Stress, Slice_Area_Cover, 1, N_Slices);
    F_Conf_Concrete = Sum_Products(Slice_Conf_Force, Slice_Conf_Stress, Slice_Area_Confined, 1, N_Slices);
    F_Concrete = F_Conf_Concrete + F_Cover_Concrete;
}

void Compute_Core_Force() {
    if (!(Core_Diameter(1) > 0.0)) {
        F_Core = 0.0;
        return;
    }
    F_Core = Sum_Products(Slice_HCore_Force, Slice_HCore_Stress, Slice_Area_Core, i_Core_Top_Slice, i_Core_Bottom_Slice);
}

// The H section stores its forces in Slice_HCore_Force, the same array Compute_Core_Force fills.
// This works because no model in the switches below sums both a core and an H section; a new model
// that did would have the second call overwrite the first one's slices.
void HPile_Force() {
    F_HPile = Sum_Products(Slice_HCore_Force, Slice_HCore_Stress, Slice_Area_HPile, i_HPile_Top_Slice, i_HPile_Bottom_Slice);
}

// Concrete inside the core carries force only when the core is filled and its material law is not
// i_Concrete_Law_1. The set-up gives that law to sections without core concrete.
void Compute_Concrete_Force_Inside_Core() {
    if (i_Concrete_Law_Core == i_Concrete_Law_1 || !b_Core_Filled_Cur) {
        F_Core_Concrete = 0.0;
        return;
    }
    F_Core_Concrete = Sum_Products(Slice_Core_Conc_Force, Slice_Core_Conc_Stress, Slice_Area_Core_Concrete, 1, N_Slices);
}

// Each material's slice stresses and, from them, its slice forces and total.
// The materials are independent of one another, except that the core concrete
// reads the cracking flag the section's concrete leaves.
void Concrete_Stress_And_Force() {
    Compute_Concrete_Slice_Stress();
    Concrete_Force();
}

void Rebar_Stress_And_Force() {
    Compute_Steel_Slice_Stress_By_Type();
    Compute_Rebar_Force();
}

void Casing_Stress_And_Force() {
    Compute_Casing_Slice_Stress();
    Compute_Casing_Force();
}

void Core_Stress_And_Force() {
    Compute_Core_Steel_Slice_Stress();
    Compute_Core_Force();
}

void Core_Concrete_Stress_And_Force() {
    Compute_Core_Concrete_Slice_Stress();
    Compute_Concrete_Force_Inside_Core();
}

void HPile_Stress_And_Force() {
    Compute_HPile_Slice_Stress();
    HPile_Force();
}

}  // namespace

// Plane sections: strain grows linearly from zero at depth c, with compression positive. For phi =
// 0.0002 and c = 12, a slice at depth 2 gets 0.002 and one at depth 22 gets -0.002.
void Compute_Slice_Strains(double& phi, double& c) {
    for (int i = 1; i <= N_Slices; ++i) Slice_Strain(i) = (c - Slice_Centroid_Depth(i)) * phi;
}

// Evaluates the axial force for axis depth c at the current curve point and leaves it in F_Total.
// Strains come first, then each material's stresses and forces, then the sum of the materials that
// the model has. The slice arrays stay filled for Compute_Total_Moment. A model without a case
// leaves F_Total unchanged.
void Compute_Axial_Thrust_Force(double& c) {
    ++Force_Evaluation_Count;
    // Point and thrust indices below 1 read entry 1, since the curve tables are indexed from 1.
    double phi = MC_Curvature(i_MC_Point < 1 ? 1 : i_MC_Point, i_MC_Thrust < 1 ? 1 : i_MC_Thrust);
    b_Steel_Yielded = false;
    const bool confined = i_Section_Model == Model_Rectangular_Confined || i_Section_Model == Model_Shaft_Confined;
    // A true return means the confined routine has dealt with the section. On false, the same
    // section goes through the slice strains and the switch below.
    if (confined && Compute_Confined_Section_Force(phi, c)) return;
    Compute_Slice_Strains(phi, c);
    switch (i_Section_Model) {
        case 1:
        case 3:
        case 10:
        case 11:
            Concrete_Stress_And_Force();
            Rebar_Stress_And_Force();
            F_Total = F_Concrete + F_Rebar;
            break;
        case 2:
            Concrete_Stress_And_Force();
            Rebar_Stress_And_Force();
            Core_Stress_And_Force();
            F_Total = F_Concrete + F_Rebar + F_Core;
            break;
        // Core concrete has to come after the section's concrete here and in case 7, because it
        // reads the cracking flag that the latter leaves.
        case 5:
            Concrete_Stress_And_Force();
            Rebar_Stress_And_Force();
            Core_Stress_And_Force();
            Core_Concrete_Stress_And_Force();
            F_Total = F_Concrete + F_Rebar + F_Core + F_Core_Concrete;
            break;
        case 6:
            Concrete_Stress_And_Force();
            Casing_Stress_And_Force();
            Rebar_Stress_And_Force();
            F_Total = F_Concrete + F_Casing + F_Rebar;
            break;
        case 7:
            Concrete_Stress_And_Force();
            Casing_Stress_And_Force();
            Rebar_Stress_And_Force();
            Core_Stress_And_Force();
            Core_Concrete_Stress_And_Force();
            F_Total = F_Casing + F_Core + F_Core_Concrete + F_Concrete + F_Rebar;
            break;
        case 9:
            Casing_Stress_And_Force();
            F_Total = F_Casing;
            break;
        case 12:
        case 13:
            Compute_Confined_Concrete_Force_Stress();
            Compute_Cover_Concrete_Slice_Stress();
            Compute_Rebar_Slice_Stress();
            Compute_Concrete_Force();
            Compute_Rebar_Force();
            F_Total = F_Concrete + F_Rebar;
            break;
        case 14:
        case 15:
            Concrete_Stress_And_Force();
            Casing_Stress_And_Force();
            Rebar_Stress_And_Force();
            HPile_Stress_And_Force();
            F_Total = F_Concrete + F_Casing + F_Rebar + F_HPile;
            break;
        case 16:
        case 17:
            HPile_Stress_And_Force();
            F_Total = F_HPile;
            break;
        default: break;
    }
}

// For a confined section this does not refresh the slice forces, so a moment taken afterwards
// still belongs to the last full evaluation. Call Compute_Axial_Thrust_Force at the final depth
// before asking for moments.
double Axial_Force_Only(double c) {
    const bool confined = i_Section_Model == Model_Rectangular_Confined || i_Section_Model == Model_Shaft_Confined;
    double force = 0.0;
    const double phi = MC_Curvature(i_MC_Point < 1 ? 1 : i_MC_Point, i_MC_Thrust < 1 ? 1 : i_MC_Thrust);
    if (confined && Confined_Section_Force_Only(phi, c, force)) return force;
    Compute_Axial_Thrust_Force(c);
    return F_Total;
}

void Compute_Concrete_Moment() { M_Concrete = Moment_Of_Stress(Slice_Conc_Stress, Slice_Area_Concrete); }

void Compute_Concrete_Moment_2() {
    M_Conf_Concrete = Moment_Of_Stress(Slice_Conf_Stress, Slice_Area_Confined);
    M_Cover_Concrete = Moment_Of_Stress(Slice_Cover_Stress, Slice_Area_Cover);
    M_Concrete = M_Conf_Concrete + M_Cover_Concrete;
}

void Compute_Concrete_Core_Moment() { M_Core_Concrete = Moment_Of_Stress(Slice_Core_Conc_Stress, Slice_Area_Core_Concrete); }
void Compute_Rebar_Moment() { M_Rebar = Moment_Of(Slice_Steel_Force, 1, N_Slices); }
void Compute_Core_Moment() { M_Core = Moment_Of(Slice_HCore_Force, i_Core_Top_Slice, i_Core_Bottom_Slice); }
void Compute_Casing_Moment() { M_Casing = Moment_Of(Slice_Casing_Force, 1, N_Slices); }
void Compute_HPile_Moment() { M_HPile = Moment_Of(Slice_HCore_Force, i_HPile_Top_Slice, i_HPile_Bottom_Slice); }
void Compute_Steel_Pipe_Moment() { Compute_Casing_Moment(); }

// Finishes curve point i_MC_Point of thrust t: sums the material moments from the slice state of
// the last force evaluation, then stores moment, EI and the two edge strains. The material moments
// are zeroed first so that those absent from the model do not keep values of an earlier point.
void Compute_Total_Moment(int& t) {
    const int i = i_MC_Point;
    M_Concrete = M_Rebar = M_Casing = M_Core = M_Core_Concrete = M_HPile = 0.0;
    // Starts from the stored moment, so a model without a case keeps its table value instead of
    // getting zero.
    double m = MC_Moment(i, t);
    bool summed = true;
    switch (i_Section_Model) {
        case 1: case 3: case 10: case 11:
            Compute_Concrete_Moment(); Compute_Rebar_Moment();
            m = M_Concrete + M_Rebar;
            break;
        case 2:
            Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Core_Moment();
            m = M_Concrete + M_Rebar + M_Core;
            break;
        case 4:
            Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_HPile_Moment();
            m = M_Concrete + M_Rebar + M_HPile;
            break;
        case 5:
            Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Core_Moment(); Compute_Concrete_Core_Moment();
            m = M_Concrete + M_Rebar + M_Core + M_Core_Concrete;
            break;
        case 6:
            Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Casing_Moment();
            m = M_Concrete + M_Rebar + M_Casing;
            break;
        case 7:
            Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Casing_Moment(); Compute_Core_Moment();
            Compute_Concrete_Core_Moment();
            m = M_Concrete + M_Rebar + M_Casing + M_Core + M_Core_Concrete;
            break;
        case 8:
            Compute_Concrete_Moment(); Compute_HPile_Moment(); Compute_Casing_Moment();
            m = M_Concrete + M_HPile + M_Casing;
            break;
        case 9:
            Compute_Steel_Pipe_Moment();
            m = M_Casing;
            break;
        case 12: case 13:
            Compute_Concrete_Moment_2(); Compute_Rebar_Moment();
            m = M_Concrete + M_Rebar;
            break;
        case 14: case 15:
            Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Casing_Moment(); Compute_HPile_Moment();
            m = M_Concrete + M_Rebar + M_Casing + M_HPile;
            break;
        case 16: case 17:
            Compute_HPile_Moment();
            m = M_HPile;
            break;
        default:
            summed = false;
            break;
    }
    const int model = i_Section_Model;
    // With softening adjustment on, the moment of a curve never falls below that of the point
    // before: after 5000, a computed 4800 is stored as 5000, and EI below uses the 5000. Models 9,
    // 16 and 17, which sum steel alone, are left as computed, and the first point has no
    // predecessor.
    if (summed && model != 9 && model != 16 && model != 17 && i > 1 && b_Adjust_Softening_Cur && MC_Moment(i - 1, t) > m)
        m = MC_Moment(i - 1, t);
    MC_Moment(i, t) = m;
    const double phi = MC_Curvature(i, t);
    MC_EI(i, t) = phi != 0.0 ? m / phi : 0.0;
    const double c = MC_NA_Depth(i, t);
    // Strain at the top edge, depth 0, with the concrete prestrain added unless the section is
    // steel. For phi = 0.0001, c = 10 and a depth of 30 the curvature part is 0.001 here and
    // -0.002 at the bottom edge.
    MC_Compression_Strain(i, t) = phi * c + (i_Section_Material == i_Material_Steel ? 0.0 : rd_Conc_Prestrain);
    MC_Tension_Strain(i, t) = phi * (c - Slice_Section_Depth);
}

// Reads Y at x on the curve of thrust t by linear interpolation over its first n points. X should
// rise with the point number, since the search walks forward and stops at the first point not
// below x. The count is cut to 0..Max_MEI_Points to stay inside the local arrays.
void fn_Interp_MC_Curve(int& t, double& x, double& result, const MC_Table& X, const MC_Table& Y, int& n) {
    double xs[Max_MEI_Points] = {}, ys[Max_MEI_Points] = {};
    const int m = n < 0 ? 0 : (n > Max_MEI_Points ? Max_MEI_Points : n);
    for (int k = 1; k <= m; ++k) {
        xs[k - 1] = X(k, t);
        ys[k - 1] = Y(k, t);
    }
    // A curve of fewer than two points has no interval: its one value (or 0).
    if (m < 2) {
        result = m == 1 ? ys[0] : 0.0;
        return;
    }
    // Index k is the upper end of the interval and stops at m - 1, the last point. An x below the
    // first point stays in the first interval and is extrapolated: points (1, 10) and (2, 20) give
    // 5 at x = 0.5.
    int k = 1;
    while (x > xs[k] && k + 2 <= m) ++k;
    const double dx = xs[k] - xs[k - 1];
    // Two points with the same X would divide by zero, so the lower point's value is taken.
    result = dx != 0.0 ? ys[k - 1] + (x - xs[k - 1]) * (ys[k] - ys[k - 1]) / dx : ys[k - 1];
    // Beyond the last point the curve is held flat instead of extrapolated: the same two points
    // give 20 at x = 3.
    if (x > xs[m - 1]) result = ys[m - 1];
}

}  // namespace zolva
