// Class limits and warning bounds that the soil models state in both unit
// systems: the same soil in US customary units and in SI falls in the same
// class and records the same warnings, right at each limit and on either side
// of it. A value at a limit is there in exact arithmetic, whatever its last
// bit: the SI value converted by the engine's factor, by the same factors
// multiplied in another order, and typed as a decimal at full precision, and
// the values a bit or two either side of each, all take the class that exact
// arithmetic gives the US customary value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/model/measures.h"
#include "tests/test_soil_support.h"

using namespace zolva;
using namespace zolva::soil_test;

namespace {

// The exact definitions, written out here rather than taken from the
// engine's header: 1 in = 0.0254 m, 1 ft = 12 in, 1 lbf = 4.4482216152605 N.
constexpr double In = 0.0254, Ft = 12.0 * In, Kn_Per_Lb = 4.4482216152605e-3;

// Properties of the layer in US customary internal units (psi, pci, degrees);
// k is the subgrade modulus in pci, or the initial rock modulus Eir in psi.
struct Soil {
    double gamma = 0.03, c = 10.0, phi = 30.0, e50 = 0.0, k = 0.0;
};

// One layer of the given code from the pile head (the ground surface) to
// 600 in, b = 24 in, nodes every 10 in; the properties in the run's units
// (psi, pci or kPa, kN/m3).
void Build_In_Run_Units(int units, int code, const Soil& s) {
    const bool si = (units == 2);
    const double L = si ? In : 1.0;
    Reset_Soil_State(24.0 * L, units);
    LayerKTop.fill(0.0);
    LayerKBottom.fill(0.0);
    const int l = Add_Layer(code, 0.0, 600.0 * L);
    Set_Prop(ProfGamma, l, s.gamma, s.gamma);
    Set_Prop(ProfCohesion, l, s.c, s.c);
    Set_Prop(ProfPhi, l, s.phi, s.phi);
    Set_Prop(ProfE50, l, s.e50, s.e50);
    Set_Prop(ProfRQD, l, 50.0, 50.0);
    Set_Prop(ProfKrm, l, 0.0002, 0.0002);
    LayerKTop(l) = LayerKBottom(l) = s.k;
    PileLength = 600.0 * L;
    Set_Nodes(60, 600.0 * L);
    Assign_Nodes_To_Layers();
}

// The soil in US customary internal units converted to SI.
Soil To_SI(Soil s, int code) {
    s.gamma *= KN_M3_Per_Pci;
    s.c *= KPa_Per_Psi;
    s.k *= (code == WeakRock ? KPa_Per_Psi : KN_M3_Per_Pci);
    return s;
}

// The soil given in US customary internal units, converted for an SI run.
void Build(int units, int code, const Soil& s) { Build_In_Run_Units(units, code, units == 2 ? To_SI(s, code) : s); }

// Secant moduli of the node 100 in deep at no deflection and at 0.05 in, in
// lb/in^2 whatever the units of the run.
struct Moduli {
    double at0, at005;
};

Moduli Moduli_Now(int units) {
    const double L = units == 2 ? In : 1.0, S = units == 2 ? Kn_Per_Lb / (In * In) : 1.0;
    return {Node_Es_At(11, 0.0) / S, Node_Es_At(11, 0.05 * L) / S};
}

Moduli Moduli_Of(int units, int code, const Soil& s) {
    Build(units, code, s);
    return Moduli_Now(units);
}

// The soil with the property that a limit applies to set to v.
enum class Property { Cohesion, Unit_Weight };
Soil With(Soil s, Property p, double v) {
    (p == Property::Cohesion ? s.c : s.gamma) = v;
    return s;
}

// A limit as the input states it: a cohesion in psf, a unit weight in pcf, a
// rock strength in psi. Its US customary internal value is what the input
// conversion makes of it; its SI value is computed two ways and typed as
// the decimal of the exact product at full precision.
struct Limit {
    Property property;
    double us_input;  // psf, pcf or psi
    bool rock;        // a rock strength in psi, kept as entered
    const char* si_typed;
    double us_internal() const {
        if (rock) return us_input;
        return property == Property::Cohesion ? us_input / 144.0 : us_input / 1728.0;
    }
    // The SI values: the engine's factor on the internal value, the factors
    // on the input value in another order, the typed decimal and that
    // decimal written to 12 and to 10 significant digits.
    std::vector<double> si_ways() const {
        const double by_header = us_internal() * (property == Property::Cohesion ? KPa_Per_Psi : KN_M3_Per_Pci);
        double by_product;
        if (rock) by_product = us_input * Kn_Per_Lb / In / In;
        else if (property == Property::Cohesion) by_product = us_input * Kn_Per_Lb / (Ft * Ft);
        else by_product = us_input * Kn_Per_Lb / (Ft * Ft * Ft);
        const double typed = std::stod(si_typed);
        char twelve[32], ten[32];
        std::snprintf(twelve, sizeof twelve, "%.12g", typed);
        std::snprintf(ten, sizeof ten, "%.10g", typed);
        return {by_header, by_product, typed, std::stod(twelve), std::stod(ten)};
    }
};

// v and the values one and two bits either side of it.
std::vector<double> With_Neighbours(double v) {
    const double down = std::nextafter(v, -HUGE_VAL), up = std::nextafter(v, HUGE_VAL);
    return {std::nextafter(down, -HUGE_VAL), down, v, up, std::nextafter(up, HUGE_VAL)};
}

// Just below and just above a limit: beyond the band of 1e-9 that holds a
// value written to 10 digits, well inside a band ten times as wide.
constexpr double Below = 1.0 - 3e-9, Above = 1.0 + 3e-9;

bool Same(const Moduli& a, const Moduli& b, double tol) {
    return std::fabs(a.at0 - b.at0) <= tol * std::fabs(b.at0) && std::fabs(a.at005 - b.at005) <= tol * std::fabs(b.at005);
}

}  // namespace

