// Moment-curvature analysis of a sliced section (concrete, steel, composite
// and prestressed types): for every axial thrust the curvature is raised step
// by step, the neutral axis balancing the slice forces against the thrust is
// found at every step and the section moment taken there. From each curve
// come the nominal moment capacity, the report tables and, when asked, an
// elasto-plastic idealisation; the curves go into the moment-EI-curvature
// tables that the solver reads, with the thrusts they were built for.
#include <cmath>
#include <string_view>

#include "engine/errors.h"
#include "engine/model/load_tables.h"
#include "engine/model/run_state.h"
#include "engine/model/unit_labels.h"
#include "engine/output.h"
#include "engine/report_helpers.h"
#include "section/slice_model.h"

namespace zolva {

namespace {

Output_Stream& R = Report_Stream;

constexpr int Search_Failure_Code = 216;
constexpr double Capacity_Strain = 0.003;

bool US_Section() { return i_Units_Section == i_USCS; }
bool Steel_Section() { return i_Section_Material == i_Material_Steel; }
bool Confined_Model() { return i_Section_Model == Model_Rectangular_Confined || i_Section_Model == Model_Shaft_Confined; }
int Bar_Count() { return i_Num_Bars_Cur < 0 ? 0 : (i_Num_Bars_Cur > Max_Bars ? Max_Bars : i_Num_Bars_Cur); }

void Blank() { Out_End(R); }

// ---- Errors the analysis adds ------------------------------------------------------------------

// A dimension or material value that the slicing, the laws or the curvature
// step divide by, or that leaves the section without any material.
bool Refuse_Section_Value(int s, std::string_view quantity, double value) {
    Error_Line problem, given;
    problem.Add("Problem:  The ").Add(quantity).Add(" of section no. ").Add_Int(s)
        .Add(" is zero or less, or does not fit the section.");
    given.Add("          Value = ").Add_Real(value);
    Write_Error_Text({"", "", "**** Runtime Error No. 91 ****", "", problem.View(), given.View(),
                      "Solution: Correct the dimensions and material properties of the section.", ""},
                     true, true);
    Stop_Runtime_Error(91);
    return false;
}

bool Check_Section_Values(int s) {
    const Pile_Section_Record& sec = Pile_Section(s);
    const int type = sec.i_Section_Type;
    const bool steel = type == Type_Steel_Pipe || type >= Type_Steel_H_Strong;
    if (type == Type_Rectangular_Concrete) {
        if (!(sec.Sect_Depth > 0.0)) return Refuse_Section_Value(s, "depth", sec.Sect_Depth);
        if (!(sec.Sect_Width > 0.0)) return Refuse_Section_Value(s, "width", sec.Sect_Width);
    }
    const bool h_shape = (type >= Type_Steel_H_Strong && !((type == Type_AISC_Strong || type == Type_AISC_Weak) &&
                                                           sec.b_AISC_Pipe));
    if (h_shape) {
        if (!(sec.Sect_Width > 0.0)) return Refuse_Section_Value(s, "flange width", sec.Sect_Width);
        if (!(sec.Sect_Depth > 0.0)) return Refuse_Section_Value(s, "section depth", sec.Sect_Depth);
        if (!(sec.Sect_Flange_Thickness > 0.0) || !(2.0 * sec.Sect_Flange_Thickness < sec.Sect_Depth))
            return Refuse_Section_Value(s, "flange thickness", sec.Sect_Flange_Thickness);
        if (!(sec.Sect_Web_Thickness > 0.0) || !(sec.Sect_Web_Thickness <= sec.Sect_Width))
            return Refuse_Section_Value(s, "web thickness", sec.Sect_Web_Thickness);
    } else if (type != Type_Rectangular_Concrete) {
        if (!(sec.Sect_Diameter > 0.0)) return Refuse_Section_Value(s, "diameter or width", sec.Sect_Diameter);
    }
    const bool walled = type == Type_Drilled_Shaft_Cased || type == Type_Drilled_Shaft_Cased_Core || (steel && !h_shape);
    if (walled && (!(sec.Sect_Casing_Wall_Thickness > 0.0) || !(2.0 * sec.Sect_Casing_Wall_Thickness <= sec.Sect_Diameter)))
        return Refuse_Section_Value(s, "wall thickness of the casing or pipe", sec.Sect_Casing_Wall_Thickness);
    if (steel) {
        if (!(sec.Sect_Steel_Elastic_Modulus > 0.0))
            return Refuse_Section_Value(s, "elastic modulus of the steel", sec.Sect_Steel_Elastic_Modulus);
        if (!(sec.Sect_Steel_Yield_Stress > 0.0))
            return Refuse_Section_Value(s, "yield stress of the steel", sec.Sect_Steel_Yield_Stress);
        if (!(Section_Analysis_Values[0] > 0.0)) return Refuse_Section_Value(s, "steel area", Section_Analysis_Values[0]);
    } else {
        if (!(sec.Sect_Concrete_fc > 0.0))
            return Refuse_Section_Value(s, "compressive strength of the concrete", sec.Sect_Concrete_fc);
    }
    const bool hollow = type == Type_Prestressed_Circular_Hollow || type == Type_Prestressed_Square_Hollow ||
                        type == Type_Prestressed_Octagonal_Hollow;
    if (hollow && !(sec.Sect_Void_Diameter < sec.Sect_Diameter))
        return Refuse_Section_Value(s, "void diameter", sec.Sect_Void_Diameter);
    return true;
}

bool Refuse_Thrust_Count(int s, int n) {
    Error_Line problem, value;
    problem.Add("Problem:  Section no. ").Add_Int(s).Add(" is to get more moment-curvature curves than the tables hold.");
    value.Add("          Number of axial thrust values = ").Add_Int(n).Add(" (at most 100).");
    Write_Error_Text({"", "", "**** Runtime Error No. 92 ****", "", problem.View(), value.View(),
                      "Solution: Reduce the number of different axial thrust values to 100 or fewer.", ""},
                     true, true);
    Stop_Runtime_Error(92);
    return false;
}

// A curve without any point of positive moment gives the solver no stiffness.
void Refuse_Empty_Curve(int s, int t, double thrust) {
    Error_Line problem, value;
    problem.Add("Problem:  No point of the moment-curvature curve of section no. ").Add_Int(s)
        .Add(" for axial thrust no. ").Add_Int(t).Add(" could be computed.");
    value.Add("          Axial thrust = ").Add_Real(thrust).Add(" ").Add(Unit_Label_Sec_Force.trimmed());
    Write_Error_Text({"", "", "**** Runtime Error No. 90 ****", "", problem.View(), value.View(),
                      "          The neutral axis that balances the thrust was not found at the first curvature,",
                      "          or the section carries no positive moment there.",
                      "Solution: Check the dimensions, materials and reinforcement of the section and the axial thrust.", ""},
                     true, true);
    Stop_Runtime_Error(90);
}

// ---- Report tables -------------------------------------------------------------------------

void Write_Concrete_Properties() {
    if (Steel_Section()) return;
    Blank();
    Out_Line(R, "Concrete Properties:");
    Out_Line(R, "--------------------");
    Blank();
    if (i_Concrete_Law != i_Concrete_Law_2) return;
    const bool us = US_Section();
    const std::string_view stress = us ? Unit_Label_Stress.view() : Unit_Label_Sec_Stress.view();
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
    const double k = us ? 1000.0 : 1.0;
    line("Compressive Strength of Concrete", rd_fc_Cur * k, stress, true);
    line("Modulus of Elasticity of Concrete", rd_Ec_Cur * k, stress, true);
    line(i_Steel_Law == i_Steel_Law_Rebar ? "Modulus of Rupture of Concrete" : "Modulus of Rupture of Prestressed Concrete",
         rd_ft_Cur * k, stress, true);
    line("Compression Strain at Peak Stress", rd_Eps0_Cur, "", false);
    line("Tensile Strain at Fracture of Concrete", rd_Eps_Crack_Cur, "", false);
    line("Maximum Coarse Aggregate Size", rd_Aggregate_Size_Cur, Unit_Label_Sec_Length.view(), true);
}

void Write_Run_Message_Legend(int p) {
    if (p != 1 || b_PrintSummaryOnly) return;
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

struct Heading_Words {
    const char* line1;
    const char* line2;
    const char* us;
    const char* si;
};
constexpr Heading_Words MC_Heading_Label[14] = {
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "}, {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "}, {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "}, {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "}, {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run", "Msg", "   ", "   "},                           {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "}, {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conf ", "  Stress  ", "    ksi   ", "    kPa   "}, {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
};

void Write_MC_Column_Headings(int q) {
    const int n = q == 1 ? 3 : 14;
    const int w = MC_Cell_Width, g = MC_Cell_Gap;
    for (int line = 1; line <= 4; ++line) {
        if (line == 3 && iunits != i_USCS) continue;
        if (line == 4 && iunits != i_SI) continue;
        for (int k = 1; k <= n; ++k) {
            const int c = MC_Table_Column(k);
            if (c < 1 || c > 14) continue;
            const Heading_Words& h = MC_Heading_Label[c - 1];
            const char* word = line == 1 ? h.line1 : line == 2 ? h.line2 : line == 3 ? h.us : h.si;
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
        for (int i = 0; i < w; ++i) Out_A(R, "-");
        Write_Spaces(g);
    }
    Write_End_Of_Line();
}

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
        Out_F(R, MC_Thrust_List(i_MC_Thrust), 10, 3);
        Out_X(R, 1);
        Out_A(R, Unit_Label_Sec_Force.view());
        Out_End(R);
        Blank();
    }
    MC_Cell_Gap = 1;
    MC_Table_Column.fill(0);
    const int m = i_Section_Model;
    const bool bars = i_Steel_Law == i_Steel_Law_Rebar;
    const bool strands = i_Steel_Law >= i_Steel_Law_3;
    auto set = [](std::initializer_list<int> codes) {
        int k = 0;
        for (int c : codes) MC_Table_Column(++k) = c;
    };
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
    MC_Cell_Width = 13;
    if (b_PrintNarrowReport) {
        MC_Table_Column.fill(0);
        set({1, 2, 3, 4, 9});
        MC_Cell_Width = 16;
        MC_Cell_Gap = 3;
    }
    Write_MC_Column_Headings(q);
}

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

void Write_Curve_Rows(int t) {
    for (int i = 1; i <= MC_Num_Points(t); ++i) {
        for (int k = 1; k <= 12; ++k) {
            const int c = MC_Table_Column(k);
            if (c == 9) {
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
    const double pc = rd_Axial_Compression_Capacity;
    const double factors[3] = {0.65, 0.75, 0.90};
    const double caps[2] = {0.52, 0.6375};
    bool any_capped = false;
    for (int block = 0; block < 3; ++block) {
        const double phi = factors[block];
        for (int t = 1; t <= n; ++t) {
            const double thrust = MC_Thrust_List(t);
            double pu = phi * thrust;
            bool capped = false;
            if (block < 2 && pu > caps[block] * pc) {
                pu = caps[block] * pc;
                capped = true;
                any_capped = true;
            }
            double mu = phi * MC_Nominal_Moment(t);
            double eiu = 0.0;
            int tt = t, np = MC_Num_Points(t);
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
        if (block < 2) Out_Line(R, " ");
    }
    if (any_capped) {
        Blank();
        Out_Line(R, "* Maximum axial load including effects of accidental eccentricity (ACI 318) ");
        Out_Line(R, " ");
    }
}

// ---- Elasto-plastic idealisation ----------------------------------------------------------------

void Idealise_Curve(int t) {
    Write_MC_Table_Heading(1, 1);
    const int n = MC_Num_Points(t);
    EP_Cracked_Inertia(t) = 0.0;
    EP_Curvature(1, t) = 0.0;
    EP_Moment(1, t) = 0.0;
    int k = MC_Crack_Point(t);
    MC_Cracking_Moment(t) = k >= 1 && k <= n ? MC_Moment(k, t) : 0.0;
    if (i_Steel_Law < i_Steel_Law_3) k = MC_Yield_Point(t);
    // A curve without its first-yield (or first-cracked) point on it is
    // idealised as elastic up to its last point.
    if (k < 1 || k > n) k = n;
    const double phik = MC_Curvature(k, t), mk = MC_Moment(k, t);
    const double eik = phik != 0.0 ? mk / phik : 0.0;
    EP_Curvature(2, t) = phik;
    EP_Moment(2, t) = mk;
    EP_EI(1, t) = EP_EI(2, t) = eik;
    double mp = mk, lower = mk, upper = mk, area = 0.0;
    if (n > k + 1) {
        double sum = mk, lo = mk, hi = mk;
        for (int j = k + 2; j <= n; ++j) {
            const double m = MC_Moment(j, t);
            sum += m;
            if (m < lo) lo = m;
            if (m > hi) hi = m;
        }
        mp = sum / (n - k);
        lower = lo;
        upper = hi;
        for (int j = k + 1; j <= n - 1; ++j)
            area += (MC_Moment(j, t) + MC_Moment(j + 1, t)) / 2.0 * (MC_Curvature(j + 1, t) - MC_Curvature(j, t));
    }
    double phi_y = eik != 0.0 ? mp / eik : phik;
    for (int pass = 1; pass <= 50; ++pass) {
        phi_y = eik != 0.0 ? mp / eik : phik;
        double diff = 0.0;
        if (n > k + 1)
            for (int j = k + 1; j <= n - 1; ++j) {
                const double p2 = MC_Curvature(j + 1, t);
                const double ep = p2 < phi_y ? eik * p2 : mp;
                diff += 0.5 * (p2 - MC_Curvature(j, t)) * (ep - MC_Moment(j + 1, t));
            }
        if (area > 0.0 && std::fabs(diff) / area < 1.0e-4) break;
        if (pass == 50) break;
        if (diff > 0.0) {
            upper = mp;
            mp = (mp + lower) / 2.0;
        } else {
            lower = mp;
            mp = (mp + upper) / 2.0;
        }
    }
    EP_Curvature(3, t) = phi_y;
    EP_Moment(3, t) = mp;
    EP_EI(3, t) = eik;
    const double phin = MC_Curvature(n, t);
    EP_Curvature(4, t) = phin;
    EP_Moment(4, t) = mp;
    EP_EI(4, t) = phin != 0.0 ? mp / phin : eik;

    if (b_PrintSummaryOnly) return;
    const int w = MC_Cell_Width, g = MC_Cell_Gap;
    for (int j = 1; j <= 4; ++j) {
        Write_Real_Auto(EP_Curvature(j, t), w);
        Write_Spaces(g);
        Write_Real_Auto(EP_Moment(j, t), w);
        Write_Spaces(g);
        Write_Real_Auto(EP_EI(j, t), w);
        Write_Spaces(g);
        Write_End_Of_Line();
    }
    Blank();
    const bool us = US_Section();
    Out_X(R, 5);
    Out_A(R, "Mp     = ");
    const double x = us ? mp / 12.0 : mp;
    if (x < 1000.0) {
        Write_Spaces(4);
        Write_Real_Auto(x, w - 4);
    } else {
        Write_Real_Auto(x, w);
    }
    Out_A(R, us ? " kip-ft" : " kN-m  ");
    Write_End_Of_Line();
    if (MC_Cracking_Moment(t) > 0.0) {
        EP_Cracked_Inertia(t) = rd_Ec_Cur != 0.0 ? eik / rd_Ec_Cur : 0.0;
        Out_X(R, 5);
        Out_A(R, "Icr    = ");
        Write_Real_Auto(us ? EP_Cracked_Inertia(t) / (12.0 * 12.0 * 12.0 * 12.0) : EP_Cracked_Inertia(t), w);
        Out_A(R, us ? " ft^4  " : " m^4   ");
        Write_End_Of_Line();
    }
    Out_X(R, 5);
    Out_A(R, "Phi yi = ");
    Write_Real_Auto(phi_y, w);
    Out_A(R, us ? " rad/in " : " rad/m ,");
    Write_End_Of_Line();
    Out_X(R, 5);
    Out_A(R, "Phi p  = ");
    Write_Real_Auto(phin - phi_y, w);
    Out_A(R, us ? " rad/in " : " rad/m ,");
    Write_End_Of_Line();
}

void Point_Record(double m, double ei, double phi, std::string_view label, int s, int t, int j) {
    Out_ES(Plot_Stream, m, 15, 7);
    Out_ES(Plot_Stream, ei, 15, 7);
    Out_ES(Plot_Stream, phi, 15, 7);
    Error_Line text;
    text.Add(label).Add_Int(s).Add(", AxLd#=").Add_Int(t).Add(", CurvPnt#=").Add_Int(j);
    Write_Plot_Label(text.View());
}

// ---- One curve ----------------------------------------------------------------------------

template <typename Pick>
double Signed_Extreme(const Slice_Array& stress, int lo, int hi, Pick) {
    double best = 0.0;
    if (lo < 1) lo = 1;
    if (hi > N_Slices) hi = N_Slices;
    for (int i = lo; i <= hi; ++i)
        if (std::fabs(stress(i)) > std::fabs(best)) best = stress(i);
    return best;
}

double Largest(const Slice_Array& stress) {
    double best = stress(1);
    for (int i = 2; i <= N_Slices; ++i)
        if (stress(i) > best) best = stress(i);
    return best;
}

double Largest_Magnitude(const Slice_Array& stress, int lo = 1, int hi = Max_Slices) {
    return Signed_Extreme(stress, lo, hi, 0);
}

void Record_Extremes(int i, int t) {
    const int m = i_Section_Model;
    const double phi = MC_Curvature(i, t), c = MC_NA_Depth(i, t), d = Slice_Section_Depth;
    const bool has_bars = Bar_Count() > 0;
    if (has_bars) {
        double least = 0.0;
        for (int b = 1; b <= Bar_Count(); ++b) {
            const double e = phi * (Work_Bar_Y(b) + c - d / 2.0);
            if (b == 1 || e < least) least = e;
        }
        MC_Min_Bar_Strain(i, t) = least;
    } else {
        MC_Min_Bar_Strain(i, t) = 0.0;
    }
    if (m == 9 || m == 16 || m == 17) {
        MC_Max_Casing_Stress(i, t) = m == 9 ? Largest_Magnitude(Slice_Casing_Stress) : Largest_Magnitude(Slice_HCore_Stress);
        return;
    }
    if (m == 12 || m == 13) {
        MC_Max_Conf_Stress(i, t) = Largest(Slice_Conf_Stress);
        MC_Max_Cover_Stress(i, t) = Largest(Slice_Cover_Stress);
        MC_Max_Steel_Stress(i, t) = Largest_Magnitude(Slice_Steel_Stress);
        return;
    }
    // Every concrete model, strand sections included, gets its concrete and steel extremes.
    MC_Max_Conc_Stress(i, t) = Largest(Slice_Conc_Stress);
    MC_Max_Steel_Stress(i, t) = Largest_Magnitude(Slice_Steel_Stress);
    if (m == 6 || m == 7 || m == 14 || m == 15) MC_Max_Casing_Stress(i, t) = Largest_Magnitude(Slice_Casing_Stress);
    if (m == 7) MC_Max_Core_Stress(i, t) = Largest_Magnitude(Slice_HCore_Stress, i_Core_Top_Slice, i_Core_Bottom_Slice);
    if (m == 14 || m == 15)
        MC_Max_Core_Stress(i, t) = Largest_Magnitude(Slice_HCore_Stress, i_HPile_Top_Slice, i_HPile_Bottom_Slice);
}

// Builds curve t; false when the run must end.
bool Build_Curve(int t, double phi0_section) {
    const int s = i_Cur_Section;
    const double thrust = MC_Thrust_List(t);
    i_MC_Thrust = t;
    const bool steel = Steel_Section();
    double phi0 = phi0_section, eps_lim = 0.0;
    if (steel) {
        const double k = US_Section() ? 1000.0 : 1.0;
        const double a = Section_Analysis_Values[0], ch = Section_Analysis_Values[1];
        const double e = Section_Analysis_Values[2] / k, fy = Section_Analysis_Values[3] / k;
        phi0 = (1.7 * fy / e - thrust / (a * e)) / ch / 80.0;
        eps_lim = 5.0 * fy / e - thrust / (a * e);
        // A thrust near the squash load leaves no elastic range to step through.
        if (!(phi0 > 0.0)) phi0 = 1.7 * fy / e / ch / 80.0 * 1.0e-3;
    }
    if (t > 1 && thrust != MC_Thrust_List(t - 1)) {
        double station = rd_Station_X, angle = Thrust_Angle * rd_Pi / 180.0;
        bool flag = false;
        Initialize_EI_Vars(station, angle, flag, i_Concrete_Law, i_Concrete_Law_Core);
        if (i_Error_Code > 0) return false;
    }
    b_Steel_Stress_Above_Limit = false;
    b_Steel_Yielded = false;
    MC_Yield_Point(t) = 0;
    MC_Crack_Point(t) = 0;
    if (!steel && thrust < 0.0 && thrust < rd_Tension_Cracking_Load) {
        b_No_Concrete_Tension = true;
        b_Concrete_Cracked = true;
        if (rd_Total_Bar_Area > 0.0 && rd_Rebar_Es_Cur != 0.0)
            rd_Strand_Prestrain = thrust / (rd_Total_Bar_Area * rd_Rebar_Es_Cur);
        if (rd_Strand_Area > 0.0 && rd_Rebar_Es_Cur != 0.0) rd_Strand_Prestrain = thrust / (rd_Strand_Area * rd_Rebar_Es_Cur);
    } else {
        b_No_Concrete_Tension = false;
        b_Concrete_Cracked = false;
    }
    MC_NA_Depth(1, t) = 0.0;
    Write_MC_Table_Heading(1, 0);

    const int m = i_Section_Model;
    const bool confined = Confined_Model();
    const bool strands = i_Steel_Law >= i_Steel_Law_3;
    double h = phi0;
    bool yielded_before = b_Steel_Yielded, cracked_before = b_Concrete_Cracked;
    int n = 0;
    for (int i = 1; i <= N_MEI_Points_Max; ++i) {
        i_MC_Point = i;
        if (i == 1) {
            h = phi0;
            MC_Curvature(1, t) = phi0;
        } else {
            if ((i == 15 || i == 30) && confined) h *= 2.0;
            if (i == 40) h *= 2.0;
            if (i == 80) h *= 4.0;
            if (i == 120) h *= 6.0;
            MC_Curvature(i, t) = MC_Curvature(i - 1, t) + h;
        }
        Find_Neutral_Axis(t);
        if (b_Steel_Yielded && !yielded_before && MC_Yield_Point(t) == 0) MC_Yield_Point(t) = i;
        if (b_Concrete_Cracked && !cracked_before && MC_Crack_Point(t) == 0) MC_Crack_Point(t) = i;
        yielded_before = b_Steel_Yielded;
        cracked_before = b_Concrete_Cracked;
        if (i_Error_Code == Search_Failure_Code) {
            i_Error_Code = 0;
            n = i - 1;
            break;
        }
        Record_Extremes(i, t);
        int tt = t;
        Compute_Total_Moment(tt);
        const double ec = MC_Compression_Strain(i, t);
        char msg[3] = {' ', ' ', ' '};
        if (b_Concrete_Cracked) msg[0] = 'C';
        if (m < Model_Steel_Pipe_Pile && i_Steel_Law == i_Steel_Law_Rebar && MC_Min_Bar_Strain(i, t) < -0.005 &&
            ec >= 0.003)
            msg[1] = 'T';
        if (b_Steel_Yielded) msg[2] = 'Y';
        bool ended = false;
        if (steel) {
            ended = std::fmax(std::fabs(ec), std::fabs(MC_Tension_Strain(i, t))) >= eps_lim;
        } else if (confined) {
            ended = ec >= rd_Eps_cu_Conf;
        } else {
            ended = ec >= 0.0038;
            if (strands && MC_NA_Depth(i, t) < 0.1 * Slice_Section_Depth) {
                ended = true;
                msg[2] = 'Z';
            }
        }
        if (MC_Moment(i, t) <= 0.0) ended = true;
        MC_Run_Message(i, t) = std::string_view(msg, 3);
        n = i;
        if (ended) break;
    }
    MC_Num_Points(t) = n;
    if (n < 1 || !(MC_Moment(1, t) > 0.0)) {
        Refuse_Empty_Curve(s, t, thrust);
        return false;
    }

    // Nominal moment capacity.
    if (steel) {
        MC_Nominal_Moment(t) = MC_Moment(n, t);
        MC_Capacity_Strain(t) = MC_Compression_Strain(n, t);
    } else if (n == 1) {
        MC_Nominal_Moment(t) = MC_Moment(1, t);
        MC_Capacity_Strain(t) = MC_Compression_Strain(1, t);
        if (thrust > 0.0) Record_Warning(-355);
    } else {
        int k = 1;
        while (MC_Compression_Strain(k + 1, t) < Capacity_Strain && k + 1 < n) ++k;
        if (k > Max_MEI_Points - 1) k = Max_MEI_Points - 1;
        const double e1 = MC_Compression_Strain(k, t), e2 = MC_Compression_Strain(k + 1, t);
        const double m1 = MC_Moment(k, t), m2 = MC_Moment(k + 1, t);
        if (e2 > Capacity_Strain && m2 > 0.0) {
            MC_Nominal_Moment(t) = m1 + (m2 - m1) * (Capacity_Strain - e1) / (e2 - e1);
            MC_Capacity_Strain(t) = Capacity_Strain;
        } else {
            MC_Nominal_Moment(t) = m1;
            MC_Capacity_Strain(t) = e1;
            if (thrust > 0.0) Record_Warning(-355);
        }
    }

    if (!b_PrintSummaryOnly) {
        Write_Curve_Rows(t);
        if (!steel && !confined && i_MC_Point >= N_MEI_Points_Max && thrust >= 0.0) {
            Blank();
            Out_A(R, "Warning: ");
            Out_I(R, N_MEI_Points_Max, 0);
            Out_A(R, " values were calculated for moment-curvature for axial thrust ");
            Out_I(R, t, 0);
            Out_A(R, ".");
            Out_End(R);
            Blank();
            Out_Line(R, "This usually indicates that the pile is too weak or is under-reinforced,");
            Out_Line(R, "where all reinforcing steel has yielded.");
            Out_Line(R, "The input data should be examined and the amount of steel reinforcement ");
            Out_Line(R, "should be increased if necessary.");
            Blank();
            Record_Warning(-305);
        }
    }
    if (b_ElastoPlastic_MC_Cur) Idealise_Curve(t);
    return true;
}

void Store_Tables() {
    const int s = i_Cur_Section;
    const bool us = US_Section();
    const int n = i_MC_Num_Thrusts;
    for (int t = 1; t <= n; ++t) {
        const double thrust = MC_Thrust_List(t);
        MEI_Thrust_List(t) = thrust;
        const int np = MC_Num_Points(t);
        MEI_Num_Points(s, t) = np;
        MEI_Nominal_Moment_Capacity(s, t) = MC_Nominal_Moment(t) * (us ? 1000.0 : 1.0);
        Out_I(Plot_Stream, np, 5);
        Out_X(Plot_Stream, 10);
        Out_ES(Plot_Stream, thrust, 15, 7);
        Out_ES(Plot_Stream, MC_Nominal_Moment(t), 15, 7);
        Out_ES(Plot_Stream, rd_Axial_Compression_Capacity, 15, 7);
        Error_Line label;
        label.Add(us ? "Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
                       "Axial Compr. Capacity (kips), Section "
                     : "Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
                       "Axial Compr. Capacity (kN), Section ")
            .Add_Int(s).Add(", Thrust ").Add_Int(t);
        Write_Plot_Label(label.View());
        const std::string_view point_label = us ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                                                : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
        for (int j = 1; j <= np; ++j) {
            MEI_Moment(s, t, j) = MC_Moment(j, t);
            MEI_EI(s, t, j) = MC_EI(j, t);
            MEI_Curvature(s, t, j) = MC_Curvature(j, t);
            Point_Record(MC_Moment(j, t), MC_EI(j, t), MC_Curvature(j, t), point_label, s, t, j);
        }
        MEI_Has_Yield_Point(s, t) = 0;
        MEI_Yield_Point(s, t) = 0;
        if (!b_ElastoPlastic_MC_Cur) continue;
        Out_I(Plot_Stream, 4, 5);
        Out_X(Plot_Stream, 10);
        Error_Line ep_label;
        ep_label.Add("Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section ").Add_Int(s).Add(", Thrust ").Add_Int(t);
        Write_Plot_Label(ep_label.View());
        const std::string_view ep_point = us ? "Line 5ace : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                                             : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
        for (int j = 1; j <= 4; ++j) {
            EP_Section_Curvature(s, t, j) = EP_Curvature(j, t);
            EP_Section_Moment(s, t, j) = EP_Moment(j, t);
            EP_Section_EI(s, t, j) = EP_EI(j, t);
            Point_Record(EP_Moment(j, t), EP_EI(j, t), EP_Curvature(j, t), ep_point, s, t, j);
            MEI_Moment(s, t, j) = EP_Moment(j, t);
            MEI_EI(s, t, j) = EP_EI(j, t);
            MEI_Curvature(s, t, j) = EP_Curvature(j, t);
        }
        b_Nonlinear_EI_Computed = true;
        MEI_Num_Points(s, t) = 4;
        MEI_Has_Yield_Point(s, t) = 1;
        MEI_Yield_Point(s, t) = 3;
    }
    Store_Section_Thrusts(s, MC_Thrust_List, n);
}

}  // namespace

void Compute_Moment_Curvature(int& call_mode) {
    (void)call_mode;
    const int s = i_Cur_Section;
    if (s < 1 || s > Max_Sections) return;
    const Pile_Section_Record& sec = Pile_Section(s);
    MEI_Section_Num_Thrusts(s) = 0;

    // Starting curvature step from the section's diameter.
    const double d = sec.Sect_Diameter;
    const double d_in = US_Section() ? d : d / 0.0254;
    long div = std::lround(d_in / 24.0);
    if (div < 1) div = 1;
    const double phi0 = (US_Section() ? 1.25e-6 : 4.9212598425196856e-05) / double(div);

    if (!Check_Section_Values(s)) return;
    if (i_MC_Num_Thrusts > Max_Thrusts) {
        Refuse_Thrust_Count(s, i_MC_Num_Thrusts);
        return;
    }
    if (i_MC_Num_Thrusts < 0) i_MC_Num_Thrusts = 0;

    double station = rd_Station_X, angle = Thrust_Angle * rd_Pi / 180.0;
    bool flag = false;
    i_MC_Thrust = 1;
    i_MC_Point = 1;
    rd_Conc_Prestrain = 0.0;
    rd_Strand_Area = 0.0;
    rd_Strand_Prestrain = 0.0;
    Initialize_EI_Vars(station, angle, flag, i_Concrete_Law, i_Concrete_Law_Core);
    if (i_Error_Code > 0) return;

    if (i_Steel_Law >= i_Steel_Law_3) {
        Pile_Section_Record& rec = Pile_Section(s);
        const double k = iunits == i_USCS ? 1000.0 : 1.0;
        rec.Sect_Axial_Compression_Capacity = rd_Axial_Compression_Capacity * k;
        rec.Sect_Axial_Tension_Capacity = rd_Axial_Tension_Capacity * k;
    }
    if (!Steel_Section()) Write_Concrete_Properties();

    Check_Section_Thrusts();
    if (i_Error_Code > 0) return;
    Write_Run_Message_Legend(1);
    MC_Max_Steel_Stress.fill(0.0);

    for (int t = 1; t <= i_MC_Num_Thrusts; ++t)
        if (!Build_Curve(t, phi0)) return;

    Store_Tables();
    Write_Capacity_Summary();
    Blank();
    Blank();
}

}  // namespace zolva
