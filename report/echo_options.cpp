// Echo of the options: the program options and settings of the OPTIONS
// block (computational options, units, analysis control, loading type, the
// options of the analysis and of the output), and the note of static loading.

#include <string_view>

#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "report/report.h"

namespace zolva {

namespace {

// "label", T56, "= " left open for the value.
void Write_Tab_Label(std::string_view label) {
    // Tabbing to column 56 lines up the equals signs whatever the length of the label, and the
    // line stays open. The caller must write the value and then end the line, either with Out_End
    // or with Write_Units_End_Line when a unit follows.
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, 56);
    Out_A(Report_Stream, "= ");
}


}  // namespace

// Turns the option flags into sentences, mostly with a line for the unselected case too, so the
// report shows that an option was off. It is not purely a printing routine: at the end it replaces
// a negative ConvergenceTolerance, and code running afterwards sees the new value.
void Echo_Program_Options() {
    Output_Stream& r = Report_Stream;
    // A run that only computes bending properties has no pile solution, so this flag suppresses
    // the analysis control, loading and result options below.
    const bool ei_only = i_Analysis_Type == i_Analysis_Type_EI_Only;
    Write_Section_Title("Program Options and Settings");

    Out_Line(r, "Computational Options:");
    // The conventional line appears only when neither other kind applies. The LRFD and
    // bending-only tests are independent, so both of those lines can be printed for one run.
    if (!b_UseLRFD && !ei_only) Out_Line(r, " - Conventional Analysis");
    if (b_UseLRFD) Out_Line(r, " - Use Load and Resistance Factors (LRFD) in computations");
    if (ei_only) Out_Line(r, " - Compute nonlinear bending properties of pile only");
    Out_Line(r, "Engineering Units Used for Data Input and Computations:");
    // Each system is tested by its own number, so a value other than 1 or 2 leaves the heading
    // without a unit line.
    if (iunits == 1) {
        Out_Line(r, " - US Customary System Units (pounds, feet, inches)");
        Out_End(r);
    } else if (iunits == 2) {
        Out_Line(r, " - International System Units (kilonewtons, meters, millimeters)");
        Out_End(r);
    }

    if (!ei_only) {
        Out_Line(r, "Analysis Control Options:");
        Write_Tab_Label(" - Maximum number of iterations allowed");
        Out_I(r, IterationsLimit, 12);
        Out_End(r);
        Write_Tab_Label(" - Deflection tolerance for convergence");
        Out_ES(r, ConvergenceTolerance, 12, 4);
        // The tolerance and the deflection limit are both lengths and share the length label; the
        // iteration and increment counts have no unit and end with a plain line end.
        Write_Units_End_Line(Unit_Label_Length.view());
        Write_Tab_Label(" - Maximum allowable deflection");
        Out_F(r, MaxDeflectionLimit, 12, 4);
        Write_Units_End_Line(Unit_Label_Length.view());
        Write_Tab_Label(" - Number of pile increments");
        Out_I(r, NumberPileIncrements, 12);
        Out_End(r);
        Out_End(r);

        Out_Line(r, "Loading Type and Number of Cycles of Loading:");
        if (b_CyclicLoading) {
            Out_Line(r, " - Cyclic loading specified");
            Write_Tab_Label(" - Number of cycles of loading");
            // The number of cycles is stored as a real number but printed as an integer. The cast
            // drops any fraction, so 100.7 is shown as 100.
            Out_I(r, (long long)rd_Number_of_Cycles, 12);
            Out_A(r, " cycles ");
            Out_End(r);
        } else {
            Out_Line(r, " - Static loading specified");
            Out_End(r);
        }
        Out_Line(r, b_UsePYModifiers ? " - Analysis uses p-y modification factors for p-y curves"
                                     : " - Use of p-y modification factors for p-y curves not selected");
        // The remark about soils of the same type is nested here because it only qualifies the
        // layering correction and would mean nothing without it.
        if (b_UseLayeringCorrection) {
            Out_Line(r, " - Analysis uses layering correction (Method of Georgiadis)");
            if (!b_UseinSoilsofSameType)
                Out_Line(r, " - Layering correction is not computed if soil above is of same type");
        } else {
            Out_Line(r, " - Use of layering correction not selected");
        }
        // The single and multiple flags are tested separately, so both lines appear if both are
        // set. The line saying that no distributed loads are entered needs both to be off.
        if (b_UseDistributedLoading_One)
            Out_Line(r, " - Analysis includes loading by one distributed lateral load acting on pile");
        if (b_UseDistributedLoading_All)
            Out_Line(r, " - Analysis includes loading by multiple distributed lateral loads acting on pile");
        if (!b_UseDistributedLoading_One && !b_UseDistributedLoading_All)
            Out_Line(r, " - No distributed lateral loads are entered");
        if (b_UseSoilMovement_One)
            Out_Line(r, " - Analysis includes loading by one lateral soil movement profile acting on pile");
        if (b_UseSoilMovement_All)
            Out_Line(r, " - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
        // Same pattern as for the distributed loads: this line is printed only when neither soil
        // movement flag is set.
        if (!b_UseSoilMovement_One && !b_UseSoilMovement_All)
            Out_Line(r, " - Loading by lateral soil movements acting on pile not selected");
        Out_Line(r, b_UseTipShear ? " - Analysis includes tip shear resistance for short pile or shaft"
                                  : " - Input of shear resistance at the pile tip not selected");
        Out_Line(r, b_UseTipMoment ? " - Analysis includes tip moment resistance for short pile or shaft"
                                   : " - Input of moment resistance at the pile tip not selected");
        Out_Line(r, b_UseSideResistanceMoment ? " - Analysis includes side resistance moment for short pile or shaft"
                                              : " - Input of side resistance moment along pile not selected");
        // The solves of an LRFD run apply no side-resistance couples (its
        // combinations and every other analysis of the run): the option and
        // its table are echoed, and the report says that they do not act.
        if (b_UseSideResistanceMoment && b_UseLRFD)
            Out_Line(r, "   (not applied: an LRFD run takes no side-resistance couples in any analysis)");
        // From here to the end of the block each option prints exactly one of two lines, chosen by
        // its own flag and independent of the others.
        Out_Line(r, b_ComputeKmatrix ? " - Compute pile-head foundation stiffness matrix  "
                                     : " - Computation of pile-head foundation stiffness matrix not selected");
        Out_Line(r, b_ComputePushover ? " - Compute push-over analysis of pile for specified deflections"
                                      : " - Push-over analysis of pile not selected");
        Out_Line(r, b_ComputePileBuckling ? " - Compute buckling analysis of pile for specified loading"
                                          : " - Buckling analysis of pile not selected");
        Out_End(r);
    }

    Out_Line(r, "Output Options:");
    // Only the exact text COMMA selects the decimal comma line; any other setting is reported as
    // decimal points.
    Out_Line(r, Decimal_Mode == "COMMA" ? " - Output files use decimal commas to denote decimal symbols."
                                        : " - Output files use decimal points to denote decimal symbols.");
    if (!ei_only) {
        // The printing increment is shown only in the second branch, because it spaces the nodal
        // output along the pile and a summary-only report has no such tables.
        if (b_PrintSummaryOnly) {
            Out_Line(r, " - Report only summary tables of pile-head deflection, maximum bending moment,");
            Out_Line(r, "   and maximum shear force in output report file.");
        } else {
            Out_Line(r, " - Values of pile-head deflection, bending moment, shear force, and ");
            Out_Line(r, "   soil reaction are printed for full length of pile.");
            Write_Tab_Label(" - Printing Increment (nodal spacing of output points)");
            Out_I(r, i_Print_Increment, 0);
            Out_End(r);
        }
        // This option is an integer rather than a true or false flag, and any nonzero value counts
        // as selected.
        Out_Line(r, ib_PrintPYCurves != 0 ? " - p-y curves computed and reported at user-specified depths"
                                          : " - No p-y curves to be computed and reported for user-specified depths");
    }
    // Printed for every kind of run, as the format also concerns bending-only reports. In the LRFD
    // echo, the same flag leaves out the table of load factors and the names in the table of
    // factored totals.
    if (b_PrintNarrowReport) {
        Out_Line(r, " - Print using narrow report formats");
        Out_Line(r, "   (Note: Some output information is omitted from the narrow report formats)");
    } else {
        Out_Line(r, " - Print using wide report formats");
    }
    Out_End(r);
    Out_End(r);
    Out_End(r);

    // A tolerance that was never given is replaced by the smallest one the
    // reader accepts in practice (1e-6 inch, or the same length in meters).
    if (ConvergenceTolerance < 0.0) {
        if (iunits == 2) {
            ConvergenceTolerance = 2.54e-8;
            Out_Line(r, "(Specified convergence tolerance of 0 reset by program to 2.54E-07 meters)");
        } else {
            ConvergenceTolerance = 1.0e-6;
            Out_Line(r, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
        }
        Out_End(r);
    }
}

// Prints the note without testing b_CyclicLoading, so the caller must decide that the loading is
// static before calling it. It reads no data and changes none.
void Echo_Static_Loading() {
    Write_Section_Title("Static Loading Type");
    Out_Line(Report_Stream, "Static loading criteria were used when computing p-y curves for all analyses.");
    Out_End(Report_Stream);
    Out_End(Report_Stream);
}

}  // namespace zolva
