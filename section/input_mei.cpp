// Sections given by input curves (type 13): every curve of moment, bending
// stiffness and curvature, completed by the input echo, is converted to the
// section units, given a zero point when it does not start at zero moment,
// and resampled to as many points as the tables hold. A section of valid
// bilinear moment-curvature curves keeps its three points with the yield at
// point 2. The curves are tied to the section's own thrusts; the run's thrust
// list, against which the other sections' curves were built, is left alone.
#include <cmath>

#include "common/errors.h"
#include "common/model/run_state.h"
#include "common/output.h"
#include "section/input_mei.h"
#include "section/section_work.h"

namespace zolva {

namespace {

// Largest number of points of a work curve: the input points and an added zero point.
constexpr int Max_Work_Points = Max_MEI_Points + 1;

// Writes the numbered heading and then the caller's lines, and only then stops the run, so the
// text is out before the stop. The callers still return false afterwards, which keeps the
// conversion from going on with refused data.
void Write_Input_Error(int n, std::initializer_list<std::string_view> lines) {
    Error_Line heading;
    heading.Add("**** Input Data Error No. ").Add_Int(n).Add(" ****");
    Write_Error_Text({"", heading.View(), ""}, true, true);
    Write_Error_Text(lines, true, true);
    Stop_Input_Error(n);
}

}  // namespace

// Returns true only when the curves of section s can be converted without reading outside the
// tables or dividing by zero. The order of the tests matters: the thrust count is proved before it
// bounds the loops over curves, and a curve's point count before it bounds the loop over its
// points. The first failure is reported and ends the check.
bool Check_Input_MEI_Curves(int s) {
    const Pile_Section_Record& sec = Pile_Section(s);
    const int nt = sec.Num_Input_MEI_Thrusts;
    Error_Line problem, detail;
    if (nt <= 0 || nt > Max_Input_Thrusts) {
        problem.Add("Problem:  Section no. ").Add_Int(s).Add(" is defined by input nonlinear bending properties,");
        detail.Add("          but the number of axial thrust values is ").Add_Int(nt).Add(" (1 to 100).");
        Write_Input_Error(78, {problem.View(), detail.View(), "",
                               "Solution: Enter from 1 to 100 curves of bending moment versus bending stiffness",
                               "          or curvature for the section, one for each axial thrust.", ""});
        return false;
    }
    for (int j = 2; j <= nt; ++j) {
        // Thrusts must rise strictly, so equal neighbours are refused. The test is written to pass
        // only on a true comparison, which also refuses a thrust that is not a number.
        if (sec.Sect_Input_MEI_Thrust(j) > sec.Sect_Input_MEI_Thrust(j - 1)) continue;
        problem.Add("Problem:  The axial thrusts of the input curves of section no. ").Add_Int(s).Add(" do not increase.");
        detail.Add("          Thrust of curve ").Add_Int(j - 1).Add(" = ").Add_Real(sec.Sect_Input_MEI_Thrust(j - 1))
            .Add(", thrust of curve ").Add_Int(j).Add(" = ").Add_Real(sec.Sect_Input_MEI_Thrust(j));
        Write_Input_Error(78, {problem.View(), detail.View(), "",
                               "Solution: Enter the curves in order of increasing axial thrust, each thrust once.", ""});
        return false;
    }
    for (int j = 1; j <= nt; ++j) {
        const int n = sec.Sect_Input_MEI_Points(j);
        const bool in_tables = n >= 1 && n <= Max_MEI_Points;
        // The first moment is read only once n is known to lie within the tables; otherwise the
        // count is 0 and the curve is refused. A single point with a moment other than zero
        // passes, since the added zero point makes two, while a single point at zero moment fails.
        // At least one segment is thus certain when the conversion divides by their number.
        const int work_points = in_tables ? n + (sec.Sect_Input_MEI_Moment(1, j) != 0.0 ? 1 : 0) : 0;
        if (work_points < 2) {
            problem.Add("Problem:  Curve no. ").Add_Int(j).Add(" of section no. ").Add_Int(s).Add(" has ").Add_Int(n)
                .Add(" points.");
            Write_Input_Error(79, {problem.View(),
                                   "          A curve needs at least two points, counting the point of zero moment that",
                                   "          is added before a curve that does not start at zero moment, and at most 150.",
                                   "", "Solution: Correct the points of the curve.", ""});
            return false;
        }
        for (int i = 1; i <= n; ++i) {
            const double m = sec.Sect_Input_MEI_Moment(i, j);
            const double ei = sec.Sect_Input_MEI_EI(i, j);
            // The conversion divides moment by stiffness, so a zero stiffness is refused even at a
            // point of zero moment.
            if (std::isfinite(m) && std::isfinite(ei) && ei != 0.0) continue;
            problem.Add("Problem:  Point ").Add_Int(i).Add(" of curve no. ").Add_Int(j).Add(" of section no. ").Add_Int(s)
                .Add(" has a bending stiffness of zero");
            Write_Input_Error(80, {problem.View(),
                                   "          or a moment or stiffness that is not a number; its curvature is undefined.",
                                   "          (A point after the first with a curvature of zero has no bending stiffness.)",
                                   "", "Solution: Give every point a finite moment and a bending stiffness other than zero.",
                                   ""});
            return false;
        }
    }
    return true;
}

// Checks the input curves, then takes them one at a time through conversion, resampling, capacity
// and yield marking, and at the end writes the stored results to the plot stream. A failed check
// returns before anything is stored or written. The section number is only read, although it is
// passed by reference.
void Compute_Input_MEI(int& section) {
    const int s = section;
    const Pile_Section_Record& sec = Pile_Section(s);
    if (!Check_Input_MEI_Curves(s)) return;
    // Divides forces, moments and stiffnesses for the kip tables in US customary units, so 50000
    // lb becomes 50 kips. Curvature needs no factor, because it cancels in moment over stiffness.
    const double c = iunits == i_USCS ? 1000.0 : 1.0;
    const int nt = sec.Num_Input_MEI_Thrusts;

    Out_I(Plot_Stream, nt, 5);
    Write_Plot_Label("Line 3b : Number of axial thrusts for input M-EI section");

    FArray<double, 1, Max_Thrusts> thrusts;
    thrusts.fill(0.0);
    FArray<double, 1, Max_Work_Points> work_m, work_ei;
    for (int j = 1; j <= nt; ++j) {
        thrusts(j) = sec.Sect_Input_MEI_Thrust(j) / c;
        const int n = sec.Sect_Input_MEI_Points(j);

        // Work curve: a zero point first when the curve does not start at zero moment.
        int m = 0;
        // The added point takes the stiffness of the first input point, so its curvature is zero
        // and the stiffness is constant up to that point.
        if (sec.Sect_Input_MEI_Moment(1, j) != 0.0) {
            ++m;
            work_m(m) = 0.0;
            work_ei(m) = sec.Sect_Input_MEI_EI(1, j) / c;
        }
        for (int i = 1; i <= n; ++i) {
            ++m;
            work_m(m) = sec.Sect_Input_MEI_Moment(i, j) / c;
            work_ei(m) = sec.Sect_Input_MEI_EI(i, j) / c;
        }
        const int segments = m - 1;
        // Whole steps that fit in each segment, rounded down. With 150 table points, 5 input
        // points and an added zero point, there are 5 segments of 145 / 5 = 29 steps, giving 146
        // points. Since n is at least 1, the total of segments times steps plus one cannot pass
        // the table size. From 76 input points on, the quotient is 0 and the input points are
        // stored as they are.
        const int per_segment = (Max_MEI_Points - n) / segments;

        if (per_segment > 0) {
            // Equal steps of moment and stiffness inside every segment; the
            // curvature of every point is its moment over its stiffness.
            int p = 0;
            for (int i = 1; i <= segments; ++i) {
                // A segment from 0 to 290 in 29 steps has dm = 10 and yields 0 to 280; the value
                // 290 comes as the start of the next segment. Input points therefore stay on the
                // resampled curve.
                const double dm = (work_m(i + 1) - work_m(i)) / per_segment;
                const double dei = (work_ei(i + 1) - work_ei(i)) / per_segment;
                for (int q = 0; q < per_segment; ++q) {
                    ++p;
                    MEI_Moment(s, j, p) = work_m(i) + q * dm;
                    MEI_EI(s, j, p) = work_ei(i) + q * dei;
                    MEI_Curvature(s, j, p) = MEI_Moment(s, j, p) / MEI_EI(s, j, p);
                }
            }
            // The loops stop one step short of the end of the last segment, so the end point is
            // added here from its own values rather than from summed steps.
            ++p;
            MEI_Moment(s, j, p) = work_m(m);
            MEI_EI(s, j, p) = work_ei(m);
            MEI_Curvature(s, j, p) = work_m(m) / work_ei(m);
            MEI_Num_Points(s, j) = p;
        } else {
            // The input points fill the table already.
            for (int i = 1; i <= n; ++i) {
                MEI_Moment(s, j, i) = sec.Sect_Input_MEI_Moment(i, j) / c;
                MEI_EI(s, j, i) = sec.Sect_Input_MEI_EI(i, j) / c;
                MEI_Curvature(s, j, i) = MEI_Moment(s, j, i) / MEI_EI(s, j, i);
            }
            MEI_Num_Points(s, j) = n;
        }

        if (j == 1) {
            Out_A(Report_Stream, "Moment-Curvature properties for Section ");
            Out_I(Report_Stream, s, 0);
            Out_A(Report_Stream, " were determined from input nonlinear ");
            Out_End(Report_Stream);
            Out_Line(Report_Stream, "M-EI properties. Bending stiffness values for computations will be determined by ");
            Out_Line(Report_Stream,
                     "interpolation along and in between curves using curvature and axial thrust values. ");
            Out_End(Report_Stream);
        }

        const int last = MEI_Num_Points(s, j) < 2 ? 1 : MEI_Num_Points(s, j);
        double largest = MEI_Moment(s, j, 1);
        for (int p = 2; p <= last; ++p)
            if (MEI_Moment(s, j, p) > largest) largest = MEI_Moment(s, j, p);
        // Capacity is the largest signed moment on the curve, multiplied back by c. Unlike the
        // moments in the table it is therefore not in kip units, and the plot output below divides
        // it by c again.
        MEI_Nominal_Moment_Capacity(s, j) = c * largest;

        // Replaces the resampled curve by its first three input points, and relies on the flag to
        // mean that they exist. Curvatures are taken from the input instead of being derived from
        // the stiffness. Resampled values remain in the table beyond point 3, so readers must stop
        // at MEI_Num_Points. The capacity above was taken before this step.
        if (sec.b_Input_MEI_Bilinear_Valid) {
            b_Nonlinear_EI_Computed = true;
            MEI_Num_Points(s, j) = 3;
            MEI_Has_Yield_Point(s, j) = 1;
            MEI_Yield_Point(s, j) = 2;
            for (int p = 1; p <= 3; ++p) {
                MEI_Moment(s, j, p) = sec.Sect_Input_MEI_Moment(p, j) / c;
                MEI_EI(s, j, p) = sec.Sect_Input_MEI_EI(p, j) / c;
                MEI_Curvature(s, j, p) = sec.Sect_Input_MEI_Curvature(p, j);
            }
        } else {
            MEI_Has_Yield_Point(s, j) = 0;
            MEI_Yield_Point(s, j) = 0;
        }
    }
    // The thrust list is complete only after the loop; entries beyond nt are still zero.
    Store_Section_Thrusts(s, thrusts, nt);

    const bool us = iunits == i_USCS;
    for (int j = 1; j <= nt; ++j) {
        // The point count leads the curve's block and equals the number of point lines that
        // follow, three for a bilinear curve.
        Out_I(Plot_Stream, MEI_Num_Points(s, j), 5);
        Out_X(Plot_Stream, 10);
        Out_ES(Plot_Stream, MEI_Section_Thrust(s, j), 15, 7);
        Out_ES(Plot_Stream, MEI_Nominal_Moment_Capacity(s, j) / c, 15, 7);
        Error_Line label;
        label.Add(us ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                     : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ")
            .Add_Int(s);
        Write_Plot_Label(label.View());
        for (int p = 1; p <= MEI_Num_Points(s, j); ++p) {
            Out_ES(Plot_Stream, MEI_Moment(s, j, p), 15, 7);
            Out_ES(Plot_Stream, MEI_EI(s, j, p), 15, 7);
            Out_ES(Plot_Stream, MEI_Curvature(s, j, p), 15, 7);
            Error_Line point;
            point.Add(us ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
                         : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=")
                .Add_Int(s).Add(", AxLd#=").Add_Int(j).Add(", CurvPnt#=").Add_Int(p);
            Write_Plot_Label(point.View());
        }
    }
}

}  // namespace zolva
