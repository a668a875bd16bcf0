// The OPTIONS block: unit system, kind of analysis, iteration controls,
// optional analyses and report form.
#include <string_view>

#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/output.h"
#include "input/block_readers.h"
#include "input/line_reader.h"

namespace zolva {

namespace {

// Which of the required options the file being read has set. Options keep
// their values from one run to the next, so a run must not take these from
// an earlier run's input (or from the zero of a new process).
bool Set_Units = false;
// Like the other flags of this group, it goes up as soon as the value has been read, before the
// range check. It means "present in the file", not "valid"; a value out of range stops the run
// through i_Error_Code.
bool Set_Pile_Increments = false;
bool Set_Iterations_Limit = false;
bool Set_Max_Deflection = false;
bool Set_Tolerance = false;
// The tolerance was read before any Units line of this file: its range check
// waits until the units are known.
bool Tolerance_Check_Pending = false;

// The YES / NO option lines that set one logical each.
struct Logical_Option {
    // The option name and its answer are compared together as one keyword, so YES and NO need an
    // entry each.
    std::string_view line;
    bool* target;
    bool value;
};

// Only options that set a single logical and read nothing further belong here. Those that read a
// value or set several variables are handled one by one in Read_Options, which searches this table
// last. An option with no line in the file leaves its target as it was.
constexpr Logical_Option Logical_Options[] = {
    {"UseLRFD YES", &b_UseLRFD, true},
    {"UseLRFD NO", &b_UseLRFD, false},
    {"UseLayeringCorrection YES", &b_UseLayeringCorrection, true},
    {"UseLayeringCorrection NO", &b_UseLayeringCorrection, false},
    {"UseinSoilsofSameType YES", &b_UseinSoilsofSameType, true},
    {"UseinSoilsofSameType NO", &b_UseinSoilsofSameType, false},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement YES", &b_UseOpppositeDirectionLoadforBatterandSoilMovement, true},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement NO", &b_UseOpppositeDirectionLoadforBatterandSoilMovement, false},
    {"UseTipShear YES", &b_UseTipShear, true},
    {"UseTipShear NO", &b_UseTipShear, false},
    {"UseTipMoment YES", &b_UseTipMoment, true},
    {"UseTipMoment NO", &b_UseTipMoment, false},
    {"UseSideResistanceMoment YES", &b_UseSideResistanceMoment, true},
    {"UseSideResistanceMoment NO", &b_UseSideResistanceMoment, false},
    {"ComputeKmatrix YES", &b_ComputeKmatrix, true},
    {"ComputeKmatrix NO", &b_ComputeKmatrix, false},
    {"ComputePushover YES", &b_ComputePushover, true},
    {"ComputePushover NO", &b_ComputePushover, false},
    {"ComputePileBuckling YES", &b_ComputePileBuckling, true},
    {"ComputePileBuckling NO", &b_ComputePileBuckling, false},
    {"PrintNarrowReport YES", &b_PrintNarrowReport, true},
    {"PrintNarrowReport NO", &b_PrintNarrowReport, false},
    {"ComputeShearCapacity YES", &b_ComputeShearCapacity, true},
    {"ComputeShearCapacity NO", &b_ComputeShearCapacity, false},
};

// Range check of ConvergenceTolerance by the unit system in force; false after an error.
bool check_convergence_tolerance() {
    // The same number can be right in one system and wrong in the other: 0.05 passes as inches but
    // is far above the 0.00254 allowed in meters. The check therefore must not run before this
    // file's units are known.
    const double t = ConvergenceTolerance;
    // 1 and 2 are the values Read_Options stores for Units USCS and Units SI. With any other value
    // no range applies and the function returns true.
    if (iunits == 1) {
        if (t < 1E-10) {
            Write_Error_Text({"", "**** Input Data Error No. 65 ****", "",
                              "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                              "The recommended value for convergence tolerance is 0.00001 inches.", ""},
                             true, true);
            Stop_Input_Error(65);
            return false;
        }
        // The limits themselves are accepted: exactly 0.1 passes, and so does exactly 1E-10 at the
        // lower end.
        if (t > 0.1) {
            Write_Error_Text({"", "**** Input Data Error No. 66 ****", "",
                              "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                              "The recommended value for convergence tolerance is 0.00001 inches.", ""},
                             true, true);
            Stop_Input_Error(66);
            return false;
        }
    } else if (iunits == 2) {
        // The SI limits correspond to those in inches: 0.1 inch times 0.0254 is 0.00254 m, and
        // 1E-10 inch is 2.54E-12 m, here taken as 2.5E-12.
        if (t < 2.5E-12) {
            Write_Error_Text({"", "**** Input Data Error No. 67 ****", "",
                              "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                              "The recommended value for convergence tolerance is 2.54E-7 meters.", ""},
                             true, true);
            Stop_Input_Error(67);
            return false;
        }
        if (t > 0.00254) {
            Write_Error_Text({"", "**** Input Data Error No. 68 ****", "",
                              "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                              "The recommended value for convergence tolerance is 2.54E-7 meters.", ""},
                             true, true);
            Stop_Input_Error(68);
            return false;
        }
    }
    return true;
}

// The Input Error No. 99 block for an unknown interaction design code.
void stop_interaction_code() {
    Out_Line(Report_Stream, "INPUT ERROR - Unrecognized command for interaction code option");
    // The option line is quoted from a fixed text. The message names the option whose code was
    // refused, not the code itself.
    FString<256> line("ComputeInteraction YES");
    Write_Error_Text({"", "", "***** Input Error No. 99 *****", "", "The following line is unrecognized or is out-of-order", "",
                      line.view(), "", ""},
                     true, true);
    Set_Error_Stop("INP00099", 199);
}

// The first pile section that takes its bending stiffness from moment-curvature
// tables (every kind but the elastic section: the sliced sections, the
// elastic-plastic section with its plastic moment, the input curves), or 0
// when the pile has none.
int first_section_needing_curves() {
    // The smaller of the two bounds keeps the loop inside the section table even if the stored
    // count is larger. For a pile with an elastic section above an elastic-plastic one the result
    // is 2.
    const int n = i_Number_of_Sections < Max_Sections ? i_Number_of_Sections : Max_Sections;
    for (int s = 1; s <= n; ++s)
        if (Pile_Section(s).i_Section_Type != Type_Elastic) return s;
    return 0;
}

// An unknown option line is not an error: it is noted in the message stream and reading goes on. A
// misspelt option thus has no effect and its variable keeps its value, though a misspelt required
// option is caught later by Check_Required_Options. Blank lines pass without a note.
void note_unknown_option() {
    if (Current_Input_Line.is_blank()) return;
    Out_A(Message_Stream, "Option line not recognized and ignored: ");
    Out_A(Message_Stream, Current_Input_Line.trimmed());
    Out_End(Message_Stream);
}

}  // namespace

// Called by Read_Input_File before the first block, not by Read_Options, so the flags gather what
// all OPTIONS blocks of one file set.
void Reset_Options_Set_In_File() {
    Set_Units = Set_Pile_Increments = Set_Iterations_Limit = Set_Max_Deflection = Set_Tolerance = false;
    Tolerance_Check_Pending = false;
    // These two are also cleared here because the LRFD readers clear them only when their blocks
    // occur. Without this, a file that lacks the blocks would pass on the flags of an earlier run.
    b_LRFD_Loads_Read = b_LRFD_Factors_Read = false;
}

// iunits may still hold an earlier run's system, so its value alone does not show whether this
// file has given its units.
bool Units_Set_In_File() { return Set_Units; }

// Takes one keyword line at a time until END OPTIONS; an option with a value reads it from the
// input right after its keyword. Lines may come in any order, and a later line overrides an
// earlier one. An error sets i_Error_Code and leaves at once, without the closing tolerance check.
void Read_Options() {
    Out_Line(Message_Stream, "Reading analysis options");
    // This option has only a YES line, so it is switched off here. Otherwise a YES of an earlier
    // run could not be undone.
    ExtendPYCurvesMaximumDisp = 0;
    for (;;) {
        if (!Read_Keyword_Line_Checked()) return;
        if (Is_Keyword("END OPTIONS")) break;

        if (Is_Keyword("Units USCS")) {
            iunits = 1;
            Set_Units = true;
        } else if (Is_Keyword("Units SI")) {
            iunits = 2;
            Set_Units = true;
        } else if (Is_Keyword("ComputeEIOnly YES")) {
            // When neither ComputeEIOnly line is present, i_Analysis_Type keeps what it held.
            // Check_Required_Options tests for a value that is neither of the two, because LRFD
            // runs and nonlinear sections need one of them.
            i_Analysis_Type = i_Analysis_Type_EI_Only;
        } else if (Is_Keyword("ComputeEIOnly NO")) {
            i_Analysis_Type = i_Analysis_Type_Conventional;
        } else if (Is_Keyword("Loading STATIC")) {
            b_CyclicLoading = false;
        } else if (Is_Keyword("Loading CYCLIC")) {
            b_CyclicLoading = true;
            // Only CYCLIC is followed by a number of cycles. STATIC reads nothing and leaves the
            // stored number as it was.
            if (!Read_Values({As_Real(rd_Number_of_Cycles)})) return;
        } else if (Is_Keyword("UsePYModifiers YES")) {
            b_UsePYModifiers = true;
            // The count is only a start value; read_py_modifiers replaces it with the one given in
            // the modifier block.
            i_Num_PY_Modifier_Rows = 1;
        } else if (Is_Keyword("UsePYModifiers NO")) {
            b_UsePYModifiers = false;
            i_Num_PY_Modifier_Rows = 0;
        } else if (Is_Keyword("UseDistributedLoading ONE")) {
            // ONE and ALL exclude each other, so each of the three lines sets both flags.
            // Read_Pile_Head_Loading tests them separately: ONE reads the common profile 0, and
            // ALL reads a profile for each load case from 1 up.
            b_UseDistributedLoading_One = true;
            b_UseDistributedLoading_All = false;
        } else if (Is_Keyword("UseDistributedLoading ALL")) {
            b_UseDistributedLoading_One = false;
            b_UseDistributedLoading_All = true;
        } else if (Is_Keyword("UseDistributedLoading NO")) {
            b_UseDistributedLoading_One = false;
            b_UseDistributedLoading_All = false;
        } else if (Is_Keyword("UseSoilMovement ONE")) {
            // The same pair of flags as for distributed loading, used by Read_Soil_Movements. ALL
            // cannot be combined with LRFD; that is checked in LRFD_Soil_Movement_Usable, since
            // UseLRFD may come later in the block.
            b_UseSoilMovement_One = true;
            b_UseSoilMovement_All = false;
        } else if (Is_Keyword("UseSoilMovement ALL")) {
            b_UseSoilMovement_One = false;
            b_UseSoilMovement_All = true;
        } else if (Is_Keyword("UseSoilMovement NO")) {
            b_UseSoilMovement_One = false;
            b_UseSoilMovement_All = false;
        } else if (Is_Keyword("NumberPileIncrements")) {
            if (!Read_Values({As_Int(NumberPileIncrements)})) return;
            Set_Pile_Increments = true;
            // The accepted range includes both ends: 40 and 500 pass, 39 gives error 55 and 501
            // gives error 56.
            if (NumberPileIncrements < 40) {
                Write_Error_Text({"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.", "",
                                  "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."},
                                 true, true);
                Stop_Input_Error(55);
                return;
            }
            if (NumberPileIncrements > 500) {
                Write_Error_Text({"**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.", "",
                                  "Solution: Limit the number of pile increments to 500 or less."},
                                 true, true);
                Stop_Input_Error(56);
                return;
            }
        } else if (Is_Keyword("IterationsLimit")) {
            if (!Read_Values({As_Int(IterationsLimit)})) return;
            Set_Iterations_Limit = true;
            // Both sides share error 81, and the message picks its ending by the side that was
            // missed. 30 and 1000 are accepted.
            if (IterationsLimit > 1000 || IterationsLimit < 30) {
                Input_Message_Line m;
                Message_Add(m, "Problem: Input value for iterations limit = ");
                Message_Add_Int(m, IterationsLimit);
                Message_Add(m, IterationsLimit > 1000 ? " and is more than 1,000 iteractions" : " and is less than 30 iteractions");
                Write_Error_Text({"***** Input Data Error No. 81 *****", "", Message_View(m),
                                  "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""},
                                 true, false);
                Stop_Input_Error(81);
                return;
            }
        } else if (Is_Keyword("MaxDeflectionLimit")) {
            if (!Read_Values({As_Real(MaxDeflectionLimit)})) return;
            Set_Max_Deflection = true;
            // Zero is refused as well as negative values. No upper limit is tested, so this check,
            // unlike that of the tolerance, does not depend on the units.
            if (MaxDeflectionLimit <= 0) {
                Write_Error_Text({"", "**** Input Data Error No. 75 ****", "",
                                  "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
                                  "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""},
                                 true, true);
                Stop_Input_Error(75);
                return;
            }
        } else if (Is_Keyword("ConvergenceTolerance")) {
            if (!Read_Values({As_Real(ConvergenceTolerance)})) return;
            Set_Tolerance = true;
            // Before this file's Units line the unit system is not known yet
            // (what stands is an earlier run's): the check waits for it.
            Tolerance_Check_Pending = !Set_Units;
            // With the units known the value is checked at once, and a failure ends the block
            // here. Otherwise the check after the loop does the same work.
            if (Set_Units && !check_convergence_tolerance()) return;
        } else if (Is_Keyword("PrintPYCurves YES")) {
            // The same choice is kept as an integer and as a logical, and both must change
            // together. read_py_output_depths goes by the integer.
            ib_PrintPYCurves = 1;
            b_PrintPYCurves = true;
        } else if (Is_Keyword("PrintPYCurves NO")) {
            ib_PrintPYCurves = 0;
            b_PrintPYCurves = false;
        } else if (Is_Keyword("ExtendPYCurvesMaximumDisp YES")) {
            ExtendPYCurvesMaximumDisp = 1;
        } else if (Is_Keyword("PrintSummaryOnly YES")) {
            b_PrintSummaryOnly = true;
            // b_PrintAllOutput is kept as the opposite of b_PrintSummaryOnly, so any change to one
            // has to set the other.
            b_PrintAllOutput = false;
        } else if (Is_Keyword("PrintSummaryOnly NO")) {
            b_PrintSummaryOnly = false;
            b_PrintAllOutput = true;
            // The NO line is followed by the print increment. It is taken here without a check;
            // Read_Input_File brings it into range after the last block, when the number of
            // increments is known.
            if (!Read_Values({As_Int(i_Print_Increment)})) return;
        } else if (Is_Keyword("ComputeInteraction YES")) {
            b_ComputeInteraction = true;
            FString<11> code;
            if (!Read_Values({As_Text(code)})) return;
            // The spelling decides the stored code. i_Interaction_Code changes only on a match,
            // and any other text stops the run instead of falling back on a default.
            if (code == "AASHTO") i_Interaction_Code = 1;
            else if (code == "ACI318") i_Interaction_Code = 2;
            else if (code == "Eurocode2") i_Interaction_Code = 3;
            else {
                stop_interaction_code();
                return;
            }
        } else if (Is_Keyword("ComputeInteraction NO")) {
            b_ComputeInteraction = false;
        } else {
            // No special case applied, so the line is looked up among the plain YES / NO options.
            // Only when that fails too is it noted as unknown.
            bool known = false;
            for (const Logical_Option& o : Logical_Options) {
                if (Is_Keyword(o.line)) {
                    *o.target = o.value;
                    known = true;
                    break;
                }
            }
            if (!known) note_unknown_option();
        }
    }
    // A tolerance read before the Units line is checked once the units stand.
    if (Tolerance_Check_Pending && Set_Units) {
        // Cleared first, so that Check_Required_Options does not check and report the same
        // tolerance again.
        Tolerance_Check_Pending = false;
        // The result can be dropped, as a failure has already set i_Error_Code, which the block
        // loop tests when this reader returns.
        check_convergence_tolerance();
    }
}

// Called at two points. Read_Soil_Movements asks before it reads any profile, and
// Check_Required_Options asks again at the end, which covers a file with no SOIL MOVEMENTS block
// and options set after that block.
bool LRFD_Soil_Movement_Usable() {
    if (!(b_UseLRFD && b_UseSoilMovement_All)) return true;
    Stop_Numbered_Input_Error(47, {"Problem:  The options UseLRFD YES and UseSoilMovement ALL cannot be used together: the LRFD load",
                                   "          combinations have no soil-movement profiles of their own."},
                              "Solution: Use UseSoilMovement ONE with one soil-movement profile for all LRFD combinations, or UseSoilMovement NO.");
    return false;
}

// The checks go from the general to the particular and stop at the first failure, so one run
// reports one missing item. Units come first because the tolerance check further down relies on
// them.
void Check_Required_Options() {
    struct Required {
        bool set;
        std::string_view name;
        std::string_view solution;
    };
    // Built afresh on each call, so the entries hold the flags as they stand after the last block.
    // The order here decides which missing option is reported first.
    const Required required[] = {
        {Set_Units, "Units", "Solution: Add the line Units USCS or Units SI to the OPTIONS block."},
        {Set_Pile_Increments, "NumberPileIncrements",
         "Solution: Add the line NumberPileIncrements and a line with a value from 40 to 500 to the OPTIONS block."},
        {Set_Iterations_Limit, "IterationsLimit",
         "Solution: Add the line IterationsLimit and a line with a value from 30 to 1000 to the OPTIONS block."},
        {Set_Max_Deflection, "MaxDeflectionLimit",
         "Solution: Add the line MaxDeflectionLimit and a line with a value greater than zero (100 inches or 2.54 meters is recommended)."},
        {Set_Tolerance, "ConvergenceTolerance",
         "Solution: Add the line ConvergenceTolerance and a line with its value (0.00001 inches or 2.54E-7 meters is recommended)."},
    };
    for (const Required& r : required) {
        if (r.set) continue;
        Input_Message_Line m;
        Message_Add(m, "Problem:  The input data file does not set the option ");
        Message_Add(m, r.name);
        Message_Add(m, " in its OPTIONS block.");
        Stop_Numbered_Input_Error(36, {Message_View(m)}, r.solution);
        return;
    }
    if (Tolerance_Check_Pending) {
        // The loop above has confirmed a Units line, so the tolerance is judged by this file's own
        // system.
        Tolerance_Check_Pending = false;
        check_convergence_tolerance();
        if (i_Error_Code > 0) return;
    }
    // An LRFD run needs both LRFD blocks of this file: without them it would
    // analyse whatever combination tables an earlier run left.
    if (b_UseLRFD && !(b_LRFD_Loads_Read && b_LRFD_Factors_Read)) {
        // If the loads were read, the factors must be what is missing; otherwise the message names
        // the loads block. With both absent only LRFD LOADS is named, while the solution asks for
        // both.
        Stop_Numbered_Input_Error(90, {b_LRFD_Loads_Read ? "Problem:  The option UseLRFD YES asks for LRFD load combinations, but the input data file holds no LRFD FACTORS AND CASES block."
                                                          : "Problem:  The option UseLRFD YES asks for LRFD load combinations, but the input data file holds no LRFD LOADS block."},
                                  "Solution: Enter the LRFD LOADS and LRFD FACTORS AND CASES blocks, or set UseLRFD NO and enter the load cases in the LOADING block.");
        return;
    }
    // The factored capacities of an LRFD run are read off the sections'
    // moment-curvature curves, which only a run that sets ComputeEIOnly builds.
    if (b_UseLRFD && i_Analysis_Type != i_Analysis_Type_EI_Only && i_Analysis_Type != i_Analysis_Type_Conventional) {
        Stop_Numbered_Input_Error(
            36, {"Problem:  The input data file does not set the option ComputeEIOnly in its OPTIONS block, which an LRFD run needs."},
            "Solution: Add the line ComputeEIOnly NO to the OPTIONS block (ComputeEIOnly YES computes the bending properties only).");
        return;
    }
    // The tables of the nonlinear sections are built only in a run that sets
    // ComputeEIOnly: without the line such a section would be solved with no
    // stiffness or elastically, with no hinge, and the run would still look
    // like an analysis. An elastic pile reads no tables and keeps its answer.
    if (i_Analysis_Type != i_Analysis_Type_EI_Only && i_Analysis_Type != i_Analysis_Type_Conventional) {
        // s is the lowest-numbered section that needs curves, so the message names one section
        // even when several do.
        if (const int s = first_section_needing_curves(); s > 0) {
            Input_Message_Line m;
            // This is the second line of the problem text: it continues the sentence begun in the
            // literal passed to Stop_Numbered_Input_Error below, so the two must be changed
            // together.
            Message_Add(m, "          nonlinear pile section needs: the bending stiffness of pile section ");
            Message_Add_Int(m, s);
            Message_Add(m, " comes from moment-curvature curves.");
            Stop_Numbered_Input_Error(
                36,
                {"Problem:  The input data file does not set the option ComputeEIOnly in its OPTIONS block, which a run with a",
                 Message_View(m)},
                "Solution: Add the line ComputeEIOnly NO to the OPTIONS block for an analysis of the pile (ComputeEIOnly YES "
                "computes the bending properties only).");
            return;
        }
    }
    // As the last check its result is not needed; a conflict shows in i_Error_Code, which
    // Read_Input_File tests next.
    LRFD_Soil_Movement_Usable();
}

}  // namespace zolva
