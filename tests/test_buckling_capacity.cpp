// Buckling ramps that reach the axial capacity of the pile: every trial that
// runs gives the head deflection of the load case alone at its thrust (the
// same head shear and moment, computed here in a run of its own), and a
// trial the pile cannot carry ends the trials with its reason written while
// the run goes on:
//   - a ramp lowered to the capacity runs its last trial at the capacity
//     itself, which no rounding of the thrust to kips refuses (US and SI,
//     also from a minimum that is no round number);
//   - a pipe whose ramp is lowered to its squash load, where the fully
//     yielded section carries no moment, keeps the trials below it and ends
//     the trials at the squash load with the reason written, also where the
//     curve there holds moments of rounding size rather than none (a pipe,
//     with a head moment or without, an H-pile at its squash load);
//   - a trial that cannot be solved ends the trials with its reason
//     written, and the run goes on: the deflection limit, or a small pivot
//     of the solver (runtime error 11, a thrust a part in ten million below
//     the squash load), which no longer ends the run, or a solve whose
//     deflections are not a number (a head moment past the plastic moment),
//     named as such at that solve, not as the iteration limit;
//   - a ramp whose first trial is stopped has no trial recorded: runtime
//     error 47 names the stop as well as the general causes;
//   - under LRFD a trial past the capacity of a lower section, or of an
//     H-pile section 1 (whose ramp is not lowered), ends the trials with the
//     trial, the section and its capacity named; without LRFD such a ramp is
//     refused before any analysis, the trial named.
// The soil: a sand of 35 degrees, 60 pcf, over 200 in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using zolva_test::Plot_Records;
using zolva_test::Run_Input;
using zolva_test::Run_Result;
using zolva_test::Temp_Dir;

// A 31.44 in shaft of 50 ft, 8 bars of 1.128 in (1 in2): a compression
// capacity of 3,092.374 kips.
const char* const Shaft_31 =
    "1\n1\n1\n50\n0\n31.44\n4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for "
    "concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n0\n1.128\n1\n3\n0\n"
    "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
// The shaft at 31.76 in, whose capacity in kips is not the capacity in
// pounds over 1000 to the last bit.
const char* const Shaft_3176 =
    "1\n1\n1\n50\n0\n31.76\n4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for "
    "concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n0\n1.128\n1\n3\n0\n"
    "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
// The shaft in SI units (798.576 mm, 27.579 MPa, 413.685 MPa bars of 645.16 mm2, cover 76.2 mm).
const char* const Shaft_31_SI =
    "1\n1\n1\n15.24\n0\n798.576\n27579.029\n0.75\nUse default concrete tensile strength\nUse internal stress-strain "
    "curve for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n413685.44\n199947961.5\n8\n1\n0\n"
    "28.6512\n645.16\n76.2\n0\nUnconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening "
    "of Moment Curvature\n";
// A 29.38 x 0.5 in pipe of 50 ft, Fy 36 ksi: a squash load of 1,633.1 kips.
const char* const Pipe_29 = "1\n1\n4\n50\n0\n29.38\n0.5\n36000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
// A 24 x 0.5 in pipe of 40 ft, Fy 50 ksi: a squash load of 50 x 36.91 =
// 1,845.7 kips, whose curve there holds moments of rounding size (some 1e-6
// in-kips).
const char* const Pipe_24 = "1\n1\n4\n40\n0\n24\n0.5\n50000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
// A 24 x 0.625 in pipe of 60 ft, Fy 36 ksi: 1,652.3 kips.
const char* const Pipe_24_Thick =
    "1\n1\n4\n60\n0\n24\n0.625\n36000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
// A 14.585 x 13.83 in H-pile of 50 ft (flanges and web 0.615 in), Fy 50 ksi,
// bent about its weak axis: 1,284.4275 kips, where its curve has one point
// of 4e-13 in-kips.
const char* const H_Pile_Weak =
    "1\n1\n16\n50\n0\n14.585\n13.83\n0.615\n0.615\n50000\n29000000\n"
    "Do not Compute ElastoPlastic Moment Curvature\n";
// A 10.225 x 9.99 in H-pile of 80 ft (flanges and web 0.42 in), Fy 36 ksi,
// bent about its weak axis: a plastic moment of some 0.8 x 10^6 in-lbs.
const char* const H_Pile_Weak_Small =
    "1\n1\n16\n80\n0\n10.225\n9.99\n0.42\n0.42\n36000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