// A soil at a class limit of a default (eps50, k) or of the water table takes
// the class exact arithmetic gives it, in both unit systems and however its
// value was written; a hair's breadth from the limit it takes the class of
// its side, which differs (the moduli jump), so the comparison tests the
// class.
TEST(SoilUnitLimits, AValueAtAClassLimitTakesOneClassInBothUnitSystems) {
    struct Case {
        const char* name;
        int code;
        Soil soil;
        Limit limit;
        bool at_takes_upper;  // the class of a value on the limit is that above it
    };
    const Soil silt{0.03, 10.0, 30.0, 0.0, 0.0};
    const Soil sand{0.03, 0.0, 35.0, 0.0, 0.0};
    const Property C = Property::Cohesion, G = Property::Unit_Weight;
    const Case cases[] = {
        {"soft clay eps50, 500 psf", SoftClay, silt, {C, 500, false, "23.940129490167921308"}, true},
        {"soft clay eps50, 1000 psf", SoftClay, silt, {C, 1000, false, "47.880258980335842616"}, true},
        {"soft clay eps50, 4000 psf", SoftClay, silt, {C, 4000, false, "191.52103592134337046"}, true},
        {"stiff clay with water, 1000 psf", StfClyBW, silt, {C, 1000, false, "47.880258980335842616"}, true},
        {"stiff clay with water, 2000 psf", StfClyBW, silt, {C, 2000, false, "95.760517960671685232"}, true},
        {"stiff clay with water, 4000 psf", StfClyBW, silt, {C, 4000, false, "191.52103592134337046"}, true},
        {"stiff clay without water, 1000 psf", 4, silt, {C, 1000, false, "47.880258980335842616"}, true},
        {"stiff clay without water, 2000 psf", 4, silt, {C, 2000, false, "95.760517960671685232"}, true},
        {"stiff clay without water, 4000 psf", 4, silt, {C, 4000, false, "191.52103592134337046"}, true},
        {"stiff clay without water with k, 1000 psf", 5, silt, {C, 1000, false, "47.880258980335842616"}, true},
        {"stiff clay without water with k, 2000 psf", 5, silt, {C, 2000, false, "95.760517960671685232"}, true},
        {"stiff clay without water with k, 4000 psf", 5, silt, {C, 4000, false, "191.52103592134337046"}, true},
        {"cemented silt k, 1000 psf", CemSilt, silt, {C, 1000, false, "47.880258980335842616"}, true},
        {"cemented silt k, 2000 psf", CemSilt, silt, {C, 2000, false, "95.760517960671685232"}, true},
        {"cemented silt k, 4000 psf", CemSilt, silt, {C, 4000, false, "191.52103592134337046"}, true},
        {"cemented silt k, 77.8829 pcf", CemSilt, Soil{0.03, 10.0, 40.0, 0.0, 0.0}, {G, 77.8829, false,
                                                                                   "12.234427237990808389"}, false},
        {"API sand water table, 77.76 pcf", APISand, sand, {G, 77.76, false, "12.215121188684104730"}, false},
        {"Reese sand water table, 77.76 pcf", Sand, sand, {G, 77.76, false, "12.215121188684104730"}, false},
    };
    for (const Case& c : cases) {
        const Limit& lim = c.limit;
        const double us = lim.us_internal();
        const Moduli below = Moduli_Of(1, c.code, With(c.soil, lim.property, us * Below));
        const Moduli above = Moduli_Of(1, c.code, With(c.soil, lim.property, us * Above));
        // The limit parts two classes: the moduli jump across it.
        EXPECT_FALSE(Same(below, above, 0.01)) << c.name;
        const Moduli& expected = c.at_takes_upper ? above : below;
        for (double v : With_Neighbours(us)) {
            const Moduli m = Moduli_Of(1, c.code, With(c.soil, lim.property, v));
            EXPECT_TRUE(Same(m, expected, 1e-6)) << c.name << ", US " << v << ": " << m.at0 << " " << expected.at0;
        }
        for (double si : lim.si_ways()) {
            for (double v : With_Neighbours(si)) {
                Build_In_Run_Units(2, c.code, With(To_SI(c.soil, c.code), lim.property, v));
                const Moduli m = Moduli_Now(2);
                char text[32];
                std::snprintf(text, sizeof text, "%.17g", v);
                EXPECT_TRUE(Same(m, expected, 1e-5)) << c.name << ", SI " << text << ": " << m.at0 << " " << expected.at0;
            }
        }
        // On either side the two unit systems agree too.
        EXPECT_TRUE(Same(Moduli_Of(2, c.code, With(c.soil, lim.property, us * Below)), below, 1e-5)) << c.name;
        EXPECT_TRUE(Same(Moduli_Of(2, c.code, With(c.soil, lim.property, us * Above)), above, 1e-5)) << c.name;
    }
}

