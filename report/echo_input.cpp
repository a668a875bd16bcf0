// Input echo driver: the report header with the run's files, the date and
// time, the echo sections in their fixed order and the cross-checks of the
// input that involve more than one block.

#include <ctime>
#include <string_view>

#include "common/errors.h"
#include "common/model/case_results.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "report/report.h"

namespace zolva {

namespace {

// ---- Platform: calendar date and time, path splitting -------------------------------

struct Calendar_Time {
    // All fields start at 0, and a month of 0 is kept as the mark of a clock that could not be
    // read; Write_Date_Time tests for it.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The clock is read once and split into fields from that one instant, so the date and the time
// cannot straddle midnight or the turn of a minute.
Calendar_Time Read_Calendar_Time() {
    Calendar_Time t;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own std::tm, where localtime would return a buffer shared by
    // the whole process.
    if (localtime_r(&now, &local) == nullptr) return t;  // month 0: no date line
    // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 becomes year
    // 2024, month 1.
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    return t;
}

// A path split into directory (with its leading and trailing separators),
// name and extension (with its dot). The pieces view the caller's text. On
// this system only '/' separates folders and a path has no drive: a
// backslash or a colon is a character of the name ("a\b.in" is one name).
struct Path_Parts {
    std::string_view directory, name, extension;
};

// For example "/runs/a.b/pile.in  " loses its trailing blanks and splits into "/runs/a.b/", "pile"
// and ".in". The pieces point into the text passed in, so that text must outlive them.
Path_Parts Split_Path(std::string_view path) {
    while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
    Path_Parts p;
    // The folder is cut off before the dot is sought, so a dot in a folder name ("a.b/pile") is
    // not taken for the start of an extension.
    const std::size_t slash = path.find_last_of('/');
    std::string_view file = path;
    if (slash != std::string_view::npos) {
        p.directory = path.substr(0, slash + 1);
        file = path.substr(slash + 1);
    }
    // The last dot counts: "pile.v2.in" gives "pile.v2" and ".in", and ".in" alone gives an empty
    // name. Name and extension joined give the file name back in each case, which Write_File_Name
    // and the narrow report rely on.
    const std::size_t dot = file.find_last_of('.');
    if (dot != std::string_view::npos) {
        p.name = file.substr(0, dot);
        p.extension = file.substr(dot);
    } else {
        p.name = file;
    }
    return p;
}

// The file's name followed directly by its extension, on the open line.
void Write_File_Name(Output_Stream& s, std::string_view path) {
    // The folder and trailing blanks are dropped by the split. No line end is written here; the
    // caller closes the line with Out_End.
    const Path_Parts p = Split_Path(path);
    Out_A(s, p.name);
    Out_A(s, p.extension);
}

// Decides which counts are checked, which sections are echoed and which cross-checks run. The
// three places must agree, since an EI-only run skips the soil and load tables in all of them.
bool Is_EI_Only() { return i_Analysis_Type == i_Analysis_Type_EI_Only; }

// ---- Report header --------------------------------------------------------------------

constexpr std::string_view Rule_80_Equals =
    "================================================================================";

// The message file's list of the files used: the path to them after
// path_label, then each file's name and extension after its label.
void write_message_file_list(std::string_view path_label, const Path_Parts& message,
                             const FString<256>* const (&files)[4], const std::string_view (&labels)[4]) {
    Output_Stream& m = Message_Stream;
    Out_A(m, path_label);
    // The one folder listed is that of the message file itself; the other files appear by name
    // alone, even where they lie in a different folder.
    Out_A(m, message.directory);
    Out_End(m);
    for (int k = 0; k < 4; ++k) {
        Out_End(m);
        Out_A(m, labels[k]);
        Write_File_Name(m, files[k]->view());
        Out_End(m);
    }
    Out_End(m);
    Out_End(m);
}

// Writes the file list twice, to the report and to the run-message file. The wide layout returns
// early; the narrow one, after it, puts each label on its own line and wraps the names.
void Write_Report_Header() {
    Output_Stream& r = Report_Stream;
    Output_Stream& m = Message_Stream;
    Out_Line(r, Rule_80_Equals);
    Out_End(r);
    // The start columns centre the title lines under the 80-character rule: 47 characters from
    // column 18 leave 17 columns free on the left and 16 on the right.
    Out_T(r, 18);
    Out_Line(r, "Analysis of Individual Piles and Drilled Shafts");
    Out_T(r, 17);
    Out_Line(r, "Subjected to Lateral Loading Using the p-y Method");
    Out_End(r);
    Out_Line(r, Rule_80_Equals);
    Out_End(r);

    // The order input, report, plot, message is shared with the label arrays below, which are
    // matched to it by index. A change of order here must be made in all four of them.
    const FString<256>* files[4] = {&Input_File_Name, &Report_File_Name, &Plot_File_Name, &Message_File_Name};
    // The two lists show different folders: the report names the folder of the input file, the
    // message file names its own.
    const Path_Parts input = Split_Path(Input_File_Name.view());
    const Path_Parts message = Split_Path(Message_File_Name.view());
    // An input named without its folder (a bare name, or a name too long to
    // stand beside a folder in its 256-character field) shows ".../", a
    // folder not named, never a blank line.
    const std::string_view input_folder = input.directory.empty() ? std::string_view(".../") : input.directory;

    if (!b_PrintNarrowReport) {
        static constexpr std::string_view Report_Labels[4] = {
            "Name of input data file:      ", "Name of output report file:   ",
            "Name of plot output file:     ", "Name of runtime message file: "};
        // Kept apart from the report's labels because the second one is a blank shorter here (29
        // characters against 30), so its file name starts one column further left.
        static constexpr std::string_view Message_Labels[4] = {
            "Name of input data file:      ", "Name of output report file:  ",
            "Name of plot output file:     ", "Name of runtime message file: "};
        Write_Section_Title("Files Used for Analysis");
        Out_Line(r, "Path to file locations:");
        Out_Line(r, input_folder);
        for (int k = 0; k < 4; ++k) {
            Out_End(r);
            Out_A(r, Report_Labels[k]);
            Write_File_Name(r, files[k]->view());
            Out_End(r);
        }
        Out_End(r);
        Out_End(r);

        Out_Line(m, "File Path and Names Used for Analysis:");
        Out_End(m);
        write_message_file_list("Path to file locations:       ", message, files, Message_Labels);
        return;
    }

    static constexpr std::string_view Report_Labels[4] = {
        "Name of the input data file:      ", "Name of the output report file:   ",
        "Name of the plot output file:     ", "Name of the runtime message file: "};
    static constexpr std::string_view Message_Labels[4] = {
        "Name of the input data file:      ", "Name of the output report file:  ",
        "Name of the plot output file:     ", "Name of the runtime message file: "};
    Write_Section_Title("Files Used for Analysis");
    Out_Line(m, "File Path and Names Used for Analysis:");
    Out_Line(r, "Path to file locations on this computer:");
    // A folder can be longer than a narrow page, so it is wrapped here, where the wide layout
    // writes it as a single line.
    Write_Wrapped_Text(input_folder);
    Out_End(r);
    for (int k = 0; k < 4; ++k) {
        Out_Line(r, Report_Labels[k]);
        const Path_Parts p = Split_Path(files[k]->view());
        // Name and extension together, as one text of at most 256 characters.
        char name[256];
        // Both pieces come from one 256-character name field, so they fit the buffer together; the
        // bound in the loop cuts the text rather than write past the end.
        std::size_t n = 0;
        for (std::string_view piece : {p.name, p.extension})
            for (char c : piece)
                if (n < sizeof name) name[n++] = c;
        Write_Wrapped_Text(std::string_view(name, n));
        // Blank lines stand between the entries, not after the last one.
        if (k < 3) Out_End(r);
    }
    Out_End(m);
    write_message_file_list("Path to file locations on this computer:       ", message, files, Message_Labels);
}

// ---- Date and time ----------------------------------------------------------------------

void Write_Date_Time() {
    static constexpr std::string_view Month_Names[12] = {
        "January", "February", "March", "April", "May", "June",
        "July", "August", "September", "October", "November", "December"};
    // The clock is read before the title is written, but the title is printed whether or not the
    // reading succeeded; a failed reading leaves the section with its title alone.
    const Calendar_Time t = Read_Calendar_Time();
    Write_Section_Title("Date and Time of Analysis");
    // Also keeps the index into Month_Names within 0 to 11.
    if (t.month < 1 || t.month > 12) return;
    Output_Stream& r = Report_Stream;
    Out_X(r, 15);
    Out_A(r, "Date:  ");
    Out_A(r, Month_Names[t.month - 1]);
    Out_A(r, " ");
    Out_I(r, t.day, 0);
    Out_A(r, ", ");
    Out_I(r, t.year, 4);
    // A fixed column keeps the time in place whatever the length of the month. The longest date,
    // such as "September 30, 2024", ends at column 40 (15 blanks, 7 for the label, 18 for the
    // date), well short of 51.
    Out_T(r, 51);
    Out_A(r, "Time:  ");
    Out_I(r, t.hour, 2);
    Out_A(r, ":");
    Out_I(r, t.minute, 2, 2);
    Out_A(r, ":");
    Out_I(r, t.second, 2, 2);
    Out_End(r);
    Out_End(r);
    Out_End(r);
}

// ---- Counts of the input tables -------------------------------------------------------

// Refuses a count that would make an echo section (or the analysis after
// it) read a table past its end, with input error 76. The text goes to the
// run-message file and to the report. Returns false when the count is refused.
bool Check_Table_Count(std::string_view what, int count, int lowest, int highest) {
    // Both limits are allowed values. A lowest of 0 accepts an empty table; a lowest of 1 is
    // passed where later code reads the first entry without a further test.
    if (count >= lowest && count <= highest) return true;
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Out_End(*s);
        Out_End(*s);
        Out_Line(*s, "**** Input Data Error No. 76 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  The number of ");
        Out_A(*s, what);
        Out_A(*s, " is ");
        Out_I(*s, count, 0);
        Out_A(*s, ".");
        Out_End(*s);
        Out_A(*s, "          The number must lie from ");
        Out_I(*s, lowest, 0);
        Out_A(*s, " to ");
        Out_I(*s, highest, 0);
        Out_A(*s, ".");
        Out_End(*s);
        Out_Line(*s, "Solution: Correct the number of entries in the input data.");
        Out_End(*s);
    }
    // Control comes back here after the error is raised, so the refusal must travel up by the
    // return value: Check_Echo_Counts hands it on and Echo_Input_Data returns before any table is
    // read.
    Stop_Input_Error(76);
    return false;
}

// The counts that the echo sections and the cross-checks index tables by.
bool Check_Echo_Counts() {
    // Checked ahead of the EI-only exit because the pile sections are echoed in both kinds of run.
    if (!Check_Table_Count("pile sections", i_Number_of_Sections, 0, Max_Sections)) return false;
    if (Is_EI_Only()) return true;
    // At least one layer is required: Run_Cross_Checks reads XLayerBottom at this count to find
    // the bottom of the profile.
    if (!Check_Table_Count("soil layers", i_Number_of_Layers, 1, Max_Soil_Layers)) return false;
    if (!b_UseLRFD) {
        if (!Check_Table_Count("pile-head load cases", i_Number_of_Load_Cases, 0, Max_Load_Cases)) return false;
    } else {
        // The number of groups must pass before the loop below uses it to index
        // LRFD_Load_Num_Dist_Points.
        if (!Check_Table_Count("LRFD load groups", i_Number_LRFD_Loads, 0, Max_LRFD)) return false;
        if (!Check_Table_Count("LRFD load combinations", i_Number_LRFD_Combinations, 0, Max_LRFD)) return false;
        for (int j = 1; j <= i_Number_LRFD_Loads; ++j)
            if (!Check_Table_Count("distributed-load points of an LRFD load group", LRFD_Load_Num_Dist_Points(j), 0,
                                   Max_Dist_Load_Points))
                return false;
    }
    // A distributed load common to the run keeps its point count at index 0; loads given case by
    // case use the indices from 1 up, checked next.
    if (b_UseDistributedLoading_One &&
        !Check_Table_Count("distributed-load points", Dist_Load_Num_Points(0), 0, Max_Dist_Load_Points))
        return false;
    if (b_UseDistributedLoading_All) {
        // In an LRFD run the number of load cases has not been checked above, so it is capped
        // here: a count of 150 makes the loop stop at 100.
        const int last = i_Number_of_Load_Cases < 100 ? i_Number_of_Load_Cases : 100;
        for (int j = 1; j <= last; ++j)
            if (!Check_Table_Count("distributed-load points of a load case", Dist_Load_Num_Points(j), 0,
                                   Max_Dist_Load_Points))
                return false;
    }
    // The count is tested when modifiers are in use and ignored otherwise. At least one row is
    // needed because Run_Cross_Checks reads XPYMod(1).
    if (b_UsePYModifiers && !Check_Table_Count("p-y modifier rows", i_Num_PY_Modifier_Rows, 1, 80)) return false;
    if (b_UseTipShear &&
        !Check_Table_Count("tip shear curve points", i_Num_Tip_Shear_Points, 0, Max_Curve_Table_Points))
        return false;
    if (b_UseTipMoment &&
        !Check_Table_Count("tip moment curve points", i_Num_Tip_Moment_Points, 0, Max_Curve_Table_Points))
        return false;
    if (b_UseSideResistanceMoment &&
        !Check_Table_Count("side resistance points", i_Num_Side_Resistance_Points, 0, Max_Curve_Table_Points))
        return false;
    // The test on ib_PrintPYCurves is the same as the one that calls Echo_PY_Output_Depths, so
    // that section does not run on an unchecked count.
    if (ib_PrintPYCurves == 1 &&
        !Check_Table_Count("depths for output of p-y curves", i_Num_PY_Output_Depths, 1, 100))
        return false;
    return true;
}

// ---- Cross-checks --------------------------------------------------------------------------

// One line of a cross-check's text: lead, the depth x in Fw.d (ESw.d when
// scientific; w of 0: F0.d, ES12.4E3 where that cannot hold x), tail.
void write_depth_line(Output_Stream& s, std::string_view lead, double x, bool scientific, int w,
                      std::string_view tail) {
    Out_A(s, lead);
    // The scientific form is chosen first; a width of 0 has its meaning of "as wide as needed" in
    // the fixed form alone. Four decimals are used throughout.
    if (scientific) Out_ES(s, x, w, 4);
    else if (w == 0) Out_F0_Or_ES(s, x, 4);
    else Out_F(s, x, w, 4);
    if (!tail.empty()) Out_A(s, tail);
    Out_End(s);
}

// Each check writes its text to the run-message file, then to the report,
// records its error and makes the driver return at once.
bool Run_Cross_Checks() {
    // Depths are measured downward from the top of the pile, so in the comparisons below a smaller
    // value lies higher.
    const double ground = rd_Ground_Surface_Depth;
    // Each section has a top and a bottom point. For US customary input Convert_Input_Units_USCS
    // sets twice the number of sections, so one section gives 2 and twenty give 40. A pile with no
    // sections passes Check_Echo_Counts, which allows 0, and is refused here.
    if (i_Num_Prop_Points < 2 || i_Num_Prop_Points > 40) {
        for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
            Out_End(*s);
            Out_End(*s);
            Out_Line(*s, "**** Input Data Error No. 17 ****");
            Out_End(*s);
            Out_A(*s, "The number of points to define the pile properties is 2 to 40, not the input value of ");
            Out_I(*s, i_Num_Prop_Points, 0);
            Out_End(*s);
            Out_End(*s);
            // A single point means a top without a tip, so this case gets a hint of its own.
            if (i_Num_Prop_Points == 1) {
                Out_Line(*s, "The number of input values for pile diameter = 1 ");
                Out_Line(*s, "Please add the properties for the tip of the pile.");
                Out_End(*s);
            }
        }
        Stop_Input_Error(17);
        return false;
    }
    // The pile properties matter to every run; the checks from here on need soil or loads, which
    // an EI-only run does not use.
    if (Is_EI_Only()) return true;