// An elastic subgrade of 100 pci to 90 ft.
const char* const Subgrade_100 = "SOIL LAYERS\n1\n16 0 90\n62.4 100\n62.4 100\n";
// A 14 x 14 in H-pile of 50 ft (flanges and web 0.615 in), Fy 36 ksi, bent
// about its strong axis: a squash load of 36 x 25.07 = 902.6 kips.
const char* const H_Pile =
    "1\n1\n15\n50\n0\n14\n14\n0.615\n0.615\n36000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
// A 36 in shaft of 25 ft (3,913.6 kips) over a 24 in shaft of 25 ft, 6 bars
// of 1 in (0.79 in2): 1,806.4 kips.
const char* const Two_Shafts =
    "2\n1\n1\n25\n0\n36\n4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for "
    "concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n0\n1.128\n1\n3\n0\n"
    "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n"
    "2\n1\n25\n0\n24\n4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n6\n1\n0\n1.0\n0.79\n3\n0\n"
    "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";

struct Pile {
    const char* sections;  // the SECTIONS block body
    bool si = false;
    bool lrfd = false;  // one combination of factor 1 on a dead load of no thrust
    const char* soil = nullptr;  // the SOIL LAYERS block (none: the sand below)
    const char* deflection_limit = "100";  // MaxDeflectionLimit in US customary units
};

// The pile with either a buckling ramp (n trials from p_min to p_max under a
// head shear v) or a load case of head shear v and thrust p.
std::string Input(const Pile& pile, const std::string& loading, const std::string& buckling) {
    std::string in = "ZOLVAP11\nTITLE\nBuckling ramp at the capacity\n\n\n\n\nOPTIONS\n";
    in += pile.si ? "Units SI\n" : "Units USCS\n";
    in += "ComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n";
    in += pile.si ? std::string("2.54\nConvergenceTolerance\n2.54e-07\n")
                  : std::string(pile.deflection_limit) + "\nConvergenceTolerance\n1e-05\n";
    if (pile.lrfd) in += "UseLRFD YES\n";
    if (!buckling.empty()) in += "ComputePileBuckling YES\n";
    in += "END OPTIONS\nSECTIONS\n" + std::string(pile.sections);
    if (pile.soil) in += pile.soil;
    else in += pile.si ? "SOIL LAYERS\n1\n7 0 60.96\n9.42478 35 0\n9.42478 35 0\n"
                       : "SOIL LAYERS\n1\n7 0 200\n60 35 0\n60 35 0\n";
    if (pile.lrfd)
        in += "LRFD LOADS\n1\n1 1 " + std::string(pile.si ? "88.96443" : "20000") +
              " 0 0 0\nLRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nCombination 1\n";
    else
        in += "LOADING\n" + loading;
    return in + buckling + "END\n";
}

std::string Ramp(int n, double v, double p_min, double p_max, double m = 0.0) {
    char text[240];
    std::snprintf(text, sizeof text, "DATA PILE BUCKLING ANALYSIS\n0\n%d\n%.17g\n%.17g\n0.0\n0.0\n%.17g\n%.17g\n", n,
                  v, m, p_min, p_max);
    return text;
}

std::string One_Case(double v, double p, double m = 0.0) {
    char text[160];
    std::snprintf(text, sizeof text, "1\n1 1 %.17g %.17g %.17g 1 1\n", v, m, p);
    return text;
}

// The head deflection of the load case alone at thrust p (head shear v,
// moment m), from its node record of the head.
double Load_Case_Alone(const Pile& pile, double v, double p, double m) {
    Temp_Dir dir;
    Pile plain = pile;
    plain.lrfd = false;
    Run_Result r = Run_Input(Input(plain, One_Case(v, p, m), ""));
    // A thrust at the capacity, printed to 7 digits, may be rounded past it:
    // one unit of the last digit less is the same load case to far within
    // the tolerance.
    if (r.status == 224)
        r = Run_Input(Input(plain, One_Case(v, p - std::pow(10.0, std::floor(std::log10(p)) - 6), m), ""));
    EXPECT_GE(r.status, -500) << r.report;
    EXPECT_LE(r.status, 0) << r.report;
    const auto head = Plot_Records(r.plot, "Line 10(  1)");
    return head.empty() ? std::nan("") : head[0][1];
}

