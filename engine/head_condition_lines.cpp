// Report lines of a pile-head condition held by a special analysis.
#include "engine/head_condition_lines.h"

#include "common/model/unit_labels.h"
#include "common/output.h"

namespace zolva {

// The label goes out as passed, without padding, so the value lines up with those of the fixed
// lines below only if the label has 13 characters and w is 15.
void Write_Head_Value_Line(std::string_view label, double v, int w, int d, std::string_view unit) {
    Output_Stream& s = Report_Stream;
    Out_A(s, label);
    Out_F(s, v, w, d);
    Out_X(s, 1);
    Out_A(s, unit);
    Out_End(s);
}

void Write_Head_Moment_Line(double M) {
    Output_Stream& s = Report_Stream;
    Out_A(s, "Moment     = ");
    Out_F(s, M, 15, 0);
    Out_X(s, 1);
    // Trimming drops the labels' trailing blanks, so length, dash and force join into one unit
    // without gaps.
    Out_A(s, Unit_Label_Length.trimmed());
    Out_A(s, Unit_Label_Dash.trimmed());
    Out_A(s, Unit_Label_Force.trimmed());
    Out_End(s);
}

void Write_Head_Slope_Line(double S) {
    Output_Stream& s = Report_Stream;
    Out_A(s, "Slope      = ");
    // With five decimals, a slope of 0.000004 prints as zero.
    Out_F(s, S, 15, 5);
    Out_End(s);
}

void Write_Head_Restraint_Line(double K) {
    Output_Stream& s = Report_Stream;
    Out_A(s, "Rot. Rest. = ");
    // The exponent form keeps the significant digits of very large and very small restraints
    // within 15 columns.
    Out_E(s, K, 15, 7);
    Out_X(s, 1);
    Out_A(s, Unit_Label_Length.trimmed());
    Out_A(s, Unit_Label_Dash.trimmed());
    Out_A(s, Unit_Label_Force.trimmed());
    Out_A(s, "/Radian");
    Out_End(s);
}

}  // namespace zolva
