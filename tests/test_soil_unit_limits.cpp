// Class limits and warning bounds that the soil models state in both unit
// systems: the same soil in US customary units and in SI falls in the same
// class and records the same warnings, right at each limit and on either side
// of it. Every model is run on one layer whose properties are given in US
// customary units and converted to SI through the exact factors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/unit_factors.h"
#include "tests/test_soil_support.h"

using namespace zolva;
using namespace zolva::soil_test;

namespace {

// Properties of the layer in US customary internal units (psi, pci, degrees);
// k is the subgrade modulus in pci, or the initial rock modulus Eir in psi.
struct Soil {
    double gamma = 0.03, c = 10.0, phi = 30.0, e50 = 0.0, k = 0.0;
};

// One layer of the given code from the pile head (the ground surface) to
// 600 in, b = 24 in, nodes every 10 in.
void Build(int units, int code, const Soil& s) {
    const bool si = (units == 2);
    const double L = si ? Meters_Per_Inch : 1.0, S = si ? KPa_Per_Psi : 1.0, W = si ? KN_M3_Per_Pci : 1.0;
    Reset_Soil_State(24.0 * L, units);
    LayerKTop.fill(0.0);
    LayerKBottom.fill(0.0);
    const int l = Add_Layer(code, 0.0, 600.0 * L);
    Set_Prop(ProfGamma, l, s.gamma * W, s.gamma * W);
    Set_Prop(ProfCohesion, l, s.c * S, s.c * S);
    Set_Prop(ProfPhi, l, s.phi, s.phi);
    Set_Prop(ProfE50, l, s.e50, s.e50);
    Set_Prop(ProfRQD, l, 50.0, 50.0);
    Set_Prop(ProfKrm, l, 0.0002, 0.0002);
    LayerKTop(l) = LayerKBottom(l) = s.k * (code == WeakRock ? S : W);
    PileLength = 600.0 * L;
    Set_Nodes(60, 600.0 * L);
    Assign_Nodes_To_Layers();
}

// Secant moduli of the node 100 in deep at no deflection and at 0.05 in, in
// lb/in^2 whatever the units of the run.
struct Moduli {
    double at0, at005;
};

Moduli Moduli_Of(int units, int code, const Soil& s) {
    Build(units, code, s);
    const double L = units == 2 ? Meters_Per_Inch : 1.0, S = units == 2 ? KPa_Per_Psi : 1.0;
    Moduli m{Node_Es_At(11, 0.0) / S, Node_Es_At(11, 0.05 * L) / S};
    return m;
}

// The soil with the property that a limit applies to set to v.
enum class Property { Cohesion, Unit_Weight };
Soil With(Soil s, Property p, double v) {
    (p == Property::Cohesion ? s.c : s.gamma) = v;
    return s;
}

// Just below, at and just above a limit.
constexpr double Sides[3] = {1.0 - 1e-8, 1.0, 1.0 + 1e-8};

}  // namespace

