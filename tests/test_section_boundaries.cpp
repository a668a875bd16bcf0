// A node on a boundary between pile sections, or on an end or a step of a
// soil-movement profile, is on it whatever the rounding of its depth and of
// the boundary's: the section lookups put it in the upper section (the bottom
// values of that section), the soil movement takes the point's value, the
// same in US customary and SI units, however the SI lengths are written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/model/measures.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/pile_properties.h"
#include "engine/nodal_loads.h"
#include "soil/soil.h"
#include "test_support.h"
#include "test_twin_support.h"

namespace {

using namespace zolva_test;

// Unit factors written out here, apart from the engine's.
constexpr double Foot = 0.3048;                    // m
constexpr double Inch = 0.0254;                    // m
constexpr double Pound = 4.4482216152605e-3;       // kN
constexpr double Psi = Pound / (Inch * Inch);      // kPa
constexpr double Pcf = Pound / (Foot * Foot * Foot);  // kN/m^3
constexpr double Pci = Pound / (Inch * Inch * Inch);  // kN/m^3

// A number written with all the digits that tell its double.
std::string full(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

enum class Pipe { Elastic, Steel, Elastic_With_Soil_Movement };

// The two-section pipe, 20 ft of 200 increments: 18 in outside diameter, a
// 0.75-in wall (area 40.6443549558179, I 1514.6372901504) over its top 3.3 ft
// and a 0.375-in wall (20.76396394482, 806.631333715763) below, on an elastic
// subgrade of 50 pci, 47 kips at a free head. Node 34, 33 increments of 1.2 in
// down, is on the boundary at 39.6 in: 3.3 ft is 39.599999999999994 in, and
// in SI the node lands on, above or below the boundary by rounding, as the
// lengths `top` and `rest` (feet in US customary units, meters in SI, as
// written) round. Steel makes both sections steel pipes of 36 ksi, whose
// stiffness the iteration reads from their moment-curvature curves; the soil
// movement has a step on the boundary (0.3 in above it, 0.1 in below) and
// ends at 10 ft.
std::string pipe_input(bool si, Pipe pipe, const std::string& top, const std::string& rest) {
    auto stress = [si](double psi) { return si ? full(psi * Psi) : full(psi); };
    auto len = [si](double in) { return si ? full(in * 25.4) : full(in); };  // section dimensions: mm in SI
    std::string t = "ZOLVAP11\nTITLE\nTwo-section pipe\na node on the section boundary\n\n\n\n";
    t += "OPTIONS\nUnits " + std::string(si ? "SI" : "USCS") +
         "\nComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n200\nIterationsLimit\n100\n"
         "MaxDeflectionLimit\n" + std::string(si ? "2.54" : "100") + "\nConvergenceTolerance\n" +
         std::string(si ? "2.54E-7" : "0.00001") + "\nPrintSummaryOnly NO\n1\n";
    if (pipe == Pipe::Elastic_With_Soil_Movement) t += "UseSoilMovement ONE\n";
    t += "END OPTIONS\nSECTIONS\n2\n";
    const struct { const std::string& length; double wall, area, inertia; } sections[2] = {
        {top, 0.75, 40.6443549558179, 1514.6372901504}, {rest, 0.375, 20.76396394482, 806.631333715763}};
    for (int k = 0; k < 2; ++k) {
        const auto& s = sections[k];
        t += std::to_string(k + 1) + "\n";
        if (pipe == Pipe::Steel) {
            t += "4\n" + s.length + "\n0\n" + len(18) + "\n" + len(s.wall) + "\n" + stress(36000) + "\n" +
                 stress(29e6) + "\nDo not Compute ElastoPlastic Moment Curvature\n";
        } else {
            const std::string a = si ? full(s.area * 645.16) : full(s.area);
            const std::string i = si ? full(s.inertia * 25.4 * 25.4 * 25.4 * 25.4) : full(s.inertia);
            t += "11\n" + s.length + "\n3\n" + stress(29e6) + "\n" + len(18) + "\n" + len(18) + "\n" + len(s.wall) +
                 "\n" + len(s.wall) + "\n" + a + "\n" + a + "\n" + i + "\n" + i + "\n";
        }
    }
    const std::string soil = si ? full(62.4 * Pcf) + " " + full(50 * Pci) : "62.4 50";
    t += "SOIL LAYERS\n1\n16 0 " + (si ? full(70 * Foot) : "70") + "\n" + soil + "\n" + soil + "\n";
    if (pipe == Pipe::Elastic_With_Soil_Movement) {
        auto mm = [si](double in) { return si ? full(in * 25.4) : full(in); };
        t += "SOIL MOVEMENTS\n4\n1 0 " + mm(0.3) + "\n2 " + top + " " + mm(0.3) + "\n3 " + top + " " + mm(0.1) +
             "\n4 " + (si ? full(10 * Foot) : "10") + " 0\n";
    }
    t += "LOADING\n1\n1 1 " + (si ? full(47000 * Pound) : "47000") + " 0 0 1 1\nEND\n";
    return t;
}

TEST(SectionBoundary, TheTwoSectionPipeIsOnePileInBothUnitSystemsHoweverTheLengthsAreWritten) {
    // The SI section lengths: products of the exact factors in different
    // orders (they round to different doubles: node 34 lands on the boundary,
    // a bit above or a bit below it) and the decimals as typed.
    const struct { std::string how, top, rest; } writings[] = {
        {"3.3 x 0.3048 and 16.7 x 0.3048", full(3.3 * Foot), full(16.7 * Foot)},
        {"3.3 x 12 x 0.0254 and 16.7 x 0.3048", full(3.3 * 12.0 * Inch), full(16.7 * Foot)},
        {"3.3 x 0.3048 and 16.7 x 12 x 0.0254", full(3.3 * Foot), full(16.7 * 12.0 * Inch)},
        {"3.3 x (12 x 0.0254) and 16.7 x 12 x 0.0254", full(3.3 * (12.0 * Inch)), full(16.7 * 12.0 * Inch)},
        {"1.00584 and 5.09016 as typed", "1.00584", "5.09016"},
    };
    const struct { const char* name; Pipe pipe; } pipes[] = {
        {"elastic sections", Pipe::Elastic},
        {"steel pipe sections", Pipe::Steel},
        {"elastic sections under soil movement", Pipe::Elastic_With_Soil_Movement},
    };
    const double E = 29e6, EI_upper = E * 1514.6372901504, EI_lower = E * 806.631333715763;
    for (const auto& p : pipes) {
        const std::string us = pipe_input(false, p.pipe, "3.3", "16.7");
        for (const auto& w : writings) {
            SCOPED_TRACE(std::string(p.name) + ", SI lengths " + w.how);
            const auto rows = expect_same_pile(us, pipe_input(true, p.pipe, w.top, w.rest), p.name, 0, 0, 1e-5);
            ASSERT_EQ(rows.size(), 201u);
            // Node 34 is in the upper section and has its stiffness, node 35
            // the lower one's (the sliced steel pipes within their slicing).
            EXPECT_NEAR(rows[33][0], 39.6, 1e-9);
            EXPECT_NEAR(rows[33][6], EI_upper, 1e-4 * EI_upper);
            EXPECT_NEAR(rows[34][6], EI_lower, 1e-4 * EI_lower);
        }
    }
}

// ---- The lookups themselves ---------------------------------------------------------------

class SectionBoundaryLookup : public ::testing::Test {
protected:
    void SetUp() override { Start_As_A_Run_Starts(); }
    void TearDown() override { Start_As_A_Run_Starts(); }
};

// A depth moved from `at` by a number of steps of one unit in the last place
// (`ulps`) and by a multiple of the depth tolerance.
double moved(double at, int ulps, double tolerances) {
    double x = at;
    for (int k = 0; k < std::abs(ulps); ++k) x = std::nextafter(x, ulps > 0 ? 1e300 : -1e300);
    return x + tolerances * zolva::Depth_Tolerance();
}

// Where a depth near a boundary or a profile point goes: within the tolerance
// it is on it, beyond it on its side.
struct Offset {
    int ulps;
    double tolerances;
    int side;  // 0 on the point, -1 above it, +1 below it
};
const Offset Offsets[] = {{0, 0.0, 0},  {1, 0.0, 0},  {-1, 0.0, 0},  {4, 0.0, 0},  {-4, 0.0, 0},
                          {0, 0.5, 0},  {0, -0.5, 0}, {0, 2.0, +1},  {0, -2.0, -1}};

// Three elastic (untapered) sections; every property point has values of its
// own, so that a lookup tells which point it took. The boundaries are 3.3 ft
// and 10.8 ft below the head, as the input gives them in either unit system.
void set_three_sections(bool si) {
    using namespace zolva;
    iunits = si ? i_SI : i_USCS;
    const double ft = si ? Foot : 12.0;
    const double depth[6] = {0.0, 3.3 * ft, 3.3 * ft, 10.8 * ft, 10.8 * ft, 20.0 * ft};
    i_Number_of_Sections = 3;
    i_Num_Prop_Points = 6;
    for (int p = 1; p <= 6; ++p) {
        Prop_Point_Depth(p) = depth[p - 1];
        Prop_Point_Diameter(p) = 10.0 + p;
        Prop_Point_Section_Depth(p) = 0.0;
        Prop_Point_Inertia(p) = 100.0 * p;
        Prop_Point_Modulus(p) = 1000.0;
        Prop_Point_Area(p) = 20.0 + p;
    }
    for (int k = 1; k <= 3; ++k) Pile_Section(k).i_Section_Type = Type_Steel_Pipe;
}

TEST_F(SectionBoundaryLookup, ANodeOnASectionBoundaryIsInTheUpperSectionAndTakesItsBottomValues) {
    using namespace zolva;
    for (bool si : {false, true}) {
        set_three_sections(si);
        for (int s = 1; s <= 2; ++s) {
            const int bottom = 2 * s;  // the bottom point of section s; point bottom + 1 tops section s + 1
            for (const Offset& o : Offsets) {
                SCOPED_TRACE(std::string(si ? "SI" : "US") + ", boundary " + std::to_string(s) + ", " +
                             std::to_string(o.ulps) + " ulps and " + std::to_string(o.tolerances) + " tolerances");
                double x = moved(Prop_Point_Depth(bottom), o.ulps, o.tolerances);
                // Nodes at the head, the depth, half-way down the next section and the tip.
                Num_Nodes = 4;
                X_Node(1) = 0.0;
                X_Node(2) = x;
                X_Node(3) = (Prop_Point_Depth(bottom + 1) + Prop_Point_Depth(bottom + 2)) / 2.0;
                X_Node(4) = Prop_Point_Depth(6);
                i_Section_of_Node.fill(0);
                int n = 4;
                Assign_Nodes_To_Sections(n);
                const int section = o.side > 0 ? s + 1 : s;
                EXPECT_EQ(i_Section_of_Node(2), section);
                EXPECT_EQ(i_Section_of_Node(3), s + 1);
                EXPECT_EQ(i_Section_of_Node(4), 3);
                EXPECT_EQ(i_First_Node_of_Section(s + 1), section == s ? 3 : 2);

                Compute_Pile_Props_at_Depth_X(x);
                if (o.side == 0) {  // exactly the bottom values of the upper section
                    EXPECT_EQ(rd_Pile_Inertia_at_X, Prop_Point_Inertia(bottom));
                    EXPECT_EQ(rd_Pile_EI_at_X, Prop_Point_Modulus(bottom) * Prop_Point_Inertia(bottom));
                    EXPECT_EQ(rd_Pile_Width_at_X, Prop_Point_Diameter(bottom));
                    EXPECT_EQ(rd_Pile_Area_at_X, Prop_Point_Area(bottom));
                } else {  // the values of the side it lies on, interpolated a hair away
                    const int p = o.side > 0 ? bottom + 1 : bottom;
                    EXPECT_NEAR(rd_Pile_Inertia_at_X, Prop_Point_Inertia(p), 1e-4);
                    EXPECT_NEAR(rd_Pile_Area_at_X, Prop_Point_Area(p), 1e-4);
                }
            }
        }
        // The tip within the tolerance of the last point takes the last point's values.
        double tip = moved(Prop_Point_Depth(6), 0, 0.5);
        Compute_Pile_Props_at_Depth_X(tip);
        EXPECT_EQ(rd_Pile_Inertia_at_X, Prop_Point_Inertia(6));
    }
}

TEST_F(SectionBoundaryLookup, ANodeOnAnEndOrAStepOfASoilMovementProfileTakesThePointsMovement) {
    using namespace zolva;
    for (bool si : {false, true}) {
        iunits = si ? i_SI : i_USCS;
        const double ft = si ? Foot : 12.0, in = si ? Inch : 1.0;
        // From 1.1 ft down, 0.3 in to the step at 3.3 ft, 0.1 in below it, 0 at 10.8 ft.
        const double depth[4] = {1.1 * ft, 3.3 * ft, 3.3 * ft, 10.8 * ft};
        const double value[4] = {0.3 * in, 0.3 * in, 0.1 * in, 0.0};
        const int j = 0;
        i_Num_Soil_Movement_Points(j) = 4;
        for (int p = 1; p <= 4; ++p) {
            Soil_Movement_Depth(p, j) = depth[p - 1];
            Soil_Movement_Value(p, j) = value[p - 1];
        }
        for (const Offset& o : Offsets) {
            SCOPED_TRACE(std::string(si ? "SI" : "US") + ", " + std::to_string(o.ulps) + " ulps and " +
                         std::to_string(o.tolerances) + " tolerances");
            X_Node(1) = moved(depth[0], o.ulps, o.tolerances);  // the top end
            X_Node(2) = moved(depth[1], o.ulps, o.tolerances);  // the step
            X_Node(3) = moved(depth[3], o.ulps, o.tolerances);  // the bottom end
            int n = 3, profile = j;
            Interpolate_Soil_Movement_At_Nodes(n, profile);
            const double near = 1e-6 * in;
            // Above the top end no movement; on it or below it the top value.
            EXPECT_NEAR(Ysoil_Node(1), o.side < 0 ? 0.0 : value[0], near);
            // On the step the value above it; just below the step the value below it.
            EXPECT_NEAR(Ysoil_Node(2), o.side > 0 ? value[2] : value[1], near);
            // On the bottom end or above it its value (0 here, as below it).
            EXPECT_NEAR(Ysoil_Node(3), 0.0, near);
        }
        // A bottom end that moves the soil: on the end its value, below it none.
        Soil_Movement_Value(4, j) = 0.2 * in;
        for (const Offset& o : Offsets) {
            X_Node(1) = moved(depth[3], o.ulps, o.tolerances);
            int n = 1, profile = j;
            Interpolate_Soil_Movement_At_Nodes(n, profile);
            EXPECT_NEAR(Ysoil_Node(1), o.side > 0 ? 0.0 : 0.2 * in, 1e-6 * in)
                << (si ? "SI" : "US") << ", " << o.ulps << " ulps and " << o.tolerances << " tolerances";
        }
    }
}

TEST_F(SectionBoundaryLookup, ADepthOnAnEndOrAStepOfASideResistanceProfileTakesTheRowsMoment) {
    using namespace zolva;
    for (bool si : {false, true}) {
        iunits = si ? i_SI : i_USCS;
        const double ft = si ? Foot : 12.0;
        // From 1.1 ft down, 5 rising to 6 at the step at 3.3 ft, 2 below it
        // rising to 9 at 10.8 ft: a depth on a row takes that row's moment
        // exactly, one beyond the tolerance the moment between the rows.
        const double depth[4] = {1.1 * ft, 3.3 * ft, 3.3 * ft, 10.8 * ft};
        const double moment[4] = {5.0, 6.0, 2.0, 9.0};
        i_Num_Side_Resistance_Points = 4;
        for (int p = 1; p <= 4; ++p) {
            Side_Resistance_Depth(p) = depth[p - 1];
            Side_Resistance_Moment(p) = moment[p - 1];
        }
        for (const Offset& o : Offsets) {
            SCOPED_TRACE(std::string(si ? "SI" : "US") + ", " + std::to_string(o.ulps) + " ulps and " +
                         std::to_string(o.tolerances) + " tolerances");
            // On a row exactly its moment; a hair off it within 1e-6 of it.
            const double near = o.side == 0 ? 0.0 : 1e-6;
            double z = moved(depth[0], o.ulps, o.tolerances);
            // Above the top end no resistance; on it or below it the top row's.
            if (o.side < 0) EXPECT_EQ(fn_Side_Resistance_at_Depth_X(z), 0.0);
            else EXPECT_NEAR(fn_Side_Resistance_at_Depth_X(z), moment[0], near);
            // On the step the lower row's; above it the upper row's.
            z = moved(depth[1], o.ulps, o.tolerances);
            EXPECT_NEAR(fn_Side_Resistance_at_Depth_X(z), o.side < 0 ? moment[1] : moment[2], near);
            // On the bottom end or above it its row's; below it none.
            z = moved(depth[3], o.ulps, o.tolerances);
            if (o.side > 0) EXPECT_EQ(fn_Side_Resistance_at_Depth_X(z), 0.0);
            else EXPECT_NEAR(fn_Side_Resistance_at_Depth_X(z), moment[3], near);
        }
    }
}

}  // namespace