    // The layer count was checked against its table before the echo sections.
    const double bottom = XLayerBottom(i_Number_of_Layers);
    // A profile that ends exactly at the tip is accepted: a bottom of 600 with a length of 600
    // passes, 599 does not.
    if (bottom < PileLength) {
        for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
            Out_Line(*s, "**** Input Data Error No. 18 ****");
            Out_End(*s);
            write_depth_line(*s, "Problem: The depth at the bottom of the lowermost soil layer is ", bottom, true, 12, "");
            write_depth_line(*s, "         This depth is higher than the tip of the pile at ", PileLength, true, 12, ".");
            Out_Line(*s, "Solution: Increase the depth of the soil profile or shorten the pile length.");
            Out_End(*s);
        }
        Stop_Input_Error(18);
        return false;
    }
    const double first = ProfGammaDepth(1);
    // Catches a ground surface above the first profile point: ground 0 with a first point at 12
    // stops here. The opposite case falls through to the next check.
    if (ground < first) {
        for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
            Out_Line(*s, "**** Input Data Error No. 19 ****");
            Out_End(*s);
            Out_Line(*s, "The depth of the first point of the data for effective unit");
            write_depth_line(*s, "is located at ", first, false, 12, " below the top of the pile.");
            write_depth_line(*s, "The ground surface is located at ", ground, false, 12, ".");
            Out_Line(*s, "The first point for the effective unit weight should be located");
            Out_Line(*s, "at the same elevation as the ground surface.");
            Out_End(*s);
        }
        Stop_Input_Error(19);
        return false;
    }
    // After the check above, this can be true only when the first point lies above the ground
    // surface, as with 12 against 24. Exact comparison works because Read_Soil_Layers copies one
    // layer top into both values and the unit conversion multiplies both by the same factor.
    if (first != ground) {
        for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
            Out_Line(*s, "**** Input Data Error No. 20 ****");
            Out_End(*s);
            write_depth_line(*s, "Problem:  The first depth of the soil profile is located at ", first, false, 0, "");
            Out_Line(*s, "          below the top of the pile.");
            write_depth_line(*s, "          The ground surface is elevation is located at ", ground, false, 0, ".");
            Out_Line(*s, "Solution: Correct the input data so that the first depth of the soil profile ");
            Out_Line(*s, "          data is be located at the same elevation as the ground surface.");
            Out_End(*s);
        }
        Stop_Input_Error(20);
        return false;
    }
    // XPYMod(1) is looked at only when modifiers are in use. A first row at the ground surface or
    // below it passes; one above it is refused.
    if (b_UsePYModifiers && XPYMod(1) < ground) {
        for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
            Out_Line(*s, "**** Input Data Error No. 21 ****");
            Out_End(*s);
            Out_Line(*s, "Problem:  The depth for the first data for p-multipliers is ");
            write_depth_line(*s, "          located at ", XPYMod(1), true, 12, " below the top of the pile.");
            write_depth_line(*s, "          The ground surface is located at ", ground, true, 12, ".");
            Out_Line(*s, "Solution: Correct the input data so that the first depth for ");
            Out_Line(*s, "          the p-multiplier data is the same as the elevation as the ");
            Out_Line(*s, "          ground surface.");
            Out_End(*s);
        }
        Stop_Input_Error(21);
        return false;
    }
    if (b_CyclicLoading && rd_Number_of_Cycles < 2.0) {
        for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
            Out_Line(*s, "**** Input Data Error No. 22 ****");
            Out_End(*s);
            Out_Line(*s, "Loading was specified as cyclic, but the number of cycles of ");
            Out_A(*s, "loading was specified as ");
            // The cast drops the fraction, so 1.9 cycles, refused by the comparison above, is
            // printed as 1.
            Out_I(*s, (long long)rd_Number_of_Cycles, 12);
            Out_A(*s, " (must range from 2 to 5000).");
            Out_End(*s);
            Out_End(*s);
        }
        Stop_Input_Error(22);
        return false;
    }
    return true;
}

}  // namespace

