// Axial capacities of a section in compression and tension, the strand
// details of prestressed sections, the strains and capacities due to
// prestressing, and the parameters of confined concrete, each with its
// report lines.
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/measures.h"
#include "common/model/run_state.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "section/section_capacities.h"
#include "section/slice_model.h"

namespace zolva {

namespace {

// Computes strength figures of the current section from shared current-section variables, leaves
// most results in such variables for later steps, and writes them to the report. Compression is
// positive and tension negative, in ksi and kips for US units and in kPa for metric stresses. The
// strand routine loads strands into the same bar fields that ordinary reinforcement uses. The
// prestress routine then reads those fields, the slice areas, and the concrete modulus and
// cracking strain that the tensile routine derives, so all of these must belong to the current
// section before it runs. The confinement routine depends only on the bar areas and the section
// record.
Output_Stream& R = Report_Stream;

bool US_Run() { return iunits == i_USCS; }

// Holds the count within 0 to Max_Bars, so loops over the 1-based bar arrays stay inside them
// whatever count is stored.
int Bar_Count() { return i_Num_Bars_Cur < 0 ? 0 : (i_Num_Bars_Cur > Max_Bars ? Max_Bars : i_Num_Bars_Cur); }

double Sum_Bar_Areas() {
    double as = 0.0;
    for (int i = 1; i <= Bar_Count(); ++i) as += Bar_Area_Cur(i);
    return as;
}

// label, T56, "= ", left open for the value.
void Label_At_56(std::string_view label) {
    Out_A(R, label);
    Out_T(R, 56);
    Out_A(R, "= ");
}

// label, T56, "= ", Fw.d, ending the line.
void Write_Fixed_Line(std::string_view label, double v, int w, int d) {
    Label_At_56(label);
    Out_F(R, v, w, d);
    Out_End(R);
}

// label, T56, "= ", Fw.d, 1X and the unit, ending the line.
void Write_Fixed_Line(std::string_view label, double v, int w, int d, std::string_view unit) {
    Label_At_56(label);
    Out_F(R, v, w, d);
    Out_X(R, 1);
    Out_A(R, unit);
    Out_End(R);
}

// label, T56, "= ", F12.3, 1X, the 8-character force label.
void Write_Force_Line(std::string_view label, double v) { Write_Fixed_Line(label, v, 12, 3, Unit_Label_Sec_Force.view()); }

// label, T56, "= ", value by Write_Real_Auto in 12 columns, then the unit or a line end.
void Write_Auto_Line(std::string_view label, double v, std::string_view unit, bool with_unit) {
    Label_At_56(label);
    Write_Real_Auto(v, 12);
    if (with_unit)
        Write_Units_End_Line(unit);
    else
        Write_End_Of_Line();
}

}  // namespace

// Adds up materials at their limit: 0.85 f'c on the net concrete and yield on each steel part. The
// section model picks which parts exist. The bar areas, strengths and dimensions of the current
// section must already be loaded.
void Compute_Axial_Structural_Capacity() {
    rd_Total_Bar_Area = 0.0;
    const double as = Sum_Bar_Areas();
    const double fc = rd_fc_Cur, fy = rd_Rebar_Fy_Cur, d = Cur_Depth(1), b = Cur_Width(1), t = rd_Casing_Thickness;
    // The casing wall is taken off both ends of the diameter. With d = 36 and t = 0.5, ag is
    // 1017.9, ai is 962.1 and the ring acas is 55.8. These circle areas are worked out for every
    // model but mean something only in the round branches.
    const double ag = rd_Pi * d * d / 4.0, ai = rd_Pi * (d - 2.0 * t) * (d - 2.0 * t) / 4.0, acas = ag - ai;
    // The steel section area is the core's steel in the cased models and the whole pile in the
    // pipe and H models. acore is the full circle of the core's outside diameter, hollow or not.
    const double ast = rd_Steel_Section_Area, acore = rd_Pi * Core_Diameter(1) * Core_Diameter(1) / 4.0;
    const int m = i_Section_Model;
    Out_End(R);
    Out_Line(R, "Axial Structural Capacities:");
    Out_Line(R, "----------------------------");
    Out_End(R);
    const std::string_view label_a = "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As";
    const std::string_view label_b = "Nom. Axial Structural Capacity = Fy As";
    double pn = 0.0;
    std::string_view label;
    if (m == Model_Square_Pile || m == Model_Rectangular_Confined) {
        rd_Total_Bar_Area = as;
        // Bars displace concrete, so their area is taken out before the 0.85 f'c term. With b = d
        // = 14, as = 4, fc = 5 and fy = 60 this gives 816 + 240 = 1056. The confined model also
        // uses the plain f'c here, not the confined strength.
        pn = 0.85 * fc * (b * d - as) + fy * as;
        label = label_a;
    } else if ((m == Model_Round_Pile || m == Model_Shaft_Confined) && i_Steel_Law == i_Steel_Law_Rebar) {
        rd_Total_Bar_Area = as;
        pn = 0.85 * fc * (ag - as) + fy * as;
        label = label_a;
    } else if (m == Model_Shaft_With_Casing) {
        rd_Total_Bar_Area = as;
        pn = rd_Casing_Fy * acas + 0.85 * fc * (ai - as) + fy * as;
        label = label_a;
    } else if (m == Model_Shaft_With_Casing_And_Core) {
        rd_Total_Bar_Area = as;
        // A filled core displaces concrete only by its steel, an empty one by its whole circle.
        // With ai = 962.1, ast = 20, acore = 314.2 and as = 10, the concrete area is 932.1 when
        // filled and 637.9 when empty.
        const double ac = b_Core_Filled_Cur ? ai - ast - as : ai - acore - as;
        pn = rd_Casing_Fy * acas + rd_Core_Fy * ast + fy * as + 0.85 * fc * ac;
        label = label_a;
    } else if (m == Model_Steel_Pipe_Pile || m == Model_Steel_H_Strong || m == Model_Steel_H_Weak) {
        rd_Total_Bar_Area = as;
        // The yield stress of a bare pipe or H section is carried in the casing field, and bars
        // add nothing to this capacity.
        pn = rd_Casing_Fy * ast;
        label = label_b;
    } else if (m == Model_Shaft_With_Casing_And_H_Strong_Core || m == Model_Shaft_With_Casing_And_H_Weak_Core) {
        rd_Total_Bar_Area = as;
        pn = rd_Casing_Fy * acas + rd_Core_Fy * ast + 0.85 * fc * (ai - ast - as) + fy * as;
        label = label_a;
    } else {
        // For any other model the heading is already written, the bar area stays 0 and the
        // compression capacity keeps its earlier value. Prestressed sections get theirs from
        // Calc_Bending_Strains_Due_To_Prestressing.
        return;
    }
    rd_Axial_Compression_Capacity = pn;
    Write_Force_Line(label, pn);
}

// Derives the concrete's tensile strength, modulus and cracking strain for every model first, then
// the cracking load and the steel's tensile capacity by model. The concrete values are set even
// when the model matches no branch, because other steps read them.
void Compute_Tensile_Capacity() {
    const double fc = rd_fc_Cur;
    if (US_Run()) {
        // f'c is in ksi here, and the square-root formulas want psi, hence the 1000. For f'c = 4,
        // s is 63.25, so the tensile strength is -0.474 ksi and the modulus 3605 ksi.
        const double s = std::sqrt(std::fabs(1000.0 * fc));
        rd_ft_Cur = -0.0075 * s;
        rd_Ec_Cur = 57.0 * s;
    } else {
        // 7.5 sqrt(f'c) and 57000 sqrt(f'c) with f'c in psi, in kPa.
        const double s = std::sqrt(std::fabs(fc / KPa_Per_Psi));
        rd_ft_Cur = -7.5 * KPa_Per_Psi * s;
        rd_Ec_Cur = 57000.0 * KPa_Per_Psi * s;
    }
    // The strain at peak stress of the parabolic concrete curve. A zero modulus, which comes from
    // zero f'c, gives 0 instead of a division by zero.
    rd_Eps0_Cur = rd_Ec_Cur != 0.0 ? 1.7 * fc / rd_Ec_Cur : 0.0;
    // Inverts the parabola f = f'c (2x - x²), x being strain over peak strain, at the size of the
    // tensile strength, and makes the result negative for tension. For f'c = 4 the root is 0.9388,
    // so the strain is -0.0612 × 0.001886 = -0.000115.
    rd_Eps_Crack_Cur = fc != 0.0 ? -(1.0 - std::sqrt(std::fabs(1.0 + rd_ft_Cur / fc))) * rd_Eps0_Cur : 0.0;
    // Cleared before the branches, so steel-only and unmatched models do not keep the cracking
    // load of an earlier section.
    rd_Tension_Cracking_Load = 0.0;

    const double as = Sum_Bar_Areas();
    rd_Total_Bar_Area = as;
    const double ecr = rd_Eps_Crack_Cur, ec = rd_Ec_Cur, es = rd_Rebar_Es_Cur, fy = rd_Rebar_Fy_Cur;
    const double d = Cur_Depth(1), b = Cur_Width(1), t = rd_Casing_Thickness;
    const double ag = rd_Pi * d * d / 4.0, ai = rd_Pi * (d - 2.0 * t) * (d - 2.0 * t) / 4.0, acas = ag - ai;
    const double ast = rd_Steel_Section_Area, acore = rd_Pi * Core_Diameter(1) * Core_Diameter(1) / 4.0;
    const int m = i_Section_Model;
    bool cracking_line = true;
    double tn = 0.0;
    if (m == Model_Square_Pile || m == Model_Rectangular_Confined) {
        // Up to cracking all materials share one strain, so the load is the summed axial stiffness
        // times the cracking strain, and negative like it. With b = d = 14, as = 4, f'c = 4 and a
        // bar modulus of 29000, it is about -93.2 kips.
        rd_Tension_Cracking_Load = (ec * (b * d - as) + es * as) * ecr;
        // Once the concrete has cracked it carries no tension, so only the steel at yield counts.
        tn = -fy * as;
    } else if ((m == Model_Round_Pile || m == Model_Shaft_Confined) && i_Steel_Law == i_Steel_Law_Rebar) {
        rd_Tension_Cracking_Load = (ec * (ag - as) + es * as) * ecr;
        tn = -fy * as;
    } else if (m == Model_Shaft_With_Casing) {
        rd_Casing_Area = acas;
        rd_Tension_Cracking_Load = (rd_Casing_Es * acas + es * as + ec * (ag - acas - as)) * ecr;
        tn = -(rd_Casing_Fy * acas + fy * as);
    } else if (m == Model_Shaft_With_Casing_And_Core) {
        rd_Casing_Area = acas;
        rd_Core_Area = ast;
        // Gives the same net concrete area as the compression routine, because ag - acas equals
        // ai. Keep the two in step when changing what a core displaces.
        const double ac = b_Core_Filled_Cur ? ag - ast - acas - as : ag - acore - acas - as;
        rd_Tension_Cracking_Load = (rd_Core_Es * ast + rd_Casing_Es * acas + es * as + ec * ac) * ecr;
        tn = -(rd_Core_Fy * ast + rd_Casing_Fy * acas + fy * as);
    } else if (m == Model_Steel_Pipe_Pile || m == Model_Steel_H_Strong || m == Model_Steel_H_Weak) {
        // There is no concrete to crack, so the cracking line is left out of the report and the
        // load stays 0.
        cracking_line = false;
        tn = -rd_Casing_Fy * ast;
    } else if (m == Model_Shaft_With_Casing_And_H_Strong_Core || m == Model_Shaft_With_Casing_And_H_Weak_Core) {
        rd_Casing_Area = acas;
        rd_Core_Area = ast;
        rd_Tension_Cracking_Load = (rd_Core_Es * ast + rd_Casing_Es * acas + es * as + ec * (ag - ast - acas - as)) * ecr;
        tn = -(rd_Core_Fy * ast + rd_Casing_Fy * acas + fy * as);
    } else {
        // Leaves without writing lines, and the tension capacity keeps its earlier value.
        return;
    }
    rd_Axial_Tension_Capacity = tn;
    if (cracking_line) Write_Force_Line("Tensile Load for Cracking of Concrete", rd_Tension_Cracking_Load);
    Write_Force_Line("Nominal Axial Tensile Capacity", tn);
    Out_End(R);
    Out_End(R);
}

// Copies the strands of the section record into the current bar fields, so code that works on bars
// handles strands as well, then reports them. The field named for bar yield holds the strands'
// ultimate stress from here on.
void Write_Strand_Details() {
    const int s = i_Cur_Section;
    const Pile_Section_Record& sec = Pile_Section(s);
    rd_Prestress_Force_Cur = sec.Sect_Initial_Prestress_Force;
    rd_Prestress_Loss_Fraction_Cur = sec.Sect_Prestress_Loss_Fraction;
    rd_Cover_Cur = sec.Sect_Strand_Cover;
    rd_Rebar_Es_Cur = sec.Sect_Rebar_Elastic_Modulus;
    // US input in psi becomes ksi, so 270000 becomes 270. In metric runs types 0 to 5 still carry
    // psi and are converted to kPa, while any other type is taken as already in section units.
    if (US_Run())
        rd_Rebar_Fy_Cur = sec.Sect_Strand_Ultimate_Stress / 1000.0;
    else if (sec.i_Strand_Type >= 0 && sec.i_Strand_Type <= 5)
        rd_Rebar_Fy_Cur = sec.Sect_Strand_Ultimate_Stress * KPa_Per_Psi;
    else
        rd_Rebar_Fy_Cur = sec.Sect_Strand_Ultimate_Stress;
    const int n = sec.NumStrands < 0 ? 0 : (sec.NumStrands > Max_Bars ? Max_Bars : sec.NumStrands);
    i_Num_Bars_Cur = n;
    // Maps the type to its law by offset, so the strand laws must be numbered consecutively in the
    // order of the types. A type outside 0 to 6 leaves the law as it was.
    if (sec.i_Strand_Type >= 0 && sec.i_Strand_Type <= 6) i_Steel_Law = i_Steel_Law_PCI_250 + sec.i_Strand_Type;
    for (int i = 1; i <= n; ++i) {
        Bar_Diameter_Cur(i) = sec.Sect_Bar_Diameter(i);
        Bar_X_Cur(i) = sec.Sect_Bar_X(i);
        Bar_Y_Cur(i) = sec.Sect_Bar_Y(i);
        // Automatically placed strands all share one area; otherwise each strand has its own.
        Bar_Area_Cur(i) = sec.b_Autoposition_Strands ? sec.Sect_Strand_Area : sec.Sect_Bar_Area(i);
    }

    Out_End(R);
    Out_Line(R, "Prestressing Strand Details:");
    Out_Line(R, "----------------------------");
    Out_End(R);
    // Indexed by strand type, so the order must match the law numbering above. Each text brings
    // its own equals sign, which is why it is not written through the labelled helpers.
    static const char* const type_text[7] = {"=    PCI 250",
                                             "=    PCI 270",
                                             "=    PCI 300",
                                             "= Smooth 145 ksi bars",
                                             "= Smooth 160 ksi bars",
                                             "= Deformed bars (150-160 ksi)",
                                             "= Cable Fiber Composite Cable (CFCC)"};
    if (sec.i_Strand_Type >= 0 && sec.i_Strand_Type <= 6) {
        Out_A(R, "Strand Type");
        Out_T(R, 56);
        Out_Line(R, type_text[sec.i_Strand_Type]);
        Write_Fixed_Line("Yield Stress, fpu", rd_Rebar_Fy_Cur, 10, 0, Unit_Label_Sec_Stress.trimmed());
        Write_Fixed_Line("Elasticity Modulus, Es", rd_Rebar_Es_Cur, 10, 0, Unit_Label_Sec_Stress.trimmed());
    }
    if (i_Steel_Law == i_Steel_Law_PCI_250) {
        Out_Line(R, "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation");
        Out_Line(R, "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)");
    } else if (i_Steel_Law == i_Steel_Law_PCI_270) {
        Out_Line(R, "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation");
        Out_Line(R, "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)");
    } else if (i_Steel_Law == i_Steel_Law_PCI_300) {
        Out_Line(R, "Stress-strain curve defined using grade 300 equation");
        Out_Line(R, "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
    }
    const bool us = US_Run();
    Label_At_56("Number of Reinforcing Strands");
    Out_I(R, sec.NumStrands, 10);
    Out_End(R);
    // Metric areas are in square metres and need more decimals: a strand of 0.153 sq. in. is
    // 0.0000987 there, and three decimals would show it as zero.
    Write_Fixed_Line("Cross-sectional Area of Single Strand", sec.Sect_Strand_Area, 10, us ? 3 : 7,
                     Unit_Label_Sec_Area.trimmed());
    Write_Fixed_Line("Concrete Cover Thickness Over Strands", sec.Sect_Strand_Cover, 10, us ? 3 : 5,
                     Unit_Label_Sec_Length.trimmed());
    Out_End(R);
    Out_Line(R, "Prestressing Strand Geometry:");
    Out_Line(R, "-----------------------------");
    Out_End(R);
    Out_Line(R, "Strand     Diameter       Area            X             Y");
    const std::string_view len = Unit_Label_Length.trimmed();
    Out_A(R, "  No.");
    Out_T(R, 12);
    Out_A(R, len);
    Out_T(R, 29);
    Out_A(R, "sq. ");
    Out_A(R, len);
    Out_T(R, 43);
    Out_A(R, len);
    Out_T(R, 57);
    Out_A(R, len);
    Out_End(R);
    Out_Line(R, "------    ---------    ----------    ----------    ----------");
    const int d = us ? 3 : 6;
    for (int i = 1; i <= n; ++i) {
        Out_I(R, i, 4);
        Out_F(R, Bar_Diameter_Cur(i), 14, d);
        Out_F(R, Bar_Area_Cur(i), 14, d);
        Out_F(R, Bar_X_Cur(i), 14, d);
        Out_F(R, Bar_Y_Cur(i), 14, d);
        Out_End(R);
    }
}

// Spreads the prestress after losses over the concrete and strand areas of the slices to get the
// starting strain of each, then derives capacities. The state is renewed on each successful call,
// but the report is written once per setting of the done flag.
void Calc_Bending_Strains_Due_To_Prestressing() {
    double ac = 0.0, as = 0.0;
    for (int i = 1; i <= N_Slices; ++i) {
        ac += Slice_Area_Concrete(i);
        as += Slice_Area_Rebar(i);
    }
    rd_Strand_Area = as;
    auto area_error = [&](int n, std::string_view what, double value) {
        Out_Line(R, n == 14 ? "**** Runtime Error No. 14 ****" : "**** Runtime Error No. 15 ****");
        Out_End(R);
        Out_Line(R, "An error occurred in the computation of stresses due to prestressing.");
        Out_Line(R, what);
        Out_A(R, "The computed value is ");
        Out_F0_Or_ES(R, value, 5);
        Out_End(R);
    };
    // Both areas divide the force below, so a zero or negative one stops here. The prestrains,
    // slice strains and capacities are then left as they were; only the strand area has been
    // updated.
    if (ac <= 0.0) {
        area_error(14, "The computed area of concrete in the section is less than 0.0.", ac);
        Set_Error_Stop("RUN00014", 214);
        return;
    }
    if (as <= 0.0) {
        area_error(15, "The computed area of steel in the section is less than 0.0.", as);
        Set_Error_Stop("RUN00015", 215);
        return;
    }
    Slice_Strain.fill(0.0);
    const bool us = i_Units_Section == i_USCS;
    // The US prestress force is in pounds while the moduli are in ksi, so the factor brings the
    // two to the same unit.
    const double k = us ? 1000.0 : 1.0;
    const double p0 = rd_Prestress_Force_Cur;
    const double pe = (1.0 - rd_Prestress_Loss_Fraction_Cur) * p0;
    const double ec = rd_Ec_Cur, es = rd_Rebar_Es_Cur;
    // The two strains carry equal and opposite forces, so the section is in balance with no
    // outside load. With 320000 lb after losses, ac = 192 and ec = 4000, the concrete strain is
    // 320000 / (1000 × 192 × 4000) = 0.000417. With as = 2 and es = 29000, the strand strain is
    // -0.00552.
    rd_Conc_Prestrain = ec != 0.0 ? pe / (k * ac * ec) : 0.0;
    rd_Strand_Prestrain = es != 0.0 ? -pe / (k * as * es) : 0.0;
    const double fpc = rd_Conc_Prestrain * ec, ag = ac + as, fc = rd_fc_Cur, fpu = rd_Rebar_Fy_Cur;
    // The prestress already uses up part of the concrete's compressive strength, so a share of its
    // stress is taken off before multiplying by the gross area.
    rd_Axial_Compression_Capacity = (0.85 * fc - 0.60 * fpc) * ag;
    rd_Axial_Tension_Capacity = -(as * fpu);
    const double ecr = rd_Eps_Crack_Cur;
    // At cracking the concrete is at its cracking strain, while the strands carry that strain on
    // top of their prestrain. Both terms are negative, so prestress raises the size of the load.
    rd_Tension_Cracking_Load = ac * ec * ecr + (ecr + rd_Strand_Prestrain) * as * es;

    // A section index outside the table gives type 0, which matches neither octagonal type, so the
    // shape alone then decides the factor.
    const int type = i_Cur_Section >= 1 && i_Cur_Section <= Max_Sections ? Pile_Section(i_Cur_Section).i_Section_Type : 0;
    // The factor stands for every shape not named below, including shape 8 with a type other than
    // octagonal. The hollow octagonal test for shape 9 must come before the plain shape 9 test, or
    // its 0.34 would never be chosen. Factor and label must change together.
    double c = 0.37;
    std::string_view label = "Mn = 0.37 D As fpu";
    if (i_Prestress_Shape == 6) {
        c = 0.32;
        label = "Mn = 0.32 D As fpu ";
    } else if (i_Prestress_Shape == 7) {
        c = 0.34;
        label = "Mn = 0.34 D As fpu";
    } else if (i_Prestress_Shape == 8 && type == Type_Prestressed_Octagonal) {
        c = 0.32;
        label = "Mn = 0.32 D As fpu";
    } else if (i_Prestress_Shape == 9 && type == Type_Prestressed_Octagonal_Hollow) {
        c = 0.34;
        label = "Mn = 0.34 D As fpu";
    } else if (i_Prestress_Shape == 9) {
        c = 0.38;
        label = "Mn = 0.38 D As fpu";
    }
    // For c = 0.37, a depth of 14, as = 2 and fpu = 270 this is 2797.2. It is only reported, not
    // stored.
    const double mn = c * Slice_Section_Depth * as * fpu;

    // Must stay below the assignments above: repeat calls still need fresh strains and capacities,
    // and only the report is skipped.
    if (b_Prestress_Strains_Done) return;
    b_Prestress_Strains_Done = true;
    Out_End(R);
    Out_Line(R, "Computation of Loss of Prestress:");
    Out_Line(R, "---------------------------------");
    Out_End(R);
    // An index outside the table falls back to record 1, so the lookup stays within bounds.
    const double loss = Pile_Section(i_Cur_Section >= 1 && i_Cur_Section <= Max_Sections ? i_Cur_Section : 1)
                            .Sect_Prestress_Loss_Fraction;
    Write_Force_Line("Initial Prestressing Force", us ? p0 / 1000.0 : p0);
    Write_Fixed_Line("Fraction of Loss of Prestress", loss, 12, 3);
    Write_Force_Line("Effective Prestressing Force After Losses", us ? p0 * (1.0 - loss) / 1000.0 : p0 * (1.0 - loss));
    for (int which = 0; which < 2; ++which) {
        Label_At_56(which == 0 ? "Area of Concrete, Ac      " : "Area of Steel, As         ");
        Out_F(R, which == 0 ? ac : as, 12, us ? 3 : 6);
        Out_A(R, " sq.");
        Out_A(R, Unit_Label_Sec_Length.view());
        Out_End(R);
    }
    Write_Fixed_Line("Stress in Concrete After Losses, f_pc", fpc, 12, 3, Unit_Label_Sec_Stress.trimmed());
    Write_Fixed_Line("Stress in Steel After Losses", rd_Strand_Prestrain * es, 12, 3, Unit_Label_Sec_Stress.trimmed());
    Write_Fixed_Line("Compressive Strain in Concrete After Losses", rd_Conc_Prestrain, 12, 7);
    Write_Fixed_Line("Tensile Strain in Steel After Losses", rd_Strand_Prestrain, 12, 7);
    Write_Fixed_Line("Axial Tension Load for Cracking of Concrete", rd_Tension_Cracking_Load, 12, 3,
                     Unit_Label_Sec_Force.trimmed());
    Out_End(R);
    Out_Line(R, "Estimated Structural Capacities Computed Using PCI Equations:");
    Out_Line(R, "-------------------------------------------------------------");
    Out_End(R);
    Write_Force_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", rd_Axial_Compression_Capacity);
    // The service-load figure is written only; the stored compression capacity remains the nominal
    // one.
    Write_Force_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", ag * (0.33 * fc - 0.27 * fpc));
    Write_Force_Line("Axial Capacity in Tension, Nt = As fpu", rd_Axial_Tension_Capacity);
    Out_A(R, "Nom. Moment Capacity, ");
    // The label continues the line opened just before it, so the two texts together must end
    // before column 56.
    Write_Fixed_Line(label, mn, 12, 3, Unit_Label_Moment.trimmed());
    Out_End(R);
    Out_Line(R, "Note:  The estimate of nominal moment capacity is based on equations that    ");
    Out_Line(R, "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
    Out_Line(R, "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
    Out_Line(R, "zero. When input values for these factors are different, the estimated value ");
    Out_Line(R, "of nominal moment capacity will differ from the capacity computed by ZOLVA   ");
    Out_Line(R, "and should be considered only as an approximate check.");
    Out_End(R);
}

// Goes from the transverse steel to a confining pressure, and from that to the peak stress,
// strains and curve exponent of the confined concrete. The section's bar areas must be loaded
// first, since the longitudinal steel enters the effectiveness factor.
void Compute_Confined_Concrete() {
    const int s = i_Cur_Section;
    const Pile_Section_Record& sec = Pile_Section(s);
    rd_Total_Bar_Area = Sum_Bar_Areas();
    b_Strain_Hardening_Cur = sec.b_Strain_Hardening;
    rd_SH_fsu_Ratio = sec.Sect_Hardening_Stress_Ratio;
    rd_SH_Eps_sh = sec.Sect_Hardening_Onset_Strain;
    rd_SH_Eps_su = sec.Sect_Hardening_Ultimate_Strain;
    const bool us = iunits == i_USCS;
    const double fco = us ? sec.Sect_Concrete_fc / 1000.0 : sec.Sect_Concrete_fc;
    const double fyh = us ? sec.Sect_Transverse_Bar_Yield / 1000.0 : sec.Sect_Transverse_Bar_Yield;
    const double n = sec.NumTransverseBars, db = sec.Sect_Transverse_Bar_Diameter, ab = sec.Sect_Transverse_Bar_Area;
    const double sp = sec.Sect_Transverse_Bar_Spacing, c = sec.Sect_Concrete_Cover;
    // The clear gap between sets of transverse bars, each set being n bars thick. With a spacing
    // of 4 and one 0.5 bar it is 3.5.
    const double s_clear = sp - n * db;
    const double as = rd_Total_Bar_Area;
    // Hoops take the squared factor, spirals the single one.
    const int k = sec.i_Transverse_Type == 1 ? 1 : 2;
    double rho_s = 0.0, ke = 0.0;
    const bool circle = sec.i_Section_Type == Type_Drilled_Shaft || sec.b_Rebar_Circle;
    if (circle) {
        // Core diameter: the cover comes off both sides and one transverse bar diameter is added
        // back. For 36, cover 3 and bar 0.5 it is 30.5.
        double ds = sec.Sect_Diameter - 2.0 * c + db;
        if (sec.i_Section_Type == Type_Rectangular_Concrete) {
            const double hmin = sec.Sect_Depth < sec.Sect_Diameter ? sec.Sect_Depth : sec.Sect_Diameter;
            ds = hmin - 2.0 * c + db;
        }
        const double rho_cc = ds > 0.0 ? as / (0.7853981633974483 * ds * ds) : 0.0;
        // The share of the core that is effectively confined, which falls as the gap between hoops
        // grows. With ds = 30.5, a gap of 3.5, hoops and as = 10, it is 0.8885 / (1 - 0.0137) =
        // 0.901. A core without size, or one filled by steel, gives 0.
        ke = ds > 0.0 && rho_cc != 1.0 ? std::pow(1.0 - s_clear / (2.0 * ds), k) / (1.0 - rho_cc) : 0.0;
        // Volume of transverse steel per volume of core: pi cancels between the hoop's length and
        // the core's area, leaving the 4. With n = 1, ab = 0.2, ds = 30.5 and sp = 4 it is
        // 0.00656.
        rho_s = ds > 0.0 && sp > 0.0 ? 4.0 * n * ab / (ds * sp) : 0.0;
    } else {
        const double bc = sec.Sect_Width - 2.0 * c + db, dc = sec.Sect_Depth - 2.0 * c + db;
        // More legs leave less unconfined concrete between them: 4 legs each way give a factor of
        // 1 - 16/96 = 0.833.
        const double nw = sec.i_Transverse_Count_1, nd = sec.i_Transverse_Count_2;
        const double rho_cc = bc > 0.0 && dc > 0.0 ? as / (bc * dc) : 0.0;
        // Without legs in one direction the layout confines nothing.
        if (nw > 0.0 && nd > 0.0 && bc > 0.0 && dc > 0.0 && rho_cc != 1.0)
            ke = (1.0 - 2.0 * (nw + nd) / (6.0 * nw * nd)) * (1.0 - s_clear / (2.0 * bc)) * (1.0 - s_clear / (2.0 * dc)) /
                 (1.0 - rho_cc);
        // Adds the steel ratios of the two directions. It can be above 0 while ke is 0; the
        // strength then stays at f'c, but the ultimate strain below still grows with the
        // transverse steel.
        rho_s = bc > 0.0 && dc > 0.0 && sp > 0.0 ? nw * n * ab / (bc * sp) + nd * n * ab / (dc * sp) : 0.0;
    }
    // With ke = 0.901, rho_s = 0.00656 and a yield of 60 ksi, the pressure is 0.177 ksi.
    const double fl = 0.5 * ke * rho_s * fyh;
    const double ratio = fco > 0.0 ? fl / fco : 0.0;
    // Without confining pressure the bracket is -1.254 + 2.254 = 1, so the strength falls back to
    // f'c. For f'c = 4 and a pressure of 0.177 the bracket is 1.278 and the strength 5.11.
    const double fcc = fco * (-1.254 + 2.254 * std::sqrt(1.0 + 7.94 * ratio) - 2.0 * ratio);
    const double esu = sec.b_Strain_Hardening ? sec.Sect_Hardening_Ultimate_Strain : 0.09;
    // The ultimate strain starts from 0.004 and grows with the strain energy of the transverse
    // steel. Continuing the example with the default steel strain of 0.09, it reaches 0.0137.
    const double ecu = fcc > 0.0 ? 0.004 + 1.4 * rho_s * fyh * esu / fcc : 0.004;
    const double ecc = fco > 0.0 ? 0.002 * (1.0 + 5.0 * (fcc / fco - 1.0)) : 0.002;
    const double ec = us ? 57.0 * std::sqrt(std::fabs(1000.0 * fco))
                         : 57000.0 * KPa_Per_Psi * std::sqrt(std::fabs(fco / KPa_Per_Psi));
    const double esec = ecc != 0.0 ? fcc / ecc : 0.0;
    // The exponent compares the initial modulus with the secant modulus at peak: 3605 / (3605 -
    // 1069) = 1.42 in the example. Equal moduli would divide by zero, so they give 0.
    const double r = ec != esec ? ec / (ec - esec) : 0.0;
    rd_fcc_Conf = fcc;
    rd_Eps_cc_Conf = ecc;
    rd_Eps_cu_Conf = ecu;
    rd_r_Conf = r;
    // US results go back to psi for the report, hence the factor 1000 and the other unit label;
    // the stored values stay in ksi.
    const std::string_view stress_unit = us ? Unit_Label_Stress.view() : Unit_Label_Sec_Stress.view();
    Write_Auto_Line("rho_s", rho_s, "", false);
    Write_Auto_Line("ke", ke, "", false);
    Write_Auto_Line("f'cc", us ? fcc * 1000.0 : fcc, stress_unit, true);
    Write_Auto_Line("f'l", us ? fl * 1000.0 : fl, stress_unit, true);
    Write_Auto_Line("Epsilon cc", ecc, "", false);
    Write_Auto_Line("Epsilon cu", ecu, "", false);
    Write_Auto_Line("r", r, "", false);
}

}  // namespace zolva