// The strength warnings of the models: a strength at a bound, in either unit
// system and however it was written, records nothing; one a hair beyond it
// records the warning in both.
TEST(SoilUnitLimits, AStrengthAtAWarningBoundRecordsNothingInBothUnitSystems) {
    struct Case {
        const char* name;
        int code;
        Limit limit;
        bool above;  // the warning is for strengths above the bound
        int us_warning, si_warning;
    };
    const Property C = Property::Cohesion;
    const Case cases[] = {
        {"soft clay, 1250 psf", SoftClay, {C, 1250, false, "59.850323725419803270"}, true, 3041, 3042},
        {"stiff clay with water, 500 psf", StfClyBW, {C, 500, false, "23.940129490167921308"}, false, 3051, 3053},
        {"stiff clay with water, 8000 psf", StfClyBW, {C, 8000, false, "383.04207184268674093"}, true, 3052, 3054},
        {"stiff clay without water, 500 psf", 4, {C, 500, false, "23.940129490167921308"}, false, 3061, 3063},
        {"stiff clay without water, 8000 psf", 4, {C, 8000, false, "383.04207184268674093"}, true, 3062, 3064},
        {"stiff clay without water with k, 500 psf", 5, {C, 500, false, "23.940129490167921308"}, false, 3261,
         3263},
        {"stiff clay without water with k, 8000 psf", 5, {C, 8000, false, "383.04207184268674093"}, true, 3262,
         3264},
        {"weak rock, 100 psi", WeakRock, {C, 100, true, "689.47572931683613367"}, false, 3071, 3073},
        {"weak rock, 500 psi", WeakRock, {C, 500, true, "3447.3786465841806684"}, true, 3072, 3074},
        {"vuggy limestone, 1000 psi", VuggyLS, {C, 1000, true, "6894.7572931683613367"}, false, 308, 308},
        {"vuggy limestone, 2500 psi", VuggyLS, {C, 2500, true, "17236.893232920903342"}, true, 308, 308},
    };
    auto count_of = [](int units, int code, double strength, double eir, int warning) {
        Build_In_Run_Units(units, code, Soil{units == 2 ? 0.03 * KN_M3_Per_Pci : 0.03, strength, 30.0, 0.0, eir});
        Clear_Warnings();
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, 0);
        return Warning_Count(warning);
    };
    for (const Case& c : cases) {
        const double us = c.limit.us_internal();
        const double eir_us = c.code == WeakRock ? 50000.0 : 0.0, eir_si = eir_us * KPa_Per_Psi;
        for (double v : With_Neighbours(us)) EXPECT_EQ(count_of(1, c.code, v, eir_us, c.us_warning), 0) << c.name << ", US " << v;
        for (double si : c.limit.si_ways())
            for (double v : With_Neighbours(si))
                EXPECT_EQ(count_of(2, c.code, v, eir_si, c.si_warning), 0) << c.name << ", SI " << v;
        // A hair beyond the bound warns, a hair inside does not, in both systems.
        const double beyond = c.above ? Above : Below, inside = c.above ? Below : Above;
        EXPECT_GT(count_of(1, c.code, us * beyond, eir_us, c.us_warning), 0) << c.name;
        EXPECT_GT(count_of(2, c.code, us * beyond * KPa_Per_Psi, eir_si, c.si_warning), 0) << c.name;
        EXPECT_EQ(count_of(1, c.code, us * inside, eir_us, c.us_warning), 0) << c.name;
        EXPECT_EQ(count_of(2, c.code, us * inside * KPa_Per_Psi, eir_si, c.si_warning), 0) << c.name;
    }
}

