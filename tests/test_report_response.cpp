// Results of a load case: node table, output summary, plot records and the
// equilibrium check, on the solved elastic pile whose closed-form answer is
// known; the summary of pile responses after the last case.

#include <cfloat>
#include <cstdlib>
#include <cctype>
#include <cstring>

#include "tests/test_report_support.h"

namespace zolva::report_test {
namespace {

// The seven reals of a "Line 10" record and its node number.
struct Line10 {
    double v[7];
    int flag;
    int node;
};

std::vector<Line10> Parse_Line10(const std::string& plot) {
    std::vector<Line10> out;
    for (const std::string& line : Lines_Of(plot)) {
        const std::size_t at = line.find("Line 10(");
        if (at == std::string::npos) continue;
        EXPECT_EQ(at, 119u) << line;
        Line10 r{};
        for (int k = 0; k < 7; ++k) r.v[k] = std::strtod(line.substr(std::size_t(15 * k), 15).c_str(), nullptr);
        r.flag = std::atoi(line.substr(105, 3).c_str());
        r.node = std::atoi(line.substr(at + 8, 3).c_str());
        out.push_back(r);
    }
    return out;
}

// Rows of the node table: the lines after the dash rule up to the first blank line.
std::vector<std::string> Node_Table_Rows(const std::string& report) {
    std::vector<std::string> rows;
    const std::vector<std::string> lines = Lines_Of(report);
    bool in_table = false;
    for (const std::string& line : lines) {
        if (!in_table) {
            if (line.rfind("---------- ", 0) == 0) in_table = true;
            continue;
        }
        if (line.find_first_not_of(' ') == std::string::npos) break;
        rows.push_back(line);
    }
    return rows;
}

double Summary_Value(const std::string& report, const std::string& label) {
    const std::size_t at = report.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    if (at == std::string::npos) return 0.0;
    return std::strtod(report.c_str() + at + label.size(), nullptr);
}

TEST_F(Report_Test, ReportElasticPileAgreesWithClosedFormAndSolvedArrays) {
    const Elastic_Pile pile;
    Load_Solved_Pile(pile);
    Write_Case(1, 7, true, true);
    ASSERT_EQ(i_Error_Code, 0);
    const std::string text = Report_Text();
    const std::string plot_text = Plot_Text();

    const double beta = pile.beta();
    const double y_head = 2.0 * pile.V * beta / pile.Es;          // closed form
    const double m_max = 0.3224 * pile.V / beta;                   // closed form, magnitude
    const double depth_m_max = 3.141592653589793 / (4.0 * beta);   // in

    // Output summary against the closed form (finite differences: within 1 %).
    EXPECT_NEAR(Summary_Value(text, "Pile-head deflection             = "), y_head, 0.01 * y_head);
    EXPECT_NEAR(std::fabs(Summary_Value(text, "Maximum bending moment           = ")), m_max, 0.01 * m_max);
    EXPECT_NEAR(Summary_Value(text, "Depth of maximum bending moment  = ") * 12.0, depth_m_max, 6.0);
    EXPECT_NEAR(std::fabs(Summary_Value(text, "Maximum shear force              = ")), pile.V, 0.01 * pile.V);
    EXPECT_EQ(int(Summary_Value(text, "Number of iterations             = ")), 7);
    // The deflection changes sign near beta x = pi/2 and 3 pi/2, and once more
    // near the tip of this finite pile (beta L = 7.5): count it in the arrays.
    int sign_changes = 0;
    for (int i = 1; i <= Num_Nodes; ++i)
        if (Y_Node(i) * Y_Node(i + 1) < 0.0) ++sign_changes;
    EXPECT_EQ(sign_changes, 3);
    EXPECT_EQ(int(Summary_Value(text, "Number of zero deflection points = ")), sign_changes);

    // Node table: one row per node, depth in feet, values of the solved arrays.
    const std::vector<std::string> rows = Node_Table_Rows(text);
    ASSERT_EQ(int(rows.size()), Num_Nodes);
    for (int i : {1, 11, 51, 101}) {
        const std::string& row = rows[std::size_t(i - 1)];
        const double depth = std::strtod(row.substr(0, 10).c_str(), nullptr);
        const double y = std::strtod(row.substr(11, 10).c_str(), nullptr);
        const double p = std::strtod(row.substr(77, 10).c_str(), nullptr);
        EXPECT_NEAR(depth, X_Node(i) / 12.0, 1e-3) << row;
        // Printed precision: F9.5, or ES9.2 for small values.
        EXPECT_NEAR(y, Y_Node(i), 6e-6 + 6e-3 * std::fabs(Y_Node(i))) << row;
        EXPECT_NEAR(p, -pile.Es * Y_Node(i), 1e-3 + 1e-4 * std::fabs(pile.Es * Y_Node(i))) << row;
    }

    // Line 10: one per node, in node order, with the solved values.
    const std::vector<Line10> records = Parse_Line10(plot_text);
    ASSERT_EQ(int(records.size()), Num_Nodes);
    const double h = rd_Increment_Length;
    for (int i = 1; i <= Num_Nodes; ++i) {
        const Line10& r = records[std::size_t(i - 1)];
        EXPECT_EQ(r.node, i);
        EXPECT_NEAR(r.v[0], X_Node(i), 1e-6 * (1.0 + X_Node(i)));
        EXPECT_NEAR(r.v[1], Y_Node(i), 1e-7 * std::fabs(Y_Node(i)) + 1e-20);
        if (i > 1 && i < Num_Nodes) {
            const double mc = pile.EI * (Y_Node(i - 1) - 2.0 * Y_Node(i) + Y_Node(i + 1)) / (h * h);
            EXPECT_NEAR(r.v[3], mc, 1e-6 * std::fabs(mc) + 1e-9);
        }
        EXPECT_NEAR(r.v[5], -pile.Es * Y_Node(i), 1e-6 * std::fabs(pile.Es * Y_Node(i)) + 1e-12);
        EXPECT_DOUBLE_EQ(r.v[6], pile.EI);
        EXPECT_EQ(r.flag, 0);
    }
    EXPECT_NEAR(records[0].v[4], pile.V, 1e-3);  // head shear
    EXPECT_EQ(records.back().v[3], 0.0);         // no moment at the free tip

    // Tables kept for the summaries.
    EXPECT_TRUE(b_Case_Converged(1));
    EXPECT_DOUBLE_EQ(Ytop_Summary_by_Case(1), Y_Node(1));
    EXPECT_DOUBLE_EQ(Case_Head_Deflection(1), Y_Node(1));
    EXPECT_NEAR(Vtop_Summary_by_Case(1), pile.V, 1e-6);
    EXPECT_NEAR(std::fabs(Max_Moment_Summary_by_Case(1)), m_max, 0.01 * m_max);
    EXPECT_DOUBLE_EQ(Max_Moment_Section_Case(1, 1), Max_Moment_Summary_by_Case(1));
    EXPECT_DOUBLE_EQ(Deflection_Node_Case(51, 1), Y_Node(51));
    EXPECT_DOUBLE_EQ(Soil_Reaction_Node_Case(51, 1), -pile.Es * Y_Node(51));
    EXPECT_DOUBLE_EQ(Max_Abs_Y_Node(1), std::fabs(Y_Node(1)));

    // The solved pile is in equilibrium.
    EXPECT_LT(std::fabs(rd_Max_Moment_Imbalance), 1.0);
    EXPECT_NE(text.find("Output Verification: Computed forces and moments are within specified convergence limits."),
              std::string::npos);
    EXPECT_EQ(Warning_Count(5501), 0);

    // Line 9 before Line 9a, then the nodes.
    const std::vector<std::string> plot_lines = Lines_Of(plot_text);
    ASSERT_GE(plot_lines.size(), 3u);
    EXPECT_EQ(plot_lines[0].substr(0, 15), "    1  101    1");
    EXPECT_EQ(plot_lines[0].substr(119), "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    EXPECT_EQ(plot_lines[1].substr(0, 10), "    1    1");
    EXPECT_EQ(plot_lines[1].substr(119, 8), "Line 9a:");
}

TEST_F(Report_Test, ReportSummaryOnlyWritesSamePlotRecordsAndNoText) {
    const Elastic_Pile pile;
    Load_Solved_Pile(pile);
    Write_Case(1, 7, true, true);
    const std::string full_plot = Plot_Text();

    // The same case again, summary-only, on fresh files.
    Reopen('.');
    b_PrintSummaryOnly = true;
    Load_Solved_Pile(pile);
    Write_Case(1, 7, true, true);
    EXPECT_EQ(Plot_Text(), full_plot);
    EXPECT_EQ(Report_Text(), "");
    EXPECT_TRUE(b_Case_Converged(1));
    EXPECT_DOUBLE_EQ(Ytop_Summary_by_Case(1), Y_Node(1));
}

TEST_F(Report_Test, ReportNarrowFormKeepsWithin80Columns) {
    b_PrintNarrowReport = true;
    const Elastic_Pile pile;
    Load_Solved_Pile(pile);
    Write_Case(1, 7, true, true);
    Write_Pile_Response_Summary();
    const std::string text = Report_Text();
    // Every line but the verification line, whose fixed text is 89 characters
    // long in every form.
    for (const std::string& line : Lines_Of(text))
        if (line.rfind("Output Verification:", 0) != 0) {
            EXPECT_LE(line.size(), 80u) << line;
        }
    // Six columns: depth, deflection, moment, shear, soil reaction, stiffness.
    EXPECT_NE(text.find("    Depth      Deflect.      Bending       Shear      Soil Res.     Bending   "),
              std::string::npos);
    EXPECT_EQ(text.find("total stress"), std::string::npos);
}

struct Increment_Case {
    int increment;
    int nodes;           // number of increments + 1
    int rows;            // node-table rows expected
    bool footnote;       // soil-spring footnote expected
};

class Report_Increment_Test : public Report_Test, public ::testing::WithParamInterface<Increment_Case> {};

TEST_P(Report_Increment_Test, ReportPrintIncrementSelectsRows) {
    const Increment_Case c = GetParam();
    Elastic_Pile pile;
    pile.increments = c.nodes - 1;
    Load_Solved_Pile(pile);
    i_Print_Increment = c.increment;
    Write_Case(1, 7, true, true);
    const std::string text = Report_Text();
    const std::vector<std::string> rows = Node_Table_Rows(text);
    EXPECT_EQ(int(rows.size()), c.rows);
    EXPECT_EQ(text.find("* Soil Spring is estimated using space increment for printing, H. ") != std::string::npos,
              c.footnote);
    EXPECT_EQ(int(Parse_Line10(Plot_Text()).size()), c.nodes);  // every node has its record
    if (c.increment == 3) {
        // Rows 1, 4, ..., 40; the soil spring uses H = 3 h, halved at the head.
        const double h = rd_Increment_Length;
        EXPECT_NEAR(std::strtod(rows[1].substr(0, 10).c_str(), nullptr), X_Node(4) / 12.0, 1e-3);
        EXPECT_NEAR(std::strtod(rows[0].substr(88, 10).c_str(), nullptr), pile.Es * 1.5 * h, 1e-3);
        EXPECT_NEAR(std::strtod(rows[1].substr(88, 10).c_str(), nullptr), pile.Es * 3.0 * h, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Increments, Report_Increment_Test,
                         ::testing::Values(Increment_Case{1, 41, 41, false}, Increment_Case{3, 41, 14, true},
                                           Increment_Case{0, 41, 41, false},    // below 1: every node
                                           Increment_Case{-5, 41, 41, false}));

TEST_F(Report_Test, ReportCaseWithoutSolutionWritesOnlyCompletionRecord) {
    const Elastic_Pile pile;
    Load_Solved_Pile(pile);
    i_Number_of_Load_Cases = 3;
    int n = 1, k = 100;
    bool no = false, yes = true;
    Write_Pile_Response(n, k, no, yes);   // analysed, no solution
    n = 2;
    Write_Pile_Response(n, k, no, no);    // not analysed
    EXPECT_EQ(Report_Text(), "");
    const std::vector<std::string> lines = Lines_Of(Plot_Text());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 15), "    3  101    1");
    EXPECT_EQ(lines[1].substr(0, 10), "    1    0");
    EXPECT_EQ(lines[2].substr(0, 10), "    2    2");
    EXPECT_EQ(lines[2].substr(119), "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed, 2 = not analyzed");
    EXPECT_FALSE(b_Case_Converged(1));
}

TEST_F(Report_Test, ReportEquilibriumWarningIsCountedInEveryForm) {
    for (bool summary_only : {false, true}) {
        Clear_Warnings();
        b_PrintSummaryOnly = summary_only;
        const Elastic_Pile pile;
        Load_Solved_Pile(pile);
        Y_Node(40) *= 1.05;  // no longer a solution of the difference equations
        Write_Case(1, 7, true, true);
        EXPECT_GT(std::fabs(rd_Max_Moment_Imbalance), 1.0);
        EXPECT_EQ(Warning_Count(5501), 1);
        EXPECT_EQ(Warning_Status(), -5501);
        EXPECT_EQ(i_Error_Code, 0);
    }
    const std::string text = Report_Text();
    EXPECT_EQ(Count_Of(text, "**** Warning - POSSIBLE Solution ERROR 5501 ****"), 2);
    EXPECT_EQ(Count_Of(text, "Maximum internal moment imbalance for pile        = "), 2);
    EXPECT_EQ(Count_Of(text, "Maximum internal lateral force imbalance for pile = "), 2);
    EXPECT_EQ(text.find("Output Verification"), std::string::npos);
    const std::string msg = Message_Text();
    EXPECT_EQ(Count_Of(msg, "**** Warning - POSSIBLE Solution ERROR 550 ****"), 2);
    EXPECT_NE(msg.find(" in-lbs at node "), std::string::npos);
}

TEST_F(Report_Test, ReportEquilibriumWarningIsDecidedOnTheMomentImbalanceAgainstItsLimit) {
    // A solution misses equilibrium only by rounding, some 1e-11 of its
    // moments. The moment imbalance warns above max(1 in-lb [0.00011298
    // kN-m], a millionth of the case's largest moment).
    struct Case {
        const char* name;
        double V;      // head shear, lbs
        double delta;  // deflection added at node 40, in
        int units;     // 1 US customary, 2 SI (the same numbers read as SI)
        bool warns;
    };
    const Case cases[] = {
        {"30 in-lb against moments of 2.5e9 in-lb", 1.0e8, 1.0e-7, 1, false},
        {"0.01 in-lb against moments of 25 in-lb: below the floor of 1 in-lb", 1.0, 3.6e-11, 1, false},
        {"0.01 kN-m against moments of 25 kN-m: above the SI floor", 1.0, 3.6e-11, 2, true},
        {"some 6 in-lb against moments of 25 in-lb", 1.0, 2.0e-8, 1, true},
        // Deflections of some 2 in: the rounding of their terms is some 1e-3
        // in-lb, so a few in-lb above the limit still warn.
        {"some 8 in-lb against moments of 2.5e6 in-lb", 1.0e5, 2.7e-8, 1, true},
        {"the exact solution of a light load", 1.0, 0.0, 1, false},
        {"the exact solution of a light load, SI", 1.0, 0.0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear_Warnings();
        iunits = c.units;
        Set_Unit_Labels(c.units);
        Elastic_Pile pile;
        pile.V = c.V;
        Load_Solved_Pile(pile);
        Y_Node(40) += c.delta;
        Write_Case(1, 7, true, true);
        const double imbalance = std::fabs(rd_Max_Moment_Imbalance);
        const double floor = c.units == 2 ? 0.00011298 : 1.0;
        const double limit = std::fmax(floor, 1e-6 * std::fabs(Max_Moment_Summary_by_Case(1)));
        // The fixture lies clearly on its side of the limit.
        if (c.warns) {
            EXPECT_GT(imbalance, 2.0 * limit);
        } else {
            EXPECT_LT(imbalance, 0.5 * limit);
        }
        EXPECT_EQ(Warning_Count(5501), c.warns ? 1 : 0);
        const std::string text = Report_Text();
        EXPECT_EQ(text.find("Output Verification") == std::string::npos, c.warns);
        EXPECT_EQ(text.find(" 5501 ****") != std::string::npos, c.warns);
        Reopen('.');
    }
}

TEST_F(Report_Test, ReportEquilibriumMomentImbalanceCountsOnlyBeyondTheRoundingBoundOfItsSegment) {
    // A stiff shaft carried by moving soil: every deflection (the fictitious
    // nodes' too) moved by c and a load Es c added at every node, as a soil
    // movement of c gives, which keeps every segment in equilibrium but makes
    // the terms of its moment balance some 12 EI c / h^2 + Es h^2 c (EI / h^2
    // times the deflections of three second differences, and the soil terms).
    // Their rounding bound is 4 x nodes x eps x that size. A genuine
    // imbalance (a deflection moved at node 40) of 5 times the bound warns;
    // one of a fifth of it is rounding and does not.
    Elastic_Pile pile;
    pile.EI = 1.0e13;  // lb-in^2, an 8-ft drilled shaft
    pile.V = 1.0e4;
    const double h = pile.length / pile.increments;
    const int N = pile.increments + 1;
    const double delta = 20.0 * h * h / pile.EI;

    // The imbalance on the pile at rest: well above the limit of 1 in-lb.
    Load_Solved_Pile(pile);
    Y_Node(40) += delta;
    Write_Case(1, 7, true, true);
    const double imbalance = std::fabs(rd_Max_Moment_Imbalance);
    ASSERT_GT(imbalance, 10.0);
    ASSERT_EQ(Warning_Count(5501), 1);

    const double bound_per_inch = 4.0 * N * DBL_EPSILON * (12.0 * pile.EI / (h * h) + pile.Es * h * h);
    for (const double times_bound : {5.0, 0.2}) {
        SCOPED_TRACE(times_bound);
        Reopen('.');
        Clear_Warnings();
        const double c = imbalance / times_bound / bound_per_inch;
        Load_Solved_Pile(pile);
        for (int i = 1; i <= N + 1; ++i) {
            Y_Node(i) += c;
            Q_Node(i) += pile.Es * c;
        }
        rd_Y_Node_0 += c;
        rd_Y_Node_Minus1 += c;
        Y_Node(40) += delta;
        Write_Case(1, 7, true, true);
        // The same imbalance, but for the rounding of the moved deflections.
        EXPECT_NEAR(std::fabs(rd_Max_Moment_Imbalance), imbalance, 0.05 * imbalance);
        const bool warns = times_bound > 1.0;
        EXPECT_EQ(Warning_Count(5501), warns ? 1 : 0);
        EXPECT_EQ(Report_Text().find("Output Verification") == std::string::npos, warns);
    }
}

TEST_F(Report_Test, ReportEquilibriumForceImbalanceAloneDoesNotWarn) {
    // A load at the tip node that the solution does not carry enters only
    // the lateral-force balance of the last segment (h/2 of it), not the
    // moment balance: a force imbalance of 1000 lb against a head shear of
    // 1000 lb, with the moments in balance. The shears of the check are
    // differences of moments, whose truncation error on a tapered pile is
    // no fault of the solution, so the force imbalance never decides.
    const Elastic_Pile pile;
    Load_Solved_Pile(pile);
    Q_Node(Num_Nodes) = 2.0 * 1000.0 / rd_Increment_Length;
    Write_Case(1, 7, true, true);
    EXPECT_NEAR(std::fabs(rd_Max_Force_Imbalance), 1000.0, 1.0);
    EXPECT_LT(std::fabs(rd_Max_Moment_Imbalance), 1.0);
    EXPECT_EQ(Warning_Count(5501), 0);
    EXPECT_NE(Report_Text().find("Output Verification: Computed forces and moments are within specified convergence limits."),
              std::string::npos);
}

TEST_F(Report_Test, ReportEquilibriumWarningHasASummaryText) {
    Clear_Warnings();
    Record_Warning(-5501);
    Write_Warning_Summary();
    const std::string text = Report_Text();
    EXPECT_NE(text.find("The following warning was reported 1 times"), std::string::npos);
    EXPECT_NE(text.find("**** Warning - Possible Solution Error 5501 ****"), std::string::npos);
}

TEST_F(Report_Test, ReportStiffnessRunWritesNoVerificationLine) {
    b_ComputeKmatrix = true;
    const Elastic_Pile pile;
    Load_Solved_Pile(pile);
    Write_Case(1, 7, true, true);
    const std::string text = Report_Text();
    EXPECT_EQ(text.find("Output Verification"), std::string::npos);
    EXPECT_EQ(Warning_Count(5501), 0);
}

TEST_F(Report_Test, ReportDecimalCommaChangesReportNumbersOnly) {
    const Elastic_Pile pile;
    Load_Solved_Pile(pile);
    Write_Case(1, 7, true, true);
    const std::string point_report = Report_Text();
    const std::string point_plot = Plot_Text();

    Reopen(',');
    Load_Solved_Pile(pile);
    Write_Case(1, 7, true, true);
    const std::string comma_report = Report_Text();
    EXPECT_EQ(Plot_Text(), point_plot);
    EXPECT_NE(comma_report, point_report);
    // The comma report is the point report with every decimal point of a
    // number turned into a comma.
    std::string expected = point_report;
    for (std::size_t i = 1; i + 1 < expected.size(); ++i)
        if (expected[i] == '.' &&
            (std::isdigit((unsigned char)expected[i - 1]) ||
             (std::isdigit((unsigned char)expected[i + 1]) && (expected[i - 1] == ' ' || expected[i - 1] == '-'))))
            expected[i] = ',';
    EXPECT_EQ(comma_report, expected);
}

TEST_F(Report_Test, ReportHeadConditionsByType) {
    struct Row { int type; int units; const char* line; };
    const Row rows[] = {
        {1, 1, "Shear force at pile head                               =       1000.0 lbs"},
        {1, 2, "Shear force at pile head                               =     1000.000 kN"},
        {2, 1, "Rotation of pile head                                  =    0.000E+00 radians"},
        {3, 1, "Rotational stiffness                                   =          0.0 in-lb/rad"},
        {4, 2, "Displacement of pile head                              =  1000.000000 meters"},
        {5, 1, "Axial load on pile head                                =          0.0 lbs"},
    };
    for (const Row& row : rows) {
        std::fclose(report); report = std::tmpfile();
        Out_Attach(Report_Stream, report, '.');
        iunits = row.units;
        Set_Unit_Labels(row.units);
        const Elastic_Pile pile;
        Load_Solved_Pile(pile);
        i_Load_BC_Type(1) = row.type;
        Load_Head_Value2(1) = 0.0;
        Write_Case(1, 7, true, true);
        const std::string text = Report_Text();
        EXPECT_NE(text.find(row.line), std::string::npos) << row.type << "\n" << text.substr(0, 1500);
        if (row.type == 2) {
            EXPECT_NE(text.find("(Zero slope for this load indicates fixed-head conditions)"), std::string::npos);
        }
    }
}

TEST_F(Report_Test, ReportCaseHeadingCentresItsSecondLine) {
    // The second heading line starts 19 columns in for a load case and 17
    // for an LRFD combination, whose text is two characters longer.
    struct Row { bool lrfd; const char* second; };
    const Row rows[] = {
        {false, "\n                   for Lateral Loading for Load Case Number 1\n"},
        {true, "\n                 for Lateral Loading for LRFD Load Case Number 1\n"},
    };
    for (const Row& row : rows) {
        std::fclose(report); report = std::tmpfile();
        Out_Attach(Report_Stream, report, '.');
        b_UseLRFD = row.lrfd;
        LRFD_Combination_Name(1) = "Strength I";
        const Elastic_Pile pile;
        Load_Solved_Pile(pile);
        Write_Case(1, 7, true, true);
        const std::string text = Report_Text();
        EXPECT_NE(text.find("\n                 Computed Values of Pile Loading and Deflection\n"), std::string::npos);
        EXPECT_NE(text.find(row.second), std::string::npos) << text.substr(0, 600);
        EXPECT_EQ(text.find("Load Case No. 1:  Strength I") != std::string::npos, row.lrfd);
    }
}

TEST_F(Report_Test, ReportLrfdCombinationShowsItsFactoredLoads) {
    // The combination is analysed as a shear and moment case under its
    // factored loads; the pile-head load case of the same number (here a
    // deflection case) is not what was analysed and must not be shown.
    b_UseLRFD = true;
    LRFD_Combination_Name(1) = "Strength I";
    const Elastic_Pile pile;
    Load_Solved_Pile(pile);
    i_Load_BC_Type(1) = 4;
    Load_Head_Value1(1) = 0.25;
    LRFD_Comb_Shear(1) = 1000.0;
    LRFD_Comb_Moment(1) = 2500.0;
    LRFD_Comb_Axial_Force(1) = 40000.0;
    Write_Case(1, 7, true, true);
    const std::string text = Report_Text();
    EXPECT_NE(text.find("Pile-head conditions are Shear and Moment (Loading Type 1)"), std::string::npos) << text;
    EXPECT_NE(text.find("Shear force at pile head                               =       1000.0 lbs"),
              std::string::npos);
    EXPECT_NE(text.find("Applied moment at pile head                            =       2500.0 in-lbs"),
              std::string::npos);
    EXPECT_NE(text.find("Axial thrust load on pile head                         =      40000.0 lbs"),
              std::string::npos);
    EXPECT_EQ(text.find("Displacement of pile head"), std::string::npos);
}

TEST_F(Report_Test, ReportSummaryListsConvergedCasesAndLargestHeadValues) {
    i_Number_of_Load_Cases = 3;
    const double y[3] = {0.5, 0.0, -0.6};
    const double rot[3] = {0.01, 0.0, -0.002};
    for (int j = 1; j <= 3; ++j) {
        b_Case_Converged(j) = j != 2;
        i_Load_BC_Type(j) = j;
        Load_Head_Value1(j) = 1000.0 * j;
        Load_Head_Value2(j) = 0.0;
        Load_Axial_Force(j) = 0.0;
        Ytop_Summary_by_Case(j) = y[j - 1];
        Rotation_Summary_by_Case(j) = rot[j - 1];
        Vtop_Summary_by_Case(j) = 1000.0 * j;
        Max_Moment_Summary_by_Case(j) = -25000.0 * j;
        Max_Shear_Summary_by_Case(j) = 1000.0 * j;
    }
    Write_Pile_Response_Summary();
    const std::string text = Report_Text();
    const std::vector<std::string> plot_lines = Lines_Of(Plot_Text());

    EXPECT_NE(text.find("Maximum pile-head deflection = -0.6000000000 inches"), std::string::npos) << text;
    // 0.01 rad is the largest rotation: 0.01 x 180 / 3.141592654 degrees.
    EXPECT_NE(text.find("Maximum pile-head rotation   = 0.0100000000 radians = 0.572958 deg. "), std::string::npos);
    EXPECT_NE(text.find("  1  V, lb  1000.0000  M, in-lb "), std::string::npos) << text;
    EXPECT_NE(text.find("  3  V, lb      3000. R, in-lb/r"), std::string::npos);
    EXPECT_EQ(text.find("  2  V, lb"), std::string::npos);  // case 2 did not converge

    ASSERT_EQ(plot_lines.size(), 2u);
    EXPECT_EQ(plot_lines[0].substr(0, 30), "  1.0000000E+03  5.0000000E-01");
    EXPECT_EQ(plot_lines[1].substr(0, 30), "  3.0000000E+03 -6.0000000E-01");
    EXPECT_EQ(plot_lines[0].substr(119),
              "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
}

TEST_F(Report_Test, ReportSummaryOfEqualDeflectionsKeepsTheFirst) {
    i_Number_of_Load_Cases = 2;
    for (int j = 1; j <= 2; ++j) {
        b_Case_Converged(j) = true;
        i_Load_BC_Type(j) = 1;
        Ytop_Summary_by_Case(j) = j == 1 ? 0.5 : -0.5;
    }
    Write_Pile_Response_Summary();
    EXPECT_NE(Report_Text().find("Maximum pile-head deflection = 0.5000000000 inches"), std::string::npos);
}

TEST_F(Report_Test, ReportSummaryWithoutConvergedCaseSaysSo) {
    i_Number_of_Load_Cases = 2;
    b_Case_Converged(1) = b_Case_Converged(2) = false;
    Ytop_Summary_by_Case(1) = 0.3;  // left over, must not be reported
    Write_Pile_Response_Summary();
    const std::string text = Report_Text();
    EXPECT_EQ(text.find("Maximum pile-head deflection"), std::string::npos);
    EXPECT_NE(text.find("No load case converged"), std::string::npos);
    EXPECT_EQ(Plot_Text(), "");
}

}  // namespace
}  // namespace zolva::report_test