// Resets the results of an earlier run. The summaries are cleared whole, while the large tables by
// node and by section are cleared just for the columns recorded as written.
void Clear_Case_Results() {
    b_Case_Converged.fill(false);
    Case_Head_Deflection.fill(0.0);
    Case_Head_Rotation.fill(0.0);
    Case_Head_Moment.fill(0.0);
    Case_Head_Shear.fill(0.0);
    Vtop_Summary_by_Case.fill(0.0);
    Ytop_Summary_by_Case.fill(0.0);
    Rotation_Summary_by_Case.fill(0.0);
    Max_Moment_Summary_by_Case.fill(0.0);
    Max_Shear_Summary_by_Case.fill(0.0);
    Depth_Max_Moment_by_Case.fill(0.0);
    Depth_Max_Shear_by_Case.fill(0.0);
    Max_Abs_Y_Node.fill(0.0);
    // Relies on Case_Columns_Written being at least the highest column filled; a column beyond it
    // would keep its old values. The cap holds the loop to 100 columns.
    const int columns = Case_Columns_Written < 100 ? Case_Columns_Written : 100;
    for (int n = 1; n <= columns; ++n) {
        // Sections and nodes are numbered from 1, hence the inclusive limits of 20 and 505.
        for (int s = 1; s <= 20; ++s) {
            Max_Moment_Section_Case(s, n) = 0.0;
            Max_Shear_Section_Case(s, n) = 0.0;
            i_Max_Moment_Node_Section_Case(s, n) = 0;
            i_Max_Shear_Node_Section_Case(s, n) = 0;
        }
        for (int i = 1; i <= 505; ++i) {
            Deflection_Node_Case(i, n) = 0.0;
            Moment_Node_Case(i, n) = 0.0;
            Shear_Node_Case(i, n) = 0.0;
            Soil_Reaction_Node_Case(i, n) = 0.0;
            EI_Node_Case(i, n) = 0.0;
        }
    }
    // Must follow the loop, which takes its limit from this count. A second call with nothing
    // written in between then skips the tables.
    Case_Columns_Written = 0;
}