// A soil at a class limit of a default (eps50, k) or of the water table, or a
// hair's breadth from it, gets the same modulus in both unit systems; and the
// class does change across the limit, so the comparison tests the class.
TEST(SoilUnitLimits, ClassLimitsGiveTheSameClassInBothUnitSystems) {
    struct Case {
        const char* name;
        int code;
        Soil soil;
        Property property;
        double limit;  // US customary
    };
    const Soil silt{0.03, 10.0, 30.0, 0.0, 0.0};
    const Soil sand{0.03, 0.0, 35.0, 0.0, 0.0};
    const Case cases[] = {
        {"soft clay eps50, 500 psf", SoftClay, silt, Property::Cohesion, 500.0 / 144.0},
        {"soft clay eps50, 1000 psf", SoftClay, silt, Property::Cohesion, 1000.0 / 144.0},
        {"soft clay eps50, 4000 psf", SoftClay, silt, Property::Cohesion, 4000.0 / 144.0},
        {"stiff clay with water, 1000 psf", StfClyBW, silt, Property::Cohesion, 1000.0 / 144.0},
        {"stiff clay with water, 2000 psf", StfClyBW, silt, Property::Cohesion, 2000.0 / 144.0},
        {"stiff clay with water, 4000 psf", StfClyBW, silt, Property::Cohesion, 4000.0 / 144.0},
        {"stiff clay without water, 1000 psf", 4, silt, Property::Cohesion, 1000.0 / 144.0},
        {"stiff clay without water, 2000 psf", 4, silt, Property::Cohesion, 2000.0 / 144.0},
        {"stiff clay without water with k, 1000 psf", 5, silt, Property::Cohesion, 1000.0 / 144.0},
        {"stiff clay without water with k, 4000 psf", 5, silt, Property::Cohesion, 4000.0 / 144.0},
        {"cemented silt k, 1000 psf", CemSilt, silt, Property::Cohesion, 1000.0 / 144.0},
        {"cemented silt k, 2000 psf", CemSilt, silt, Property::Cohesion, 2000.0 / 144.0},
        {"cemented silt k, 4000 psf", CemSilt, silt, Property::Cohesion, 4000.0 / 144.0},
        {"cemented silt k, 77.88 pcf", CemSilt, Soil{0.03, 10.0, 40.0, 0.0, 0.0}, Property::Unit_Weight,
         0.04507112268518519},
        {"API sand water table, 77.76 pcf", APISand, sand, Property::Unit_Weight, 0.045},
        {"Reese sand water table, 77.76 pcf", Sand, sand, Property::Unit_Weight, 0.045},
    };
    for (const Case& c : cases) {
        Moduli us[3], si[3];
        for (int side = 0; side < 3; ++side) {
            const Soil s = With(c.soil, c.property, c.limit * Sides[side]);
            us[side] = Moduli_Of(1, c.code, s);
            si[side] = Moduli_Of(2, c.code, s);
            EXPECT_NEAR(si[side].at0, us[side].at0, 1e-5 * us[side].at0) << c.name << ", side " << side;
            EXPECT_NEAR(si[side].at005, us[side].at005, 1e-5 * us[side].at005) << c.name << ", side " << side;
        }
        // The limit parts two classes: the moduli jump across it.
        const bool jumps = std::fabs(us[0].at0 - us[2].at0) > 0.01 * us[1].at0 ||
                           std::fabs(us[0].at005 - us[2].at005) > 0.01 * us[1].at005;
        EXPECT_TRUE(jumps) << c.name;
    }
}

// The strength warnings of the models: a strength right at a bound records
// nothing in either unit system, one a hair beyond it records the warning in
// both.
TEST(SoilUnitLimits, StrengthWarningBoundsAreTheSameInBothUnitSystems) {
    struct Case {
        const char* name;
        int code;
        double limit;        // psi
        bool above;          // the warning is for strengths above the limit
        int us_warning, si_warning;
    };
    const Case cases[] = {
        {"soft clay, 1250 psf", SoftClay, 1250.0 / 144.0, true, 3041, 3042},
        {"stiff clay with water, 500 psf", StfClyBW, 500.0 / 144.0, false, 3051, 3053},
        {"stiff clay with water, 8000 psf", StfClyBW, 8000.0 / 144.0, true, 3052, 3054},
        {"stiff clay without water, 500 psf", 4, 500.0 / 144.0, false, 3061, 3063},
        {"stiff clay without water, 8000 psf", 4, 8000.0 / 144.0, true, 3062, 3064},
        {"stiff clay without water with k, 500 psf", 5, 500.0 / 144.0, false, 3261, 3263},
        {"stiff clay without water with k, 8000 psf", 5, 8000.0 / 144.0, true, 3262, 3264},
        {"weak rock, 100 psi", WeakRock, 100.0, false, 3071, 3073},
        {"weak rock, 500 psi", WeakRock, 500.0, true, 3072, 3074},
        {"vuggy limestone, 1000 psi", VuggyLS, 1000.0, false, 308, 308},
        {"vuggy limestone, 2500 psi", VuggyLS, 2500.0, true, 308, 308},
    };
    for (const Case& c : cases) {
        int count[2][3];
        for (int side = 0; side < 3; ++side) {
            Soil s{0.03, c.limit * Sides[side], 30.0, 0.0, c.code == WeakRock ? 50000.0 : 0.0};
            for (int units : {1, 2}) {
                Build(units, c.code, s);
                Clear_Warnings();
                Compute_PY_Curves_At_Nodes();
                ASSERT_EQ(i_Error_Code, 0) << c.name;
                count[units - 1][side] = Warning_Count(units == 1 ? c.us_warning : c.si_warning);
            }
            EXPECT_EQ(count[1][side], count[0][side]) << c.name << ", side " << side;
        }
        EXPECT_EQ(count[0][1], 0) << c.name << ": a strength at the bound is within the range";
        EXPECT_GT(count[0][c.above ? 2 : 0], 0) << c.name << ": a strength beyond the bound is outside it";
        EXPECT_EQ(count[0][c.above ? 0 : 2], 0) << c.name;
    }
}
