// Echo of a section given by input curves (type 13): prints every curve and
// completes it with its third quantity (the curvature of a moment-EI curve,
// the stiffness of a moment-curvature curve), decides whether the section's
// moment-curvature curves are valid bilinear curves, and checks that the
// curves can be turned into bending-stiffness tables.
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "report/report.h"
#include "section/input_mei.h"
#include "section/section_work.h"

namespace zolva {

namespace {

constexpr int Value_Column = 56;

// "label", "= " at column 56, the value in 12 columns and the unit word.
void Write_Value_Line(std::string_view label, double value, std::string_view unit) {
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, Value_Column);
    Out_A(Report_Stream, "= ");
    Write_Real_Auto(value, 12);
    Write_Units_End_Line(unit);
}

void Write_Point_Row(int i, double moment, double ei, double curvature) {
    int width = 4;
    Write_Spaces(3);
    Write_Integer_Width(i, width);
    Write_Spaces(7);
    Write_Real_Auto(moment, 20);
    Write_Spaces(5);
    Write_Real_Auto(ei, 20);
    Write_Spaces(5);
    Write_Real_Auto(curvature, 20);
    Write_End_Of_Line();
}

// "text" j "= " at column 56 and n in I15, then a blank line.
void Write_Point_Count(std::string_view text, int j, int n) {
    Out_A(Report_Stream, text);
    Out_I(Report_Stream, j, 0);
    Out_T(Report_Stream, Value_Column);
    Out_A(Report_Stream, "= ");
    Out_I(Report_Stream, n, 15);
    Out_End(Report_Stream);
    Out_End(Report_Stream);
}

constexpr std::string_view Point_Rule =
    "   -----      --------------------     --------------------     --------------------";

}  // namespace

void Echo_Input_MEI_Curves() {
    const int s = i_Cur_Section;
    if (s < 1 || s > Max_Sections) return;
    Pile_Section_Record& sec = Pile_Section(s);
    const bool si = iunits == i_SI;

    Write_Value_Line("   Length of section", sec.Sect_Length, Unit_Label_Length_Large.trimmed());
    Write_Value_Line("   Section diameter", sec.Sect_Diameter, Unit_Label_Length.trimmed());
    Write_Value_Line("   Shear capacity of section", sec.Sect_Top_Shear_Capacity > 0.0 ? sec.Sect_Top_Shear_Capacity : 0.0,
                     Unit_Label_Force.trimmed());
    const int nt = sec.Num_Input_MEI_Thrusts;
    Out_A(Report_Stream, "   Number of axial thrust force values");
    Out_T(Report_Stream, Value_Column);
    Out_A(Report_Stream, "= ");
    Out_I(Report_Stream, nt, 12);
    Out_End(Report_Stream);

    // Curves and points past the tables are not read (the check below refuses them).
    const int curves = nt < 0 ? 0 : (nt > Max_Input_Thrusts ? Max_Input_Thrusts : nt);
    for (int j = 1; j <= curves; ++j) {
        Out_End(Report_Stream);
        Out_A(Report_Stream, "   Axial Thrust Force No. (");
        Out_I(Report_Stream, j, 0);
        Out_A(Report_Stream, ")");
        Out_T(Report_Stream, Value_Column);
        Out_A(Report_Stream, "= ");
        Write_Real_Auto(sec.Sect_Input_MEI_Thrust(j), 12);
        Write_Units_End_Line(Unit_Label_Force.trimmed());

        const int n_input = sec.Sect_Input_MEI_Points(j);
        const int n = n_input < 0 ? 0 : (n_input > Max_MEI_Points ? Max_MEI_Points : n_input);
        if (sec.b_Input_MEI_Nonlinear) {
            Write_Point_Count("   Number of Moment-vs.-EI Points on Curve ", j, n_input);
            Out_Line(Report_Stream, "   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
            Out_Line(Report_Stream,
                     si ? "    No.            kN-meters                 kN-m2                  radians/meter   "
                        : "    No.              in-lbs                  lb-in2                  radians/inch   ");
            Out_Line(Report_Stream, Point_Rule);
            for (int i = 1; i <= n; ++i) {
                const double ei = sec.Sect_Input_MEI_EI(i, j);
                // A point without stiffness gets no curvature; the check refuses it.
                sec.Sect_Input_MEI_Curvature(i, j) = ei != 0.0 ? sec.Sect_Input_MEI_Moment(i, j) / ei : 0.0;
                Write_Point_Row(i, sec.Sect_Input_MEI_Moment(i, j), ei, sec.Sect_Input_MEI_Curvature(i, j));
            }
        } else if (sec.b_Input_MEI_Bilinear) {
            Write_Point_Count("   Number of Moment-vs.-Curvature Points on Curve ", j, n_input);
            Out_Line(Report_Stream, "   Point         Bending Moment            Computed EI            Bending Curvature ");
            Out_Line(Report_Stream,
                     si ? "    No.            kN-meters                  kN-m2                 radians/meter   "
                        : "    No.              in-lbs                   lb-in2                 radians/inch   ");
            Out_Line(Report_Stream, Point_Rule);
            for (int i = 1; i <= n; ++i) {
                const double phi = sec.Sect_Input_MEI_Curvature(i, j);
                sec.Sect_Input_MEI_EI(i, j) = phi != 0.0 ? sec.Sect_Input_MEI_Moment(i, j) / phi : 0.0;
            }
            // The zero point at the start of a curve takes the stiffness of the
            // next point; a curve of one point has no next point to take it from.
            if (n >= 2 && sec.Sect_Input_MEI_EI(1, j) == 0.0) sec.Sect_Input_MEI_EI(1, j) = sec.Sect_Input_MEI_EI(2, j);
            for (int i = 1; i <= n; ++i)
                Write_Point_Row(i, sec.Sect_Input_MEI_Moment(i, j), sec.Sect_Input_MEI_EI(i, j),
                                sec.Sect_Input_MEI_Curvature(i, j));
        }
    }

    // Valid bilinear section: every curve (0, 0), (c2, My), (c3, My) with c2 not 0 and c2 < c3.
    bool valid = nt > 0 && !sec.b_Input_MEI_Nonlinear && sec.b_Input_MEI_Bilinear;
    for (int j = 1; valid && j <= curves; ++j) {
        const auto m = [&](int i) { return sec.Sect_Input_MEI_Moment(i, j); };
        const auto c = [&](int i) { return sec.Sect_Input_MEI_Curvature(i, j); };
        valid = sec.Sect_Input_MEI_Points(j) == 3 && m(1) == 0.0 && c(1) == 0.0 && m(2) == m(3) && c(2) != 0.0 &&
                c(2) < c(3);
    }
    sec.b_Input_MEI_Bilinear_Valid = valid;

    Out_End(Report_Stream);
    Out_End(Report_Stream);

    // The echo goes on after an input error; the run ends when the echo is done.
    Check_Input_MEI_Curves(s);
}

}  // namespace zolva
