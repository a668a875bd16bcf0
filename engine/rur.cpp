// RUR: the one exported entry. One call runs one complete analysis, from the
// file-name list NAMES.DAT to the status code, and always leaves through the
// common closing sequence (but for a wrong interface version).
#include "zolva.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "common/errors.h"
#include "common/model/case_results.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/output.h"
#include "common/pile_properties.h"
#include "common/report_helpers.h"
#include "engine/buckling.h"
#include "engine/kmatrix.h"
#include "engine/load_cases.h"
#include "engine/pushover.h"
#include "engine/run_files.h"
#include "engine/run_start_state.h"
#include "input/input_reader.h"
#include "input/line_reader.h"
#include "report/report.h"
#include "section/section_driver.h"
#include "section/thrust_list.h"
#include "soil/soil.h"

namespace zolva {

namespace {

// Values kept within one call of RUR.
struct Run_Control_Record {
    int n_analysed = 0;            // load cases analysed
    int n_converged = 0;           // load cases converged
    double section_end_time = 0;   // wall-clock seconds when the section computations ended
    int saved_print_py = 0;        // ib_PrintPYCurves as read, kept while the solves run in compute mode
    bool later_analysis_run = false;  // a stiffness, pushover or buckling analysis ran after the load cases
};
Run_Control_Record Run_Control;

// The four files of a run; only RUR opens and closes them.
std::FILE* report_file = nullptr;
std::FILE* plot_file = nullptr;
std::FILE* message_file = nullptr;

// Buffers of the three output files: 64 KiB, so that a long run (megabytes
// of text) writes in few system calls, while a short one touches only the
// few pages it fills (the buffers are zero-initialised data, mapped on first
// write); fixed, so that nothing is allocated for them.
constexpr std::size_t Output_File_Buffer_Size = 1 << 16;
char report_buffer[Output_File_Buffer_Size];
char plot_buffer[Output_File_Buffer_Size];
char message_buffer[Output_File_Buffer_Size];

double wall_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Reads one line of NAMES.DAT as a 256-character field. Returns 0 on
// success, 1 at the end of the list (the name stays blank), 2 on a read
// error, 3 when the line holds more name than the field (a character other
// than a blank after column 256) or a NUL character: the name that would be
// opened is then not the name written, and writing to it could overwrite
// some other file. Reading stops at the first such character, so a line
// that never ends is not read on.
int read_name_line(std::FILE* f, FString<256>& name) {
    constexpr int Field = 256;
    char field[Field];
    int kept = 0;
    bool any = false;
    int c;
    name.clear();
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
        any = true;
        if (c == 0) return 3;
        if (kept < Field) field[kept++] = char(c);
        else if (c != ' ' && c != '\r') return 3;
    }
    if (c == EOF && std::ferror(f)) return 2;
    if (c == EOF && !any) return 1;
    while (kept > 0 && field[kept - 1] == '\r') --kept;  // a line ended by CR LF
    name.set(std::string_view(field, std::size_t(kept)));
    return 0;
}

void write_runtime_error_block(int n, std::string_view text) {
    char heading[64];
    std::snprintf(heading, sizeof heading, "**** Runtime Error No. %d ****", n);
    Write_Error_Text({"", "", heading, "", text}, false, true);
}

// The fixed tables and code constants, filled at the start of every call.
void fill_fixed_tables() {
    static const char* const soil_codes[20] = {
        "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand    ", "API Sand",
        "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont", "MassRock", "KS Loess",
        "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
    for (int i = 1; i <= 20; ++i) Soil_Type_Name(i) = soil_codes[i - 1];
    i_USCS = 1;
    i_SI = 2;
    i_Analysis_Type_EI_Only = 2;
    i_Analysis_Type_Conventional = 3;
    i_EI_Relax_Hold = 3;
    i_Concrete_Law_1 = 1; i_Concrete_Law_2 = 2; i_Concrete_Law_3 = 3; i_Concrete_Law_4 = 4;
    i_Concrete_Law_5 = 5; i_Concrete_Law_6 = 6; i_Concrete_Law_7 = 7;
    i_Material_Steel = 1; i_Material_Concrete = 2; i_Material_3 = 3;
    i_Steel_Law_Structural = 1; i_Steel_Law_Rebar = 2; i_Steel_Law_3 = 3; i_Steel_Law_PCI_250 = 4;
    i_Steel_Law_PCI_270 = 5; i_Steel_Law_PCI_300 = 6; i_Steel_Law_Smooth_145 = 7;
    i_Steel_Law_Smooth_160 = 8; i_Steel_Law_Deformed_Bar = 9; i_Steel_Law_CFCC = 10;
    Model_Square_Pile = 1; Model_Square_Pile_With_Core = 2; Model_Round_Pile = 3;
    Model_Shaft_With_HPile_Insert = 4; Model_Shaft_With_Pipe_Insert = 5; Model_Shaft_With_Casing = 6;
    Model_Shaft_With_Casing_And_Core = 7; Model_Shaft_With_Casing_And_HPile = 8;
    Model_Steel_Pipe_Pile = 9; Model_Noncircular_Pile = 10; Model_Composite_Pile = 11;
    Model_Rectangular_Confined = 12; Model_Shaft_Confined = 13;
    Model_Shaft_With_Casing_And_H_Strong_Core = 14; Model_Shaft_With_Casing_And_H_Weak_Core = 15;
    Model_Steel_H_Strong = 16; Model_Steel_H_Weak = 17;
}

// The run state every call starts from: the load-time values of every table
// a run can read (Reset_Run_State), no error, no warning.
void reset_run_state() {
    Reset_Run_State();
    i_Error_Code = 0;
    Clear_Warnings();  // the printed-text flags too, so every run prints its own warning texts
    XLayerTopEq(1) = 0.0;
    for (int L = 2; L <= Max_Soil_Layers; ++L) XLayerTopEq(L) = -10000.0;
}

// Tops of the layers: layer 1 at the ground surface, every later layer at
// the bottom of the layer above.
void set_layer_tops() {
    if (i_Number_of_Layers < 1 || i_Number_of_Layers > Max_Soil_Layers) return;
    for (int k = 1; k <= i_Number_of_Layers - 1; ++k) XLayerTop(k + 1) = XLayerBottom(k);
    XLayerTop(1) = rd_Ground_Surface_Depth;
}

void write_plot_line2() {
    Out_I(Plot_Stream, i_Number_of_Sections, 5);
    Write_Plot_Label("Line 2 : Total number of sections");
}

void write_section_heading(int n) {
    Out_A(Report_Stream, "Pile Section No. ");
    Out_I(Report_Stream, n, 0);
    Out_A(Report_Stream, ":");
    Out_End(Report_Stream);
    Out_Line(Report_Stream, "-------------------");
}

// A run-message line of a text and a number, with a blank line after it when asked.
void message_with_number(std::string_view text, int n, bool blank_after = false) {
    Out_A(Message_Stream, text);
    Out_I(Message_Stream, n, 0);
    Out_End(Message_Stream);
    if (blank_after) Out_End(Message_Stream);
}

// The opening lines of the section computations in the report: how the
// thrusts were found and how many sections follow, each with a blank line after.
void write_section_computations_heading(std::string_view thrust_source, int n_sections) {
    Write_Section_Title("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    Out_Line(Report_Stream, thrust_source);
    Out_End(Report_Stream);
    Out_A(Report_Stream, "Number of Pile Sections Analyzed = ");
    Out_I(Report_Stream, n_sections, 0);
    Out_End(Report_Stream);
    Out_End(Report_Stream);
}

// Bending properties only: the tables of every section for every thrust.
void run_bending_properties_only() {
    write_plot_line2();
    FArray<double, 1, Max_Thrusts> saved_thrusts = MEI_Thrust_List;
    int saved_count = i_Num_MEI_Thrusts;
    int n_sections = i_Number_of_Sections;
    for (int n = 1; n <= n_sections; ++n) {
        i_Cur_Section = n;
        message_with_number("Start computing nonlinear bending stiffness of EI only section ", n);
        if (n == 1) write_section_computations_heading("Axial thrust force values were determined from input values", n_sections);
        write_section_heading(n);
        if (i_Axial_Thrust_Input_Mode <= 1) Replace_Thrust_List(saved_thrusts, saved_count);
        Compute_Section_Bending_Stiffness();
        if (i_Error_Code > 0) return;
        message_with_number("Completed computing nonlinear bending stiffness of EI only section ", n, true);
    }
}

// Places the nodes along the pile: h = L / n, the last node exactly at L.
bool place_nodes() {
    int n = NumberPileIncrements;
    if (n < 1 || n > Max_Nodes - 1 || !(PileLength > 0.0)) {
        Write_Error_Text({"", "**** Runtime Error No. 62 ****", "",
                          "Problem:  The pile has no length or its number of increments is outside 40 to 500.",
                          "Solution: Check the SECTIONS block and the option NumberPileIncrements."},
                         true, true);
        Stop_Runtime_Error(62);
        return false;
    }
    Num_Nodes = n + 1;
    rd_Increment_Length = PileLength / n;
    for (int i = 1; i <= n + 1; ++i) X_Node(i) = (i - 1) * rd_Increment_Length;
    if (X_Node(n + 1) != PileLength) X_Node(n + 1) = PileLength;
    return true;
}

// The conventional run up to the load cases. Returns false when the run ends.
bool prepare_conventional_run(bool& print_py_saved) {
    set_layer_tops();
    write_plot_line2();
    if (!place_nodes()) return false;
    if (i_Analysis_Type == i_Analysis_Type_Conventional) {
        int nn = Num_Nodes;
        Assign_Nodes_To_Sections(nn);
        if (i_Number_of_Sections >= 1) {
            write_section_computations_heading(
                b_ComputeInteraction ? "Axial thrust force values were determined from input values"
                : b_UseLRFD          ? "Axial thrust force values were determined from LRFD load combinations"
                                     : "Axial thrust force values were determined from pile-head loading conditions",
                i_Number_of_Sections);
        }
        for (int n = 1; n <= i_Number_of_Sections; ++n) {
            i_Cur_Section = n;
            write_section_heading(n);
            message_with_number("Starting computation of nonlinear bending stiffness for section ", n, true);
            Compute_Section_Bending_Stiffness();
            if (i_Error_Code > 0) return false;
            message_with_number("Completed computation of nonlinear bending stiffness for section ", n, true);
        }
        Run_Control.section_end_time = wall_seconds();
    }
    print_py_saved = ib_PrintPYCurves != 0;
    Run_Control.saved_print_py = ib_PrintPYCurves;
    ib_PrintPYCurves = 0;
    if (b_UseLRFD) {
        int n = i_Number_LRFD_Combinations;
        if (n < 0) n = 0;
        if (n > Max_LRFD) n = Max_LRFD;
        i_Num_Cases_To_Run = n;
        i_Number_of_Load_Cases = n;
        for (int j = 1; j <= n; ++j) b_Analyze_Load_Case(j) = true;
    } else {
        i_Num_Cases_To_Run = i_Number_of_Load_Cases;
    }
    Compute_Layering_Correction();
    if (i_Error_Code > 0) return false;
    if (print_py_saved) {
        ib_PrintPYCurves = Run_Control.saved_print_py;
        Compute_PY_Curves_At_Output_Depths(ExtendPYCurvesMaximumDisp);
        if (i_Error_Code > 0) return false;
        ib_PrintPYCurves = 0;
    } else {
        Out_A(Plot_Stream, "    0");
        Write_Plot_Label("Line 6 : number of output p-y curves");
    }
    return true;
}

// The analyses after the last load case; no test of the error code between them.
void run_after_load_cases() {
    Write_Pile_Response_Summary();
    Out_Line(Message_Stream, "Completed Analysis of All Pile Loading Cases");
    if (Run_Control.saved_print_py == 1) {
        if (ExtendPYCurvesMaximumDisp == 1) {
            ib_PrintPYCurves = 1;
            Compute_PY_Curves_At_Output_Depths(2);
        }
        ib_PrintPYCurves = 0;
    } else {
        ib_PrintPYCurves = Run_Control.saved_print_py;
    }
    if (b_ComputeKmatrix || b_ComputePushover || b_ComputePileBuckling) Run_Control.later_analysis_run = true;
    if (b_ComputeKmatrix) {
        double v1 = Load_Head_Value1(1), v2 = Load_Head_Value2(1), p = Load_Axial_Force(1);
        int bc = i_Load_BC_Type(1);
        KMatrix_Saved_Case1[0] = v1; KMatrix_Saved_Case1[1] = v2;
        KMatrix_Saved_Case1[2] = p; KMatrix_Saved_Case1[3] = bc;
        Out_End(Message_Stream);
        Out_Line(Message_Stream, "Computing pile-head stiffness matrix components");
        Out_End(Message_Stream);
        b_KMatrix_Run = true;
        Compute_PileHead_Stiffness_Cases();
        Compute_PileHead_Stiffness_Matrix();
        b_KMatrix_Run = false;
        Load_Head_Value1(1) = v1; Load_Head_Value2(1) = v2; Load_Axial_Force(1) = p; i_Load_BC_Type(1) = bc;
        KMatrix_Saved_Case1[0] = v1; KMatrix_Saved_Case1[1] = v2;
        KMatrix_Saved_Case1[2] = p; KMatrix_Saved_Case1[3] = bc;
    }
    if (b_ComputePushover) {
        Compute_Pushover_Analysis();
    } else {
        Out_I(Plot_Stream, 0, 5); Out_I(Plot_Stream, 0, 5); Out_I(Plot_Stream, 0, 5);
        Write_Plot_Label("Line 16: Number pushover steps computed, pushover BC type");
    }
    if (b_ComputePileBuckling) {
        Compute_Pile_Buckling_Analysis();
    } else {
        Out_I(Plot_Stream, 0, 5); Out_E(Plot_Stream, 0.0, 15, 7); Out_E(Plot_Stream, 0.0, 15, 7);
        Write_Plot_Label("Line 18: Number of buckling points computed, Vtop, Mtop");
    }
}

void write_seconds(std::string_view label, double seconds) {
    char buf[80];
    int n = Format_F(buf, seconds, 15, 3, '.');
    std::string_view text(buf, std::size_t(n));
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    Out_A(Message_Stream, label);
    Out_A(Message_Stream, text);
    Out_A(Message_Stream, " seconds");
    Out_End(Message_Stream);
}

void write_to_message_then_report(std::string_view text) {
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Out_End(*s);
        Out_A(*s, text);
        Out_End(*s);
        Out_End(*s);
    }
}

// The three output files with their streams, in the order they are checked.
struct Output_File {
    Output_Stream* stream;
    std::FILE** file;
    const char* role;
    const FString<256>* name;
};
const Output_File output_files[3] = {
    {&Report_Stream, &report_file, "output report file", &Report_File_Name},
    {&Plot_Stream, &plot_file, "plot output file", &Plot_File_Name},
    {&Message_Stream, &message_file, "runtime message file", &Message_File_Name},
};

// Runtime error 94: an output file could not be written. The text goes to the
// report and the run-message file where they still write, and to the standard
// error stream; what was written stays in the files.
void stop_output_failure(const Output_File& f) {
    char problem[400];
    std::string_view name = f.name->trimmed();
    std::snprintf(problem, sizeof problem, "Problem:  The %s cannot be written, flushed or closed: %.*s", f.role,
                  int(name.size()), name.data());
    const char* solution =
        "Solution: Free space on its disk or name a file that can be written in NAMES.DAT, and run the analysis again.";
    for (Output_Stream* s : {&Report_Stream, &Message_Stream})
        if (s->file && s->file != stderr && !s->failed) {
            if (s->open) Out_End(*s);
            Write_Error_Text({"", "**** Runtime Error No. 94 ****", "", problem, solution, ""}, s == &Report_Stream,
                             s == &Message_Stream);
        }
    std::fprintf(stderr, "**** Runtime Error No. 94 ****\n\n%s\n%s\n", problem, solution);
    Stop_Runtime_Error(94);
}

// Runtime error 95: a value that is not a finite number was to be written to
// the report or the plot file. Both were held from that value on, so the
// error follows the last line written before it; it names the report line
// (with the text before the value) or the plot record (with its label).
void stop_non_finite_output() {
    const Non_Finite_Place& p = Non_Finite_Output;
    const bool plot = p.stream == &Plot_Stream;
    Out_Release(Report_Stream);
    Out_Release(Plot_Stream);
    Input_Message_Line problem, place;
    Message_Add(problem, "Problem:  A result that is not a finite number was to be written to ");
    Message_Add(problem, plot ? "record " : "line ");
    Message_Add_Int(problem, p.line);
    Message_Add(problem, ", column ");
    Message_Add_Int(problem, p.column);
    Message_Add(problem, plot ? ", of the plot file," : ", of the report,");
    const std::string_view text(p.text, std::size_t(p.length));
    if (plot) {
        Message_Add(place, "          the record \"");
        Message_Add(place, text);
        Message_Add(place, "\".");
    } else if (text.empty()) {
        Message_Add(place, "          in the first field of the line.");
    } else {
        Message_Add(place, "          after the text \"");
        Message_Add(place, text);
        Message_Add(place, "\".");
    }
    Write_Error_Text({"", "**** Runtime Error No. 95 ****", "", Message_View(problem), Message_View(place),
                      "          The report and the plot file end before that value.",
                      "Solution: Check the input values that enter this result for magnitudes far outside the usual "
                      "range (such as 1e308 or 1e-320), and run the analysis again.",
                      ""},
                     true, true);
    Stop_Runtime_Error(95);
}

// Flushes the three outputs; the first whose writes failed ends the run.
void check_outputs_written() {
    for (const Output_File& f : output_files)
        if (*f.file && !Out_Flush(*f.stream)) {
            stop_output_failure(f);
            return;
        }
}

// The closing sequence of every run. Returns the status of the run.
int close_run(double start_time) {
    if (Non_Finite_Output.stream) stop_non_finite_output();
    check_outputs_written();
    Write_Error_End_Line();
    // Warnings.
    int warning_status = Warning_Status();
    if (warning_status != 0) {
        Out_End(Message_Stream);
        Out_End(Message_Stream);
        Out_A(Message_Stream,
              "The analysis ended with one or more warning messages. See the output report file for more details.");
        Out_End(Message_Stream);
        Out_End(Message_Stream);
        Out_End(Message_Stream);
        Write_Warning_Summary();
    }
    // Status line.
    int status = warning_status;
    if (i_Error_Code == 0) {
        const char* text;
        // A conventional run that analysed no load case (none read, none
        // asked for) has no result of its own, unless a stiffness, pushover
        // or buckling analysis ran after the load-case loop: the run then
        // ends with that analysis's outcome (an error of it stands in the
        // error code). A run that asked for no analysis must not look like
        // a normal end.
        const bool nothing_analysed =
            Run_Control.n_analysed == 0 && i_Analysis_Type == i_Analysis_Type_Conventional;
        if (Run_Control.n_analysed == 0 && Run_Control.later_analysis_run) {
            text = "The analysis ended normally. ";
        } else if (Run_Control.n_converged == i_Num_Cases_To_Run && !nothing_analysed) {
            text = "The analysis ended normally. ";
        } else if (Run_Control.n_analysed == 0) {
            text = "No analysis was performed. ";
            status = -502;
        } else if (Run_Control.n_converged == Run_Control.n_analysed) {
            text = "The analysis ended normally. ";
        } else {
            text = "The analysis ended with one or more load cases with no solution. ";
            status = -500;
        }
        write_to_message_then_report(text);
    }
    // Run times (always with a decimal point).
    write_seconds("Runtime in moment-curvature computations = ", Run_Control.section_end_time - start_time);
    write_seconds("Total runtime for analysis               = ", wall_seconds() - start_time);
    // Close the four files; a last flush or close of an output that fails
    // still ends the run with runtime error 94.
    Out_Detach(Report_Stream);
    Out_Detach(Plot_Stream);
    Out_Detach(Message_Stream);
    if (Input_File) std::fclose(Input_File);
    Input_File = nullptr;
    for (const Output_File& f : output_files) {
        bool written = !f.stream->failed;
        if (*f.file && std::fclose(*f.file) != 0) written = false;
        if (*f.file && !written && i_Error_Code != 294) stop_output_failure(f);
        *f.file = nullptr;
    }
    return i_Error_Code > 0 ? i_Error_Code : status;
}

// Reads NAMES.DAT and notes which file it is, so that no output can be the
// list itself. Returns false (with the error code set) when the run ends.
bool read_file_names(Named_Files& named) {
    // Only a regular file is read: a FIFO would wait for a writer, a device
    // such as /dev/zero never ends.
    const int fd = Open_Names_List();
    std::FILE* f = fd >= 0 ? fdopen(fd, "r") : nullptr;
    if (!f) {
        if (fd >= 0) close(fd);
        write_runtime_error_block(2, "Contents of file NAMES.DAT is corrupted.");
        Stop_Runtime_Error(2);
        return false;
    }
    struct stat st;
    if (fstat(fileno(f), &st) == 0) {
        named.names_list_known = true;
        named.names_list_device = st.st_dev;
        named.names_list_inode = st.st_ino;
    }
    FString<256>* names[4] = {&Input_File_Name, &Report_File_Name, &Plot_File_Name, &Message_File_Name};
    static const char* const read_errors[4] = {
        "The name of the input data file is corrupted.", "The name of the output report file is corrupted.",
        "The name of the plot output file is corrupted.", "Name of runtime message file is corrupted"};
    for (int k = 0; k < 4; ++k) names[k]->clear();  // a missing line never leaves an earlier run's name in force
    for (int k = 0; k < 4; ++k) {
        int r = read_name_line(f, *names[k]);
        if (r >= 2) {
            std::fclose(f);
            write_runtime_error_block(3 + k, read_errors[k]);
            Stop_Runtime_Error(3 + k);
            return false;
        }
        if (r == 1) break;  // fewer than four lines: the rest stay blank
    }
    std::fclose(f);
    static const char* const blank_errors[4] = {
        "Input data filename information corrupted. No analysis was performed.",
        "Output filename information is corrupted. No analysis was performed.",
        "Plot output filename information is corrupted. No analysis was performed.",
        "Run message filename information is corrupted. No analysis performed."};
    for (int k = 0; k < 4; ++k) {
        if (names[k]->is_blank()) {
            std::fprintf(stderr, "**** Runtime Error No. 17 ****\n\n%s\n", blank_errors[k]);
            Stop_Runtime_Error(17);
            return false;
        }
    }
    return true;
}

// Refuses a NAMES.DAT in which two names are one file: emptying the second
// would destroy the first (the user's input or another output), and so would
// an output that is NAMES.DAT itself, the engine's library file or any other
// file mapped into the process (its pages would vanish under the caller). No
// output has been emptied and the outputs the run created are removed again,
// so the text goes to the standard error stream.
void refuse_file_name_clash(int a, int b) {
    static const char* const roles[4] = {"input data file", "output report file", "plot output file",
                                         "runtime message file"};
    char problem[200];
    const char* solution =
        "Solution: Give the input data file, the report, the plot file and the run-message file four "
        "different names. No file was written.";
    if (a == Names_List_File) {
        std::snprintf(problem, sizeof problem, "Problem:  NAMES.DAT names itself as the %s.", roles[b - 1]);
        solution = "Solution: Name an output other than NAMES.DAT. No file was written.";
    } else if (a == Engine_Library_File) {
        std::snprintf(problem, sizeof problem, "Problem:  NAMES.DAT names the library file of the engine as the %s.",
                      roles[b - 1]);
        solution = "Solution: Name an output other than the library file of the engine. No file was written.";
    } else if (a == Mapped_File) {
        std::snprintf(problem, sizeof problem,
                      "Problem:  NAMES.DAT names a file that the calling program has mapped into memory (such as a "
                      "loaded library) as the %s.",
                      roles[b - 1]);
        solution = "Solution: Name an output other than a file the calling program uses. No file was written.";
    } else {
        std::snprintf(problem, sizeof problem, "Problem:  NAMES.DAT names the same file as the %s and the %s.",
                      roles[a - 1], roles[b - 1]);
    }
    Write_Error_Text({"", "**** Runtime Error No. 93 ****", "", problem, solution, ""}, false, true);
    Stop_Runtime_Error(93);
}

// Runtime error 61: an output cannot be created. The text goes to the
// run-message file when it is open, and to the standard error stream (once:
// while the run-message file is not open its text goes there already).
void stop_output_not_created() {
    write_runtime_error_block(61, "An output file (report, plot file or run-message file) cannot be created.");
    if (message_file) std::fprintf(stderr, "**** Runtime Error No. 61 ****\n\nAn output file cannot be created.\n");
    Stop_Runtime_Error(61);
}

// Opens the four files: all of them first, the outputs without emptying
// them, so that a NAMES.DAT naming one file twice, or an output that cannot
// be created, is refused before any file is changed. Returns false (with the
// error code set) when the run ends.
bool open_run_files(Named_Files& named, char mark) {
    Open_Named_Files(named);
    int a = 0, b = 0;
    if (Find_File_Name_Clash(named, a, b)) {
        Withdraw_Named_Files(named);
        refuse_file_name_clash(a, b);
        return false;
    }
    // When an output cannot be created the run ends with runtime error 61,
    // and no file that was there before is changed: the error is written
    // only to the outputs this run has just created.
    bool all_outputs_open = true;
    for (int fd : named.output)
        if (fd < 0) all_outputs_open = false;
    static const char* const modes[3] = {"w+", "w", "w"};  // fdopen does not empty the file
    char* const buffers[3] = {report_buffer, plot_buffer, message_buffer};
    for (int k = 0; k < 3; ++k) {
        const int fd = named.output[k];
        if (fd < 0) continue;
        if (!all_outputs_open && !named.created[k]) {
            close(fd);
            continue;
        }
        std::FILE* f = Empty_Output(fd) ? fdopen(fd, modes[k]) : nullptr;
        if (!f) {
            close(fd);
            continue;
        }
        std::setvbuf(f, buffers[k], _IOFBF, Output_File_Buffer_Size);
        *output_files[k].file = f;
        Out_Attach(*output_files[k].stream, f, k == 1 ? '.' : mark);
    }
    if (!all_outputs_open || !message_file || !report_file || !plot_file) {
        if (named.input >= 0) close(named.input);
        stop_output_not_created();
        return false;
    }
    // The input is open only when it is a regular file (not missing, not a
    // folder, FIFO or device).
    Input_File = named.input >= 0 ? fdopen(named.input, "r") : nullptr;
    if (!Input_File) {
        if (named.input >= 0) close(named.input);
        write_runtime_error_block(60, "The input data file cannot be opened. No analysis was performed.");
        Write_Error_Text({"**** Runtime Error No. 60 ****", "",
                          "The input data file cannot be opened. No analysis was performed."}, true, false);
        Stop_Runtime_Error(60);
        return false;
    }
    std::fseek(Input_File, 0, SEEK_END);
    long size = std::ftell(Input_File);
    std::rewind(Input_File);
    if (size == 0) {
        Write_Error_Text({"", "", "**** Input Data Error No. 25 ****", "",
                          "Size of the input data file is 0 bytes. No analysis could be performed.", ""},
                         false, true);
        Set_Error_Stop("INP00025", 125);
        return false;
    }
    return true;
}

// Reads the marker and has the reader read the file.
bool read_input() {
    Input_Line_Number = 0;
    Input_File_Marker.clear();
    if (!Read_Data({As_Text(Input_File_Marker)})) Input_File_Marker = "3";
    if (Input_File_Marker.view() == "ZOLVAP11" || Input_File_Marker.view() == "ZOLVA-ST") {
        Read_Input_File();
        if (i_Error_Code > 0) return false;
    } else {
        // Running on whatever the tables hold from an earlier run would give
        // a silent wrong answer: refuse the file.
        Write_Error_Text({"", "**** Input Data Error No. 6 ****", "",
                          "Problem:  The input data file does not begin with the marker ZOLVAP11 or ZOLVA-ST.",
                          "Solution: Check that the file is a Zolva input data file and that its first line holds the marker."},
                         true, true);
        Stop_Input_Error(6);
        return false;
    }
    Out_Line(Message_Stream, "Reading of input data completed");
    Out_End(Message_Stream);
    return true;
}

// One complete run (the body of RUR).
int Run_Analysis(int interface_version, int decimal_selector) {
    double start_time = wall_seconds();
    Decimal_Mode = decimal_selector == 2 ? "COMMA" : "POINT";
    if (interface_version != 11007) return 99;
    char mark = decimal_selector == 2 ? ',' : '.';

    fill_fixed_tables();
    reset_run_state();
    Clear_Non_Finite_Output();
    Run_Control = Run_Control_Record{};
    Run_Control.section_end_time = start_time;

    // Until the run-message file is open, its texts go to the standard error stream.
    Out_Attach(Message_Stream, stderr, mark);
    Out_Detach(Report_Stream);
    Out_Detach(Plot_Stream);

    Named_Files named;
    if (!read_file_names(named) || !open_run_files(named, mark) || !read_input())
        return close_run(start_time);

    // After reading.
    if (iunits == i_USCS) b_Input_Units_Converted = false;
    else if (iunits == i_SI) b_Input_Units_Converted = true;
    Set_Unit_Labels(iunits);
    Out_Rewind(Report_Stream);
    // From here on every value of the report and the plot file must be a
    // finite number: the first that is not ends the run (runtime error 95).
    Report_Stream.finite_only = true;
    Plot_Stream.finite_only = true;
    Out_I(Plot_Stream, i_Analysis_Type, 5);
    Out_I(Plot_Stream, iunits, 5);
    Out_I(Plot_Stream, b_ComputeKmatrix ? 1 : 0, 5);
    Write_Plot_Label("Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
    set_layer_tops();
    Echo_Input_Data();
    if (i_Error_Code > 0) return close_run(start_time);
    if (iunits == i_USCS) Convert_Input_Units_USCS();
    else Convert_Input_Units_SI();
    if (i_Error_Code > 0) return close_run(start_time);
    b_Nonlinear_EI_Computed = false;

    if (i_Analysis_Type == i_Analysis_Type_EI_Only) {
        run_bending_properties_only();
        Run_Control.section_end_time = wall_seconds();
        return close_run(start_time);
    }

    bool print_py_saved = false;
    if (!prepare_conventional_run(print_py_saved)) return close_run(start_time);
    Run_Load_Cases(Run_Control.n_analysed, Run_Control.n_converged);
    if (i_Error_Code > 0) return close_run(start_time);
    run_after_load_cases();
    return close_run(start_time);
}

}  // namespace

}  // namespace zolva

extern "C" int32_t RUR(int32_t interface_version, int32_t decimal_selector, int32_t /*host_argument*/) {
    return zolva::Run_Analysis(interface_version, decimal_selector);
}