struct Ramp_Row {
    std::string name;
    Pile pile;
    int n;
    double v, p_min, p_max;
    int trials;         // trials recorded
    int status;         // status of the buckling run
    std::string ended;  // text of the report where the trials end early (none: empty)
    std::vector<double> y;  // head deflections of the first trials, as given (none: only the load cases)
    double m = 0.0;         // head moment of the ramp
    std::string ended_otherwise = {};  // another text that may stand in for `ended`
};

void PrintTo(const Ramp_Row& row, std::ostream* os) { *os << row.name; }

std::vector<Ramp_Row> Ramp_Rows() {
    const Pile shaft{Shaft_31}, shaft_si{Shaft_31_SI, true}, shaft_3176{Shaft_3176}, pipe{Pipe_29};
    const Pile h_pile{H_Pile}, h_pile_lrfd{H_Pile, false, true}, two_shafts{Two_Shafts},
        two_shafts_lrfd{Two_Shafts, false, true};
    const Pile pipe_24{Pipe_24}, pipe_24_thick{Pipe_24_Thick}, h_pile_weak{H_Pile_Weak};
    // Its exact solves grow past any ordinary deflection limit before they
    // are no number: the limit is set beyond them.
    const Pile h_pile_past_plastic{H_Pile_Weak_Small, false, false, Subgrade_100, "1e100"};
    // The pipe's squash load, Fy x pi / 4 x (24^2 - 23^2) lbs.
    const double squash_24 = 50000.0 * std::acos(-1.0) / 4.0 * 47.0;
    return {
        // Four trials from 0 to 10,000 kips lowered to 3,092.374 kips: the
        // last at the capacity itself.
        {"ShaftLastTrialAtTheCapacity", shaft, 4, 20000.0, 0.0, 1.0e7, 4, -356, "", {}},
        {"ShaftLastTrialAtTheCapacitySI", shaft_si, 4, 88.96443, 0.0, 44482.216, 4, -356, "", {}},
        {"ShaftFromAMinimumOfNoRoundNumber", shaft, 4, 20000.0, 1174073.4000000001, 1.0e7, 4, -356, "", {}},
        {"ShaftWhoseCapacityInKipsRoundsUp", shaft_3176, 4, 20000.0, 0.0, 1.0e7, 4, -356, "", {}},
        // Three trials from 0 to 10,000 kips lowered to the pipe's squash
        // load: the fully yielded pipe carries no moment there, so trial 3
        // ends the trials; trials 1 and 2 stand.
        {"PipeRampLoweredToItsSquashLoad", pipe, 3, 20000.0, 0.0, 1.0e7, 2, -356,
         "Pile buckling trial 3: the axial thrust of     1633126. lbs leaves pile section 1 no bending moment",
         {0.12291596, 0.12787122}},
        // The curve at the squash load holds moments of rounding size (some
        // 1e-11 of the capacity times the diameter), not none: the section
        // carries no moment there all the same, and trial 3 ends the trials
        // in place of runtime error 11 ending the run.
        {"PipeRampWithAHeadMomentLoweredToItsSquashLoad", pipe_24, 3, 1000.0, 0.0, 1.0e8, 2, -356,
         "Pile buckling trial 3: the axial thrust of     1845686. lbs leaves pile section 1 no bending moment\n"
         "(its axial structural capacity in compression is     1845686. lbs). The trials stop here.",
         {},
         500000.0},
        {"ThickPipeRampLoweredToItsSquashLoad", pipe_24_thick, 2, 5000.0, 0.0, 1.0e9, 1, -356,
         "Pile buckling trial 2: the axial thrust of     1652281. lbs leaves pile section 1 no bending moment",
         {}},
        // An H-pile's ramp is not lowered: its maximum at the squash load.
        {"HPileRampToItsSquashLoad", h_pile_weak, 2, 5000.0, 0.0, 1284427.5, 1, 0,
         "Pile buckling trial 2: the axial thrust of     1284428. lbs leaves pile section 1 no bending moment",
         {}},
        // A part in ten million below the squash load the section still
        // carries a moment (some 5e-8 of the capacity times the diameter),
        // too little to hold the pile: the solve of trial 3 meets a small
        // pivot in double precision (runtime error 11), or, solved further,
        // the head passes the deflection limit. Either ends the trials with
        // its reason written, and the run goes on.
        {"PipeRampJustBelowItsSquashLoad", pipe_24, 3, 1000.0, 0.0, squash_24 * (1.0 - 1.0e-7), 2, 0,
         "Pile buckling trial 3: the solution under the axial thrust of     1845685. lbs\n"
         "met a small pivot (runtime error 11 above). The trials stop here, and the run goes on.",
         {},
         500000.0,
         "Pile buckling trial 3: the pile-head deflection under the axial thrust of     1845685. lbs\n"
         "reached the maximum deflection limit of   100.000000 in before the iteration converged.\n"
         "The trials stop here."},
        // Under LRFD the trials run up to the first past a capacity: trial 3
        // (1,000 kips) of an H-pile of 902.6 kips, trial 4 (2,348.1 kips) of
        // the ramp lowered to the upper shaft's 3,913.6 kips past the lower
        // shaft's 1,806.4 kips.
        {"HPileLRFDEndsAtTheFirstTrialPastItsCapacity", h_pile_lrfd, 5, 20000.0, 0.0, 2.0e6, 2, 0,
         "Pile buckling trial 3: the axial thrust of     1000000. lbs exceeds the axial structural capacity\n"
         "in compression of pile section 1 (",
         {}},
        {"LowerSectionLRFDEndsAtTheFirstTrialPastItsCapacity", two_shafts_lrfd, 6, 20000.0, 0.0, 5.0e6, 3, -356,
         "Pile buckling trial 4: the axial thrust of     2348147. lbs exceeds the axial structural capacity\n"
         "in compression of pile section 2 (    1806408. lbs). The trials stop here.",
         {}},
        // Five trials up to 99 % of the pipe's squash load: the last one
        // pushes the head past the deflection limit, which ends the trials
        // with its reason written.
        {"PipeRampPastTheDeflectionLimit", pipe, 5, 20000.0, 0.0, 1616794.2, 4, 0,
         "Pile buckling trial 5: the pile-head deflection under the axial thrust of     1616794. lbs\n"
         "reached the maximum deflection limit of   100.000000 in before the iteration converged.\n"
         "The trials stop here.",
         {}},
        // A head moment of 2 x 10^6 in-lbs, past the plastic moment: the
        // solves of the one trial give deflections that grow past 1e30 in
        // and then are not a number (as the load case alone does, runtime
        // error 28), which ends the trial there, named as such, not after
        // the iteration limit.
        {"HPileTrialWhoseSolutionIsNotANumber", h_pile_past_plastic, 1, -10000.0, 0.0, 0.0, 0, 247,
         "Pile buckling trial 1: the solution under the axial thrust of       0.0000 lbs\n"
         "is not a finite number. The trials stop here.",
         {},
         2.0e6},
        // A first trial past the lower shaft's capacity records no trial:
        // runtime error 47 names the stop.
        {"FirstTrialPastALowerCapacityLRFDEndsInError47", two_shafts_lrfd, 2, 20000.0, 2.0e6, 3.0e6, 0, 247,
         "         a solution.\n"
         "         Here trial 1 ended the trials before any was recorded:\n"
         "         its axial thrust exceeds the compression capacity of pile section 2.\n"
         "Solution: Please revise the input data for control of pile buckling analyses.",
         {}},
        // Without LRFD such a ramp is refused before any analysis.
        {"HPileWithoutLRFDIsRefused", h_pile, 5, 20000.0, 0.0, 2.0e6, 0, 224,
         "Problem:  The axial thrust load of pile buckling trial no. 3 exceeds the axial structural capacity in "
         "compression.",
         {}},
        {"LowerSectionWithoutLRFDIsRefused", two_shafts, 6, 20000.0, 0.0, 5.0e6, 0, 224,
         "Problem:  The axial thrust load of pile buckling trial no. 4 exceeds the axial structural capacity in "
         "compression.",
         {}},
    };
}

