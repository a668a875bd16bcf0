// Echo of the pile-tip resistance curves: tip shear force against tip
// displacement and tip moment against tip rotation, each as a table, with
// the check that the abscissas start at zero and increase (input error 50).

#include <string_view>

#include "common/errors.h"
#include "common/model/run_state.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "report/report.h"

namespace zolva {

namespace {

// What the two curves differ in.
struct Tip_Curve {
    std::string_view title, heading, problem;
    bool moment;                     // moment curve (rotation, moment) or shear curve
    int count;
    const Curve_Table* x;  // abscissas
    const Curve_Table* y;  // ordinates
};

// The closing line of the error text: the moment curve's wording depends on
// the point and the file, the shear curve's does not.
std::string_view Closing_Line(const Tip_Curve& c, bool first_point, bool report) {
    if (!c.moment) return "           increase in deflection and magnitude.";
    if (first_point)
        return report ? "           increase in rotation and magnitude." : "           increase in totation and magnitude.";
    return report ? "           increase in rotationn and magnitude." : "           increase in rotation and magnitude.";
}

// Input error 50 at point i: the text to the run-message file, then to the report.
void Stop_Tip_Curve_Error(const Tip_Curve& c, int i) {
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Out_Line(*s, "**** Input Data Error No. 50 ****");
        Out_End(*s);
        Out_Line(*s, c.problem);
        if (i == 1) {
            Out_Line(*s, "           error at point 1.");
        } else {
            Out_A(*s, "           error at point ");
            Out_I(*s, i, 0);
            Out_A(*s, ".");
            Out_End(*s);
        }
        Out_End(*s);
        Out_Line(*s, "Solution:  Check that the first point is (0,0) and that the x-values sucessively ");
        Out_Line(*s, Closing_Line(c, i == 1, s == &Report_Stream));
    }
    Stop_Input_Error(50);
}

void Echo_Tip_Curve(const Tip_Curve& c) {
    Output_Stream& r = Report_Stream;
    Write_Section_Title(c.title);
    Out_Line(r, c.heading);
    Out_A(r, " No.");
    if (c.moment) {
        Out_T(r, 15);
        Out_A(r, "RAD");
        Out_T(r, 35);
        Out_A(r, Unit_Label_Moment_Short.trimmed());
    } else {
        Out_T(r, 16);
        Out_A(r, Unit_Label_Length.trimmed());
        Out_T(r, 36);
        Out_A(r, Unit_Label_Force.trimmed());
    }
    Out_End(r);
    Out_Line(r, "-----     ------------     ---------------");

    // The point count was checked against the entries of the tables
    // before the echo; no entry past them is read.
    const int n = c.count > Max_Curve_Table_Points ? Max_Curve_Table_Points : c.count;
    const Curve_Table& x = *c.x;
    const Curve_Table& y = *c.y;
    if (n <= 0) Out_End(r);  // an empty line stands for the rows
    for (int i = 1; i <= n; ++i) {
        Out_I(r, i, 4);
        if (c.moment) {
            Out_X(r, 2);
            Out_F(r, x(i), 13, 6);
            Out_X(r, 8);
            Out_F(r, y(i), 12, 3);
        } else {
            Out_X(r, 5);
            Out_F(r, x(i), 10, 3);
            Out_X(r, 10);
            Out_F(r, y(i), 10, 3);
        }
        Out_End(r);
    }

    // A curve without points has nothing to test (the solver takes no tip
    // resistance from it); the first entry of its table belongs to no point.
    if (n >= 1) {
        if (!(x(1) == 0.0)) {  // a first abscissa that is not a number fails too
            Stop_Tip_Curve_Error(c, 1);
            return;
        }
        for (int i = 2; i <= n; ++i)
            if (!(x(i - 1) < x(i))) {
                Stop_Tip_Curve_Error(c, i);
                return;
            }
    }
    Out_End(r);
    Out_End(r);
    Out_End(r);
}

}  // namespace

void Echo_Tip_Shear_Curve() {
    const Tip_Curve c{"Shear Resistance Curve at Pile Tip", "Point     Displacement     Tip Shear Force",
                      "Problem:   The input data for shear resistance at the pile tip appears to be in ",
                      false, i_Num_Tip_Shear_Points, &Tip_Shear_Disp, &Tip_Shear_Force};
    Echo_Tip_Curve(c);
}

void Echo_Tip_Moment_Curve() {
    const Tip_Curve c{"Moment Resistance Curve at Pile Tip", "Point       Rotation             Tip Moment",
                      "Problem:   The input data for moment resistance at the pile tip appears to be in ",
                      true, i_Num_Tip_Moment_Points, &Tip_Moment_Rotation, &Tip_Moment_Value};
    Echo_Tip_Curve(c);
}

}  // namespace zolva