// The SI texts of the weak-rock strength warnings print the bounds that are
// tested, 100 and 500 psi in kPa, to a hundredth of a kPa.
TEST(SoilUnitLimits, WeakRockWarningTextsPrintTheTestedBounds) {
    struct Case {
        int warning;
        const char* words;
        double bound;
    } cases[] = {{3073, "less than ", 100.0 * Kn_Per_Lb / (In * In)}, {3074, "greater than ", 500.0 * Kn_Per_Lb / (In * In)}};
    for (const Case& c : cases) {
        Reset_Soil_State();
        Captured_Streams streams;
        Record_Warning(c.warning);
        Write_Warning_Summary();
        const std::string report = streams.report();
        const std::size_t at = report.find(c.words);
        ASSERT_NE(at, std::string::npos) << c.warning << report;
        const std::string shown = report.substr(at + std::string(c.words).size());
        ASSERT_NE(shown.find(" kPa."), std::string::npos) << shown;
        const std::string digits = shown.substr(0, shown.find(" kPa."));
        EXPECT_NEAR(std::stod(digits), c.bound, 0.005) << c.warning << ": " << digits;
    }
    Clear_Warnings();
}

// The engine's unit factors are the exact ones: each is the double nearest
// its definition, computed here independently of the header in extended
// precision (whose error is a thousandth of the distance to the next double).
TEST(SoilUnitLimits, UnitFactorsAreTheExactDefinitions) {
    const long double in = 0.0254L, ft = 12.0L * in, kn_per_lb = 4.4482216152605e-3L;
    struct Factor {
        const char* name;
        double engine;
        long double exact;
    } factors[] = {
        {"m per in", Meters_Per_Inch, in},
        {"m per ft", Meters_Per_Foot, ft},
        {"mm per in", Millimeters_Per_Inch, 1000.0L * in},
        {"kN per lb", Kilonewtons_Per_Pound, kn_per_lb},
        {"kN/m per lb/in", KN_M_Per_Lb_In, kn_per_lb / in},
        {"kPa per psi", KPa_Per_Psi, kn_per_lb / (in * in)},
        {"kPa per psf", KPa_Per_Psf, kn_per_lb / (ft * ft)},
        {"kPa per ksi", KPa_Per_Ksi, 1000.0L * kn_per_lb / (in * in)},
        {"kN/m3 per pci", KN_M3_Per_Pci, kn_per_lb / (in * in * in)},
        {"kN/m3 per pcf", KN_M3_Per_Pcf, kn_per_lb / (ft * ft * ft)},
    };
    for (const Factor& f : factors) {
        const long double half_ulp = (static_cast<long double>(std::nextafter(f.engine, HUGE_VAL)) - f.engine) / 2.0L;
        EXPECT_LE(std::fabs(static_cast<long double>(f.engine) - f.exact), half_ulp) << f.name;
    }
    EXPECT_EQ(Inches_Per_Foot, 12.0);
    EXPECT_EQ(Square_Inches_Per_Square_Foot, 144.0);
    EXPECT_EQ(Cubic_Inches_Per_Cubic_Foot, 1728.0);
}