// Echoes first and cross-checks last. The header, title and options precede even the count checks,
// so a refused run still leaves a report that says which run it was. Both early returns skip the
// "completed" line in the run-message file.
void Echo_Input_Data() {
    Out_Line(Message_Stream, "Output of input data begun");
    Out_End(Message_Stream);
    // Shared state set as a side effect of the echo, before any check can end it.
    rd_Pi = 3.141592653589793;

    Write_Report_Header();
    Write_Date_Time();
    Echo_Problem_Title();
    Echo_Program_Options();

    // Counts that index fixed tables are checked before any section reads them.
    if (!Check_Echo_Counts()) return;

    Echo_Pile_Sections();

    // The conditions here mirror those in Check_Echo_Counts. A new section that indexes a table by
    // an input count needs its count checked there under the same condition.
    if (!Is_EI_Only()) {
        if (b_ComputeKmatrix) Echo_Stiffness_Control();
        if (b_ComputePushover) Echo_Pushover_Control();
        if (b_ComputePileBuckling) Echo_Buckling_Control();
        Echo_Slope_Batter();
        Echo_Soil_Layers();
        if (b_UsePYModifiers) Echo_PY_Modifiers();
        if (b_UseSoilMovement_One || b_UseSoilMovement_All) Echo_Soil_Movements();
        if (b_CyclicLoading) Echo_Cyclic_Loading();
        else Echo_Static_Loading();
        if (b_UseDistributedLoading_One || b_UseDistributedLoading_All) Echo_Distributed_Loads();
        // The same choice decides which load counts were checked: LRFD groups and combinations, or
        // pile-head load cases. Swapping the branches would echo a table whose count was not
        // tested.
        if (b_UseLRFD) Echo_LRFD_Loadings();
        else Echo_Pile_Head_Loading();
        if (b_UseTipShear) Echo_Tip_Shear_Curve();
        if (b_UseTipMoment) Echo_Tip_Moment_Curve();
        if (b_UseSideResistanceMoment) Echo_Side_Resistance();
        if (ib_PrintPYCurves == 1) Echo_PY_Output_Depths();
    }

    // Runs after the sections so that the report already shows the values a failed check complains
    // about.
    if (!Run_Cross_Checks()) return;

    Out_Line(Message_Stream, "Output of input data completed");
    Out_End(Message_Stream);
}

}  // namespace zolva