class Buckling_Ramp_At_Capacity : public testing::TestWithParam<Ramp_Row> {};

TEST_P(Buckling_Ramp_At_Capacity, EveryTrialIsTheLoadCaseAloneAtItsThrust) {
    const Ramp_Row& row = GetParam();
    Run_Result r;
    {
        Temp_Dir dir;
        r = Run_Input(Input(row.pile, "0\n", Ramp(row.n, row.v, row.p_min, row.p_max, row.m)));
    }
    ASSERT_EQ(r.status, row.status) << r.report;
    const auto trials = Plot_Records(r.plot, "Line 18: axial thrust");
    ASSERT_EQ(int(trials.size()), row.trials) << r.report;
    if (!row.ended.empty()) {
        const bool otherwise = !row.ended_otherwise.empty() && r.report.find(row.ended_otherwise) != std::string::npos;
        EXPECT_TRUE(r.report.find(row.ended) != std::string::npos || otherwise) << r.report;
    }
    for (std::size_t i = 0; i < row.y.size() && i < trials.size(); ++i)
        EXPECT_NEAR(trials[i][1], row.y[i], 5e-7 * std::fabs(row.y[i])) << "trial " << i + 1;  // 7 digits
    // The thrust of a record is printed to 7 digits: the load case at that
    // thrust differs from the trial's by far less than the tolerance.
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const double alone = Load_Case_Alone(row.pile, row.v, trials[i][0], row.m);
        EXPECT_NEAR(trials[i][1], alone, 2e-6 * std::fabs(alone)) << "trial " << i + 1 << " at " << trials[i][0];
    }
}