// Cemented silt at the ground surface: there kx = 0 and the deflection ymu of
// the type-2 curve equals yu in exact arithmetic, so the curve is of type 1,
// p = Pm (y / ym)^(1/n) with Pm = 3 c b (no overburden), ym = b/60 and
// n = (yu - ym) / ym = 1.25. Over a scan of cohesions, in both unit systems
// and with the SI cohesion written two ways, the surface node resists so.
TEST(SoilUnitLimits, CementedSiltAtTheGroundSurfaceResistsInBothUnitSystems) {
    const double b = 24.0, y = 0.05, ym = b / 60.0;
    for (double psf = 500.0; psf <= 6000.0; psf += 25.0) {
        const double c = psf / 144.0;
        const double expected = 3.0 * c * b * std::pow(y / ym, 0.8);  // lb/in
        const Soil us{110.0 / 1728.0, c, 33.0, 0.005, 0.0};
        Build_In_Run_Units(1, CemSilt, us);
        const double p_us = Node_Es_At(1, y) * y;
        EXPECT_NEAR(p_us, expected, 1e-9 * expected) << psf << " psf, US";
        Soil si = To_SI(us, CemSilt);
        for (double c_si : {c * KPa_Per_Psi, psf * Kn_Per_Lb / (Ft * Ft)}) {
            si.c = c_si;
            Build_In_Run_Units(2, CemSilt, si);
            const double p_si = Node_Es_At(1, y * In) * (y * In) / (Kn_Per_Lb / In);
            EXPECT_NEAR(p_si, p_us, 1e-5 * p_us) << psf << " psf, SI c " << c_si;
        }
    }
}

// ---- Whole runs -----------------------------------------------------------------------------

namespace {

// The example pipe (24 x 0.5 in, 60 ft, 20 kips at a free and at a fixed
// head) in one 70 ft layer given in the run's units.
std::string Example_With_Layer(bool si, const std::string& layer) {
    const std::string file = si ? "/examples/pipe_elastic_subgrade_si.in" : "/examples/pipe_elastic_subgrade_uscs.in";
    const std::string in = zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + file);
    return Replace_Once(in, si ? "16 0 21.336\n9.802 13572.36\n9.802 13572.36" : "16 0 70\n62.4 50\n62.4 50", layer);
}

// Head deflection and the soil reaction at the surface node of both load
// cases, in inches and lb/in.
struct Head {
    double y[2], p[2];
};

Head Head_Of(const zolva_test::Run_Result& r, bool si) {
    Head h{};
    int k = 0;
    for (const std::string& line : Lines_Of(r.plot)) {
        if (line.size() < 127 || line.compare(119, 8, "Line 10(") != 0) continue;
        const double depth = std::stod(line.substr(0, 15));
        if (depth != 0.0 || k >= 2) continue;
        h.y[k] = std::stod(line.substr(15, 15)) / (si ? In : 1.0);
        h.p[k] = std::stod(line.substr(75, 15)) / (si ? Kn_Per_Lb / In : 1.0);
        ++k;
    }
    EXPECT_EQ(k, 2);
    return h;
}

std::string Full(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

}  // namespace

