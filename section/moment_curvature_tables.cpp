// Report tables of the moment-curvature analysis: concrete properties, the
// run-message legend, the curve tables and the summary of nominal moment
// capacities with its factored tables.
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "section/moment_curvature_parts.h"
#include "section/moment_curvature_tables.h"
#include "section/section_forces.h"
#include "section/slice_model.h"

namespace zolva::moment_curvature {

// The heading appears for any section that is not steel, but the values follow only under
// i_Concrete_Law_2. They are taken from the current-section variables, so the concrete law of the
// section must be set up before this is called.
void Write_Concrete_Properties() {
    if (Steel_Section()) return;
    Blank();
    Out_Line(R, "Concrete Properties:");
    Out_Line(R, "--------------------");
    Blank();
    if (i_Concrete_Law != i_Concrete_Law_2) return;
    const bool us = US_Section();
    // US stresses are printed in the smaller unit, so they take Unit_Label_Stress together with
    // the factor k below. Changing one without the other would print a value beside the wrong
    // unit.
    const std::string_view stress = us ? Unit_Label_Stress.view() : Unit_Label_Sec_Stress.view();
    // Each property goes on one line with its equals sign at column 56, whatever the length of the
    // label. The unit argument is ignored when with_unit is false, as for the strains.
    auto line = [&](std::string_view label, double v, std::string_view unit, bool with_unit) {
        Out_A(R, label);
        Out_T(R, 56);
        Out_A(R, "= ");
        Write_Real_Auto(v, 12);
        if (with_unit)
            Write_Units_End_Line(unit);
        else
            Write_End_Of_Line();
    };
    // A US strength held as 4.0 is printed as 4000; SI values are printed as held.
    const double k = us ? 1000.0 : 1.0;
    line("Compressive Strength of Concrete", rd_fc_Cur * k, stress, true);
    line("Modulus of Elasticity of Concrete", rd_Ec_Cur * k, stress, true);
    // Any steel law other than the rebar law gets the prestressed wording; the value itself is the
    // same variable.
    line(i_Steel_Law == i_Steel_Law_Rebar ? "Modulus of Rupture of Concrete" : "Modulus of Rupture of Prestressed Concrete",
         rd_ft_Cur * k, stress, true);
    // Strains have no unit, so they are neither scaled by k nor labelled.
    line("Compression Strain at Peak Stress", rd_Eps0_Cur, "", false);
    line("Tensile Strain at Fracture of Concrete", rd_Eps_Crack_Cur, "", false);
    line("Maximum Coarse Aggregate Size", rd_Aggregate_Size_Cur, Unit_Label_Sec_Length.view(), true);
}

void Write_Run_Message_Legend(int p) {
    // The legend belongs to the first pass, p = 1, so that it is not repeated with later tables.
    // It is also dropped when only the summary is printed, since no table then shows the messages.
    if (p != 1 || b_PrintSummaryOnly) return;
    // A steel section gets a legend with the yield message alone, as the other letters describe
    // concrete or reinforcement.
    if (Steel_Section()) {
        Blank();
        Out_Line(R, "Definition of Run Messages:");
        Blank();
        Out_X(R, 3);
        Out_Line(R, "Y = part of pipe section has yielded.");
        return;
    }
    Blank();
    Blank();
    Out_Line(R, "Definitions of Run Messages and Notes:");
    Out_Line(R, "--------------------------------------");
    Blank();
    Out_Line(R, "  C = concrete in section has cracked in tension.");
    Out_Line(R, "  Y = stress in reinforcing steel has reached yield stress.");
    Out_Line(R, "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ");
    Out_Line(R, "      reinforcement exceeds 0.005 while simultaneously compressive strain in ");
    Out_Line(R, "      concrete more than 0.003. See ACI 318, Section 10.3.4.");
    Out_Line(R, "  Z = depth of tensile zone in concrete section is less than 10 percent of ");
    Out_Line(R, "      section depth.");
    Blank();
    Out_Line(R, "Bending Stiffness (EI) = Computed Bending Moment / Curvature.");
    Out_Line(R, "Position of neutral axis is measured from edge of compression side of pile.");
    Out_Line(R, "Compressive stresses and strains are positive in sign.");
    Out_Line(R, "Tensile stresses and strains are negative in sign.");
}

// The words over one table column: two lines of title and a unit line in two versions, of which
// Write_MC_Column_Headings prints the one for the current unit system.
struct Heading_Words {
    const char* line1;
    const char* line2;
    const char* us;
    const char* si;
};
// The table is indexed by column code minus one, and the same codes select the data in
// Column_Value, so the two must be changed together. Codes 7 and 14 share the same words but read
// different arrays. Code 9, the run message, has three-character words; the rest are ten
// characters wide for Write_Centered_Text10.
constexpr Heading_Words MC_Heading_Label[14] = {
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "}, {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "}, {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "}, {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "}, {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run", "Msg", "   ", "   "},                           {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "}, {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conf ", "  Stress  ", "    ksi   ", "    kPa   "}, {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
};

namespace {

// Column by column, the codes in MC_Table_Column are turned into headings, then into a row of
// dashes. With q = 1 only the first three columns are headed: curvature, moment and stiffness.
void Write_MC_Column_Headings(int q) {
    const int n = q == 1 ? 3 : 14;
    const int w = MC_Cell_Width, g = MC_Cell_Gap;
    for (int line = 1; line <= 4; ++line) {
        if (line == 3 && iunits != i_USCS) continue;
        if (line == 4 && iunits != i_SI) continue;
        for (int k = 1; k <= n; ++k) {
            const int c = MC_Table_Column(k);
            // Unused places hold code 0, which would index before the start of the label table, so
            // they are passed over.
            if (c < 1 || c > 14) continue;
            const Heading_Words& h = MC_Heading_Label[c - 1];
            const char* word = line == 1 ? h.line1 : line == 2 ? h.line2 : line == 3 ? h.us : h.si;
            // The run message is written as it stands, without centering or a gap, because its row
            // text is exactly three characters and it closes the table.
            if (c == 9) {
                Out_A(R, word);
                continue;
            }
            Write_Centered_Text10(word, w);
            Write_Spaces(g);
        }
        Write_End_Of_Line();
    }
    for (int k = 1; k <= n; ++k) {
        const int c = MC_Table_Column(k);
        if (c < 1 || c > 14) continue;
        if (c == 9) {
            Out_A(R, "---");
            continue;
        }
        // The dashes use the same width and gap as the headings and the rows, so the three line
        // up.
        for (int i = 0; i < w; ++i) Out_A(R, "-");
        Write_Spaces(g);
    }
    Write_End_Of_Line();
}

}  // namespace

// Besides printing the heading, this chooses the column codes, cell width and gap that
// Write_Curve_Rows then reads, so it must run before the rows of a curve. The choice is not made
// when only the summary is printed, as the method returns first.
void Write_MC_Table_Heading(int p, int q) {
    if (b_PrintSummaryOnly) return;
    if (q == 1) {
        Blank();
        Out_Line(R, "Equivalent Elastoplastic (CALTRANS) Moment Curvature ");
        Blank();
    } else if (p == 0 || p == 1) {
        Blank();
        Blank();
        Out_A(R, "Axial Thrust Force = ");
        // The thrust is that of i_MC_Thrust, while Write_Curve_Rows takes its curve as an
        // argument; the two must name the same curve or the rows would stand under the wrong
        // thrust.
        Out_F(R, MC_Thrust_List(i_MC_Thrust), 10, 3);
        Out_X(R, 1);
        Out_A(R, Unit_Label_Sec_Force.view());
        Out_End(R);
        Blank();
    }
    MC_Cell_Gap = 1;
    // The lists below have different lengths and write only their own places. Without clearing,
    // codes of a longer list from an earlier section would remain behind a shorter one. A model
    // and law that match no list leave all codes zero, and so a table without columns.
    MC_Table_Column.fill(0);
    const int m = i_Section_Model;
    const bool bars = i_Steel_Law == i_Steel_Law_Rebar;
    // This depends on the numbering of the steel laws: each law from i_Steel_Law_3 upward is
    // treated alike.
    const bool strands = i_Steel_Law >= i_Steel_Law_3;
    // The codes are stored in the order given, starting at place 1, and that order is the order of
    // the printed columns. Code 9 stands last in each list because it is written without a
    // trailing gap.
    auto set = [](std::initializer_list<int> codes) {
        int k = 0;
        for (int c : codes) MC_Table_Column(++k) = c;
    };
    // The first match wins. Models 1 and 3 get this list with either kind of steel law, whereas
    // models 2, 5, 10 and 11 get it only with the laws from i_Steel_Law_3 upward.
    if (((m == 1 || m == 3) && bars) ||
        (strands && (m == 1 || m == 2 || m == 3 || m == 5 || m == 10 || m == 11)))
        set({1, 2, 3, 4, 5, 6, 7, 8, 9});
    else if (m == 6)
        set({1, 2, 3, 4, 5, 6, 7, 8, 10, 9});
    else if (m == 7 || m == 14 || m == 15)
        set({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9});
    else if (m == 9 || m == 16 || m == 17)
        set({1, 2, 3, 4, 12, 9});
    else if (m == 12 || m == 13)
        set({1, 2, 3, 4, 5, 6, 13, 14, 8, 9});
    // With cells of 13 and a gap of 1, the nine-column list takes 8 x 14 + 3 = 115 characters.
    MC_Cell_Width = 13;
    if (b_PrintNarrowReport) {
        // The narrow list replaces the one just chosen, so the codes are cleared again to remove
        // its tail. Four cells of 16 with gaps of 3 and the message give 4 x 19 + 3 = 79
        // characters.
        MC_Table_Column.fill(0);
        set({1, 2, 3, 4, 9});
        MC_Cell_Width = 16;
        MC_Cell_Gap = 3;
    }
    Write_MC_Column_Headings(q);
}

namespace {

// Codes 10 and 12 read the same casing array; only their headings differ, "Max Casing" or "Max
// Total". Code 9 is text and is handled by the caller before it gets here.
double Column_Value(int c, int i, int t) {
    switch (c) {
        case 1: return MC_Curvature(i, t);
        case 2: return MC_Moment(i, t);
        case 3: return MC_EI(i, t);
        case 4: return MC_NA_Depth(i, t);
        case 5: return MC_Compression_Strain(i, t);
        case 6: return MC_Tension_Strain(i, t);
        case 7: return MC_Max_Conc_Stress(i, t);
        case 8: return MC_Max_Steel_Stress(i, t);
        case 10: return MC_Max_Casing_Stress(i, t);
        case 11: return MC_Max_Core_Stress(i, t);
        case 12: return MC_Max_Casing_Stress(i, t);
        case 13: return MC_Max_Conf_Stress(i, t);
        case 14: return MC_Max_Cover_Stress(i, t);
        default: return 0.0;
    }
}

}  // namespace

// One line is written per point of curve t in the layout left by Write_MC_Table_Heading. A curve
// without points writes nothing.
void Write_Curve_Rows(int t) {
    for (int i = 1; i <= MC_Num_Points(t); ++i) {
        // The longest list has 11 codes, so 12 places reach the end of any of them; the zeros
        // behind a shorter list print nothing.
        for (int k = 1; k <= 12; ++k) {
            const int c = MC_Table_Column(k);
            if (c == 9) {
                // The stored characters 0, 1, 2 are printed in the order 0, 2, 1: a stored "CTY"
                // comes out as "CYT".
                const FString<3>& msg = MC_Run_Message(i, t);
                // cracking, then yield or zone, then tension-controlled
                char text[3] = {msg.s[0], msg.s[2], msg.s[1]};
                Out_A(R, std::string_view(text, 3));
            } else if (c >= 1 && c <= 14) {
                Write_Real_Auto(Column_Value(c, i, t), MC_Cell_Width);
                Write_Spaces(MC_Cell_Gap);
            }
        }
        Write_End_Of_Line();
    }
}

// The nominal moments, and for concrete the capacity strains, must be filled for all
// i_MC_Num_Thrusts curves beforehand, as this only reads them. The factored tables also need the
// points of each curve for the stiffness.
void Write_Capacity_Summary() {
    const int s = i_Cur_Section;
    const int n = i_MC_Num_Thrusts;
    auto dashes80 = [] {
        for (int i = 0; i < 80; ++i) Out_A(R, "-");
        Out_End(R);
    };
    Blank();
    Blank();
    dashes80();
    Out_X(R, 3);
    Out_A(R, "Summary of Results for Nominal Moment Capacity for Section ");
    Out_I(R, s, 0);
    Out_End(R);
    dashes80();
    Blank();
    // Steel sections get a plain list of thrust and moment and leave here: the strain column and
    // the factored tables are for concrete sections only.
    if (Steel_Section()) {
        Out_Line(R, "                                            Nominal    ");
        Out_Line(R, "Load               Axial                    Moment     ");
        Out_Line(R, " No.              Thrust                   Capacity    ");
        if (iunits == i_USCS) Out_Line(R, "                   kips                     in-kips    ");
        if (iunits == i_SI) Out_Line(R, "                    kN                       kN-m      ");
        Out_Line(R, "----         ----------------          ----------------");
        for (int t = 1; t <= n; ++t) {
            Out_I(R, t, 3);
            Write_Spaces(10);
            Write_Real_Auto(MC_Thrust_List(t), 16);
            Write_Spaces(10);
            Write_Real_Auto(MC_Nominal_Moment(t), 16);
            Write_End_Of_Line();
        }
        Blank();
        Out_Line(R, "Note that the values in the above table are not factored by a strength");
        Out_Line(R, "reduction factor for LRFD.");
        Blank();
        Out_Line(R, "The value of the strength reduction factor depends on the provisions of the ");
        Out_Line(R, "LRFD code being followed.");
        Blank();
        Out_Line(R, "The above values should be multiplied by the appropriate strength reduction ");
        Out_Line(R, "factor to compute ultimate moment capacity according to the LRFD structural ");
        Out_Line(R, "design standard being followed.");
        Blank();
        Blank();
        return;
    }
    Out_Line(R, "Moment values interpolated at maximum compressive strain = 0.003");
    Out_Line(R, "or maximum developed moment if pile fails at smaller strains.");
    Blank();
    Out_Line(R, " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    Out_A(R, "  No.");
    Out_T(R, 20);
    Out_A(R, Unit_Label_Sec_Force.trimmed());
    Out_T(R, 41);
    Out_A(R, Unit_Label_Moment.trimmed());
    Out_T(R, 62);
    Out_A(R, "Strain");
    Out_End(R);
    Out_Line(R, " ----         ----------------     ------------------     ------------");
    for (int t = 1; t <= n; ++t) {
        Out_I(R, t, 4);
        Out_F(R, MC_Thrust_List(t), 22, 3);
        Out_F(R, MC_Nominal_Moment(t), 22, 3);
        Out_F(R, MC_Capacity_Strain(t), 21, 8);
        Out_End(R);
    }
    Blank();
    Out_Line(R, "Note that the values of moment capacity in the table above are not ");
    Out_Line(R, "factored by a strength reduction factor (phi-factor).");
    Blank();
    Out_Line(R, "In ACI 318, the value of the strength reduction factor depends on whether ");
    Out_Line(R, "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.75).");
    Blank();
    Out_Line(R, "The above values should be multiplied by the appropriate strength reduction ");
    Out_Line(R, "factor to compute ultimate moment capacity according to ACI 318, ");
    Out_Line(R, "or the value required by the design standard being followed.");
    Blank();
    Out_Line(R, "The following table presents factored moment capacities and corresponding ");
    Out_Line(R, "bending stiffnesses computed for common resistance factor values used for ");
    Out_Line(R, "reinforced concrete sections.");
    // Factored tables.
    Blank();
    Out_Line(R, "Axial     Resist.       Nominal        Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.");
    Out_Line(R, "Load      Factor       Ax. Thrust    Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ");
    if (iunits == i_USCS)
        Out_Line(R, " No.                      kips         in-kips        kips         in-kips      kip-in^2  ");
    if (iunits == i_SI)
        Out_Line(R, " No.                       kN           kN-m           kN            kN-m        kN-m^2   ");
    Out_Line(R, "-----  ------------   ------------  ------------  ------------  ------------  ------------");
    // The capacity is compared with factored thrusts directly below, so it has to be in the force
    // unit of MC_Thrust_List.
    const double pc = rd_Axial_Compression_Capacity;
    const double factors[3] = {0.65, 0.75, 0.90};
    // These are the ACI 318 limits on axial load as fractions of the axial capacity, already
    // multiplied by the resistance factor: 0.80 x 0.65 = 0.52 for ties and 0.85 x 0.75 = 0.6375
    // for spirals. They pair with the first two factors by position.
    const double caps[2] = {0.52, 0.6375};
    bool any_capped = false;
    for (int block = 0; block < 3; ++block) {
        const double phi = factors[block];
        for (int t = 1; t <= n; ++t) {
            const double thrust = MC_Thrust_List(t);
            double pu = phi * thrust;
            bool capped = false;
            // The test on block comes first because caps has no third entry. With pc = 1000 and a
            // thrust of 900, the factor 0.65 gives 585, which is cut to 520 and starred; 0.75
            // gives 675, cut to 637.5; 0.90 gives 810, which stays.
            if (block < 2 && pu > caps[block] * pc) {
                pu = caps[block] * pc;
                capped = true;
                any_capped = true;
            }
            // The factored moment comes from the nominal moment of the same curve, whether or not
            // the thrust was capped.
            double mu = phi * MC_Nominal_Moment(t);
            double eiu = 0.0;
            // Copies are handed over, so the call can alter neither the loop index nor the stored
            // number of points.
            int tt = t, np = MC_Num_Points(t);
            // The stiffness belongs to the factored moment, not the nominal one: for a nominal
            // moment of 10000 and a factor of 0.65, the curve is entered at 6500 and its EI there
            // is returned in eiu.
            fn_Interp_MC_Curve(tt, mu, eiu, MC_Moment, MC_EI, np);
            Out_I(R, t, 4);
            Out_T(R, 11);
            Out_F(R, phi, 5, 2);
            Out_A(R, "       ");
            Write_Real_Auto(thrust, 12);
            Out_A(R, "  ");
            Write_Real_Auto(MC_Nominal_Moment(t), 12);
            Out_A(R, "  ");
            Write_Real_Auto(pu, 12);
            if (block < 2) {
                // The star or blank plus one space takes the same two characters as the gap in the
                // last block, so the moment columns stay aligned.
                Out_A(R, capped ? "*" : " ");
                Out_A(R, " ");
            } else {
                Out_A(R, "  ");
            }
            Write_Real_Auto(mu, 12);
            Out_A(R, "  ");
            Write_Real_Auto(eiu, 12);
            Write_End_Of_Line();
        }
        // A separating line follows the first two blocks but not the last.
        if (block < 2) Out_Line(R, " ");
    }
    // The footnote is printed only if at least one row carries a star.
    if (any_capped) {
        Blank();
        Out_Line(R, "* Maximum axial load including effects of accidental eccentricity (ACI 318) ");
        Out_Line(R, " ");
    }
}

}  // namespace zolva::moment_curvature