INSTANTIATE_TEST_SUITE_P(Ramps, Buckling_Ramp_At_Capacity, testing::ValuesIn(Ramp_Rows()),
                         [](const testing::TestParamInfo<Ramp_Row>& p) { return p.param.name; });

// AISC shapes: the capacity takes the area of the shape's table (W14X74:
// 21.8 in2, 1,090 kips at 50 ksi; a 12.75 x 0.375 in pipe: 14.6 in2, 730
// kips), the slices the drawn plates alone (21.54 in2, 1,077.025 kips; the
// pipe's ring of 14.579 in2, 728.948 kips). A thrust between the two has no
// balance: a buckling trial there ends the trials, a load case ends the run
// with runtime error 90, and both name what the slices carry, never a
// capacity above the thrust as the reason the section carries no moment.
const char* const AISC_W14X74 =
    "1\n1\n17\n50\n0\n1\n10\nW\nW14X74\n10.1\n14.2\n0.785\n0.45\n21.8\n795\n126\n50000\n29000000\n"
    "Do not Compute ElastoPlastic Moment Curvature\n";
const char* const AISC_Pipe_12 =
    "1\n1\n17\n50\n0\n12\n1\nPipe\nPipe12XS\n12.75\n0.375\n14.6\n279\n57.4\n50000\n29000000\n"
    "Do not Compute ElastoPlastic Moment Curvature\n";

struct Slices_Row {
    std::string name;
    const char* sections;
    bool trial;  // a ramp of two trials, 0 and the thrust; otherwise a load case at the thrust
    double thrust;
    int status;
    std::string named;  // the text that names what the slices carry
};

void PrintTo(const Slices_Row& row, std::ostream* os) { *os << row.name; }

class AISC_Shape_Above_Its_Slices : public testing::TestWithParam<Slices_Row> {};

TEST_P(AISC_Shape_Above_Its_Slices, NamesWhatTheSlicesCarry) {
    const Slices_Row& row = GetParam();
    Run_Result r;
    {
        Temp_Dir dir;
        const Pile pile{row.sections};
        r = row.trial ? Run_Input(Input(pile, "0\n", Ramp(2, 10000.0, 0.0, row.thrust)))
                      : Run_Input(Input(pile, One_Case(10000.0, row.thrust), ""));
    }
    ASSERT_EQ(r.status, row.status) << r.report;
    EXPECT_NE(r.report.find(row.named), std::string::npos) << r.report;
    EXPECT_EQ(r.report.find("(its axial structural capacity in compression is"), std::string::npos) << r.report;
    if (row.trial) {
        EXPECT_EQ(Plot_Records(r.plot, "Line 18: axial thrust").size(), 1u) << r.report;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, AISC_Shape_Above_Its_Slices,
    testing::Values(
        Slices_Row{"WTrial", AISC_W14X74, true, 1080000.0, 0,
                   "Pile buckling trial 2: the axial thrust of     1080000. lbs leaves pile section 1 no bending moment\n"
                   "(its slices carry at most     1077025. lbs in compression"},
        Slices_Row{"WLoadCase", AISC_W14X74, false, 1080000.0, 290,
                   "          The axial thrust exceeds the 1077.025 kips that the slices of the section carry in "
                   "compression:"},
        Slices_Row{"PipeTrial", AISC_Pipe_12, true, 729500.0, 0,
                   "Pile buckling trial 2: the axial thrust of      729500. lbs leaves pile section 1 no bending moment\n"
                   "(its slices carry at most      728948. lbs in compression"},
        Slices_Row{"PipeLoadCase", AISC_Pipe_12, false, 729500.0, 290,
                   "          The axial thrust exceeds the 728.948 kips that the slices of the section carry in "
                   "compression:"}),
    [](const testing::TestParamInfo<Slices_Row>& p) { return p.param.name; });

}  // namespace