// The stiff clay at 4000 psf and the cemented silt at 3000 psf, each at a
// limit (a strength class, and the curve type at the ground surface, where
// two curve limits are equal in exact arithmetic): every way of writing the
// SI cohesion gives the US customary pile, and the surface node resists.
TEST(SoilUnitLimits, TwinsAtALimitGiveOnePileWithTheSurfaceNodeResisting) {
    struct Case {
        const char* name;
        std::string us_layer;
        double psf, pcf;
        std::string si_code, si_rest;  // the layer line and what follows the cohesion on a property line
        std::vector<std::string> typed;  // SI cohesions typed by hand or by a converter
    };
    const Case cases[] = {
        {"stiff clay without water, 4000 psf",
         "4 0 70\n120 4000 0\n120 4000 0",
         4000,
         120,
         "4 0 21.336",
         " 0",
         {"191.52103592134335", "191.5210359213434", "191.52103592134337", "191.521035921343370464"}},
        {"cemented silt, 3000 psf",
         "15 0 70\n110 3000 33 0.005 0\n110 3000 33 0.005 0",
         3000,
         110,
         "15 0 21.336",
         " 33 0.005 0",
         {"143.640776941008", "143.64077694100752", "143.64077694100753", "143.640776941007527848"}},
    };
    for (const Case& c : cases) {
        zolva_test::Run_Result us;
        {
            zolva_test::Temp_Dir dir;
            us = zolva_test::Run_Input(Example_With_Layer(false, c.us_layer));
        }
        ASSERT_EQ(us.status, 0) << c.name << "\n" << us.log;
        const Head h_us = Head_Of(us, false);
        for (int k = 0; k < 2; ++k) EXPECT_GT(std::fabs(h_us.p[k]), 1.0) << c.name << ": the surface node resists";
        std::vector<std::string> cohesions = c.typed;
        cohesions.push_back(Full(c.psf / 144.0 * KPa_Per_Psi));
        cohesions.push_back(Full(c.psf * Kn_Per_Lb / (Ft * Ft)));
        cohesions.push_back(Full(c.psf * (Kn_Per_Lb / Ft / Ft)));
        const std::string gamma = Full(c.pcf * Kn_Per_Lb / (Ft * Ft * Ft));
        for (const std::string& co : cohesions) {
            const std::string line = gamma + " " + co + c.si_rest;
            zolva_test::Run_Result si;
            {
                zolva_test::Temp_Dir dir;
                si = zolva_test::Run_Input(Example_With_Layer(true, c.si_code + "\n" + line + "\n" + line));
            }
            ASSERT_EQ(si.status, 0) << c.name << " " << co << "\n" << si.log;
            const Head h_si = Head_Of(si, true);
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(h_si.y[k], h_us.y[k], 1e-5 * std::fabs(h_us.y[k])) << c.name << ", SI c " << co;
                EXPECT_NEAR(h_si.p[k], h_us.p[k], 1e-5 * std::fabs(h_us.p[k])) << c.name << ", SI c " << co;
            }
        }
    }
}

// A soil at a class limit entered in SI with its value written to 12
// significant digits (as a spreadsheet or %.12g writes it, a few 1e-12 from
// the exact twin) or to 10: the soft clay at 4000 psf (the limit of its
// default eps50) and the API sand at 77.76 pcf (the water table's limit) give
// the US customary pile and the status of the SI twin at full precision.
TEST(SoilUnitLimits, TwinsWrittenToTenOrTwelveDigitsGiveOnePile) {
    struct Case {
        const char* name;
        std::string us_layer, si_code;
        std::string si_before, si_after;  // the SI property line around the written value
        std::vector<std::string> written;  // the full-precision twin first
    };
    const Case cases[] = {
        {"soft clay, c 4000 psf",
         "1 0 70\n62.4 4000 0\n62.4 4000 0",
         "1 0 21.336",
         Full(62.4 * Kn_Per_Lb / (Ft * Ft * Ft)) + " ",
         " 0",
         {Full(4000.0 / 144.0 * KPa_Per_Psi), "191.521035921", "191.5210359"}},
        {"API sand, gamma 77.76 pcf",
         "7 0 70\n77.76 35 0\n77.76 35 0",
         "7 0 21.336",
         "",
         " 35 0",
         {Full(77.76 / 1728.0 * KN_M3_Per_Pci), "12.2151211887", "12.21512119"}},
    };
    for (const Case& c : cases) {
        zolva_test::Run_Result us;
        {
            zolva_test::Temp_Dir dir;
            us = zolva_test::Run_Input(Example_With_Layer(false, c.us_layer));
        }
        const Head h_us = Head_Of(us, false);
        int twin_status = 0;
        for (std::size_t k = 0; k < c.written.size(); ++k) {
            const std::string line = c.si_before + c.written[k] + c.si_after;
            zolva_test::Run_Result si;
            {
                zolva_test::Temp_Dir dir;
                si = zolva_test::Run_Input(Example_With_Layer(true, c.si_code + "\n" + line + "\n" + line));
            }
            if (k == 0) twin_status = si.status;
            EXPECT_EQ(si.status, twin_status) << c.name << ", SI " << c.written[k] << "\n" << si.log;
            const Head h_si = Head_Of(si, true);
            for (int j = 0; j < 2; ++j) {
                EXPECT_NEAR(h_si.y[j], h_us.y[j], 1e-5 * std::fabs(h_us.y[j])) << c.name << ", SI " << c.written[k];
                EXPECT_NEAR(h_si.p[j], h_us.p[j], 1e-5 * std::fabs(h_us.p[j])) << c.name << ", SI " << c.written[k];
            }
        }
    }
}
