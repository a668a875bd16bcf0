// The run entry end to end: interface version, the file-name list, the
// input file checks, the closing lines and the status codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "common/errors.h"
#include "common/model/run_state.h"
#include "common/output.h"
#include "test_support.h"

using namespace zolva_test;

TEST(RunEntry, WrongInterfaceVersionTouchesNoFile) {
    Temp_Dir dir;
    Write_File("in.dat", "ZOLVAP11\nEND\n");
    Write_File("NAMES.DAT", "in.dat\nout.report\nout.plot\nout.log\n");
    for (int version : {11006, 11008, 0}) {
        EXPECT_EQ(RUR(version, 1, 0), 99);
        EXPECT_FALSE(File_Exists("out.report"));
        EXPECT_FALSE(File_Exists("out.plot"));
        EXPECT_FALSE(File_Exists("out.log"));
    }
}

TEST(RunEntry, MissingNamesListIsRuntimeError2) {
    Temp_Dir dir;
    testing::internal::CaptureStderr();
    int status = RUR(11007, 1, 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 202);
    EXPECT_NE(err.find("**** Runtime Error No. 2 ****"), std::string::npos);
    EXPECT_NE(err.find("Contents of file NAMES.DAT is corrupted."), std::string::npos);
    EXPECT_NE(err.find("The analysis ended due to runtime error No. 2."), std::string::npos);
}

TEST(RunEntry, BlankOrMissingNamesAreRuntimeError17) {
    struct Case {
        const char* names;
        const char* text;
    } cases[] = {
        {"\nout.report\nout.plot\nout.log\n", "Input data filename information corrupted. No analysis was performed."},
        {"in.dat\n   \nout.plot\nout.log\n", "Output filename information is corrupted. No analysis was performed."},
        {"in.dat\nout.report\n\nout.log\n", "Plot output filename information is corrupted. No analysis was performed."},
        // A list of three lines: the missing fourth name must not stay from an earlier run.
        {"in.dat\nout.report\nout.plot\n", "Run message filename information is corrupted. No analysis performed."},
    };
    Temp_Dir dir;
    Write_File("in.dat", "ZOLVAP11\nEND\n");
    for (const Case& c : cases) {
        // A complete list first, so every name of the process is set.
        Write_File("NAMES.DAT", "in.dat\nout.report\nout.plot\nout.log\n");
        RUR(11007, 1, 0);
        Write_File("NAMES.DAT", c.names);
        testing::internal::CaptureStderr();
        int status = RUR(11007, 1, 0);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 217) << c.names;
        EXPECT_NE(err.find("**** Runtime Error No. 17 ****"), std::string::npos);
        EXPECT_NE(err.find(c.text), std::string::npos) << err;
    }
}

TEST(RunEntry, EmptyInputFileIsInputError25) {
    Temp_Dir dir;
    Run_Result r = Run_Input("");
    EXPECT_EQ(r.status, 125);
    EXPECT_TRUE(File_Exists("out.report"));
    EXPECT_TRUE(File_Exists("out.plot"));
    EXPECT_NE(r.log.find("\n\n**** Input Data Error No. 25 ****\n\n"
                         "Size of the input data file is 0 bytes. No analysis could be performed.\n"),
              std::string::npos)
        << r.log;
    EXPECT_NE(r.log.find("The analysis ended due to input error No. 25."), std::string::npos);
    EXPECT_NE(r.report.find("Zolva ended prematurely due to input error number INP00025"), std::string::npos);
    EXPECT_NE(r.report.find("Length of input file is 0 bytes. No analysis can be performed."), std::string::npos);
    EXPECT_NE(r.report.find("The analysis ended due to input error No. 25."), std::string::npos);
}

TEST(RunEntry, MissingInputFileEndsWithAnError) {
    Temp_Dir dir;
    Write_File("NAMES.DAT", "nowhere/in.dat\nout.report\nout.plot\nout.log\n");
    EXPECT_EQ(RUR(11007, 1, 0), 260);
    EXPECT_NE(Read_File("out.log").find("The input data file cannot be opened."), std::string::npos);
}

// A folder opens for reading on this system but holds no text: the input
// cannot be read, which is runtime error 60, not an input without its marker.
TEST(RunEntry, FolderAsInputIsRuntimeError60) {
    Temp_Dir dir;
    std::filesystem::create_directory("in.dat");
    Write_File("NAMES.DAT", "in.dat\nout.report\nout.plot\nout.log\n");
    EXPECT_EQ(RUR(11007, 1, 0), 260);
    const std::string log = Read_File("out.log"), report = Read_File("out.report");
    EXPECT_NE(log.find("**** Runtime Error No. 60 ****"), std::string::npos) << log;
    EXPECT_NE(report.find("The input data file cannot be opened. No analysis was performed."), std::string::npos);
    EXPECT_NE(report.find("The analysis ended due to runtime error No. 60."), std::string::npos) << report;
    EXPECT_EQ(report.find("Input Data Error"), std::string::npos) << report;
    EXPECT_TRUE(std::filesystem::is_directory("in.dat"));
}

// An output that cannot be created (its folder is a file) is runtime error
// 61; its text is given once on the standard error stream, also when the
// run-message file itself is the one missing and the text has nowhere else to go.
TEST(RunEntry, OutputThatCannotBeCreatedIsRuntimeError61ToldOnce) {
    const char* const lists[] = {"in.dat\nin.dat/r\np\nl\n", "in.dat\nr\nin.dat/p\nl\n", "in.dat\nr\np\nin.dat/l\n"};
    for (const char* names : lists) {
        Temp_Dir dir;
        Write_File("in.dat", "ZOLVAP11\nEND\n");
        Write_File("NAMES.DAT", names);
        testing::internal::CaptureStderr();
        EXPECT_EQ(RUR(11007, 1, 0), 261) << names;
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string heading = "**** Runtime Error No. 61 ****";
        const std::size_t first = err.find(heading);
        EXPECT_NE(first, std::string::npos) << names << err;
        EXPECT_EQ(err.find(heading, first + 1), std::string::npos) << names << err;
        if (File_Exists("l")) {
            const std::string log = Read_File("l");
            EXPECT_NE(log.find("An output file (report, plot file or run-message file) cannot be created."),
                      std::string::npos)
                << names << log;
            EXPECT_EQ(log.find(heading, log.find(heading) + 1), std::string::npos) << names << log;
        } else {
            EXPECT_NE(err.find("An output file (report, plot file or run-message file) cannot be created."),
                      std::string::npos)
                << err;
        }
    }
}

TEST(RunEntry, UnknownMarkerIsRefused) {
    // Markers are compared exactly: case counts.
    for (const char* input : {"zolvap11\nEND\n", "LPILE11\nEND\n", "   \n"}) {
        Temp_Dir dir;
        Run_Result r = Run_Input(input);
        EXPECT_EQ(r.status, 106) << input;
        EXPECT_NE(r.report.find("**** Input Data Error No. 6 ****"), std::string::npos);
        EXPECT_NE(r.log.find("The analysis ended due to input error No. 6."), std::string::npos);
    }
}

TEST(RunEntry, RunTimesAlwaysUseADecimalPoint) {
    Temp_Dir dir;
    Run_Result r = Run_Input("", 2);
    EXPECT_NE(r.log.find("Runtime in moment-curvature computations = 0."), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("Total runtime for analysis               = 0."), std::string::npos) << r.log;
}

// ---- Lines of the run sequence ---------------------------------------------------

namespace {

// The elastic pipe of the examples with the option and blocks given added.
std::string example_pipe(const std::string& option, const std::string& before_end) {
    std::string text = Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_elastic_subgrade_uscs.in");
    text.insert(text.find("END OPTIONS"), option);
    text.replace(text.rfind("END\n"), std::string::npos, before_end + "END\n");
    return text;
}

}  // namespace

// The report lines before the section computations and the progress lines
// of each section are each followed by a blank line, in a conventional run
// and in a bending-properties-only run; so is the line that starts the
// pile-head stiffness matrix.
TEST(RunSequence, SectionAndStiffnessProgressLinesEndWithABlankLine) {
    Temp_Dir dir;
    Run_Result r = Run_Input(example_pipe("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n0\n3\n1\n"));
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_NE(r.report.find("Axial thrust force values were determined from pile-head loading conditions\n\n"
                            "Number of Pile Sections Analyzed = 1\n\n"
                            "Pile Section No. 1:\n-------------------\n"),
              std::string::npos)
        << r.report;
    EXPECT_NE(r.log.find("\nStarting computation of nonlinear bending stiffness for section 1\n\n"
                         "Completed computation of nonlinear bending stiffness for section 1\n\n"),
              std::string::npos)
        << r.log;
    EXPECT_NE(r.log.find("Completed Analysis of All Pile Loading Cases\n\n"
                         "Computing pile-head stiffness matrix components\n\n"),
              std::string::npos)
        << r.log;

    std::string bending_only = example_pipe("", "");
    bending_only.replace(bending_only.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
    bending_only.replace(bending_only.find("LOADING\n"), std::string::npos, "AXIAL THRUST LOADS\n1\n1 0\nEND\n");
    Run_Result b = Run_Input(bending_only);
    ASSERT_EQ(b.status, 0) << b.log;
    EXPECT_NE(b.report.find("Axial thrust force values were determined from input values\n\n"
                            "Number of Pile Sections Analyzed = 1\n\n"
                            "Pile Section No. 1:\n-------------------\n"),
              std::string::npos)
        << b.report;
    EXPECT_NE(b.log.find("\nStart computing nonlinear bending stiffness of EI only section 1\n"),
              std::string::npos);
    // Its own blank line, then the blank line that opens the status line.
    EXPECT_NE(b.log.find("\nCompleted computing nonlinear bending stiffness of EI only section 1\n\n\n"
                         "The analysis ended normally. \n"),
              std::string::npos)
        << b.log;
}

// ---- Error stop and warnings -----------------------------------------------------

namespace {

// Attaches the report stream to a temporary file for the life of the object.
struct Captured_Report {
    std::FILE* f = std::tmpfile();
    Captured_Report() { zolva::Out_Attach(zolva::Report_Stream, f, '.'); }
    std::string text() {
        zolva::Out_Detach(zolva::Report_Stream);
        return Read_Temp_File(f);
    }
    ~Captured_Report() {
        zolva::Out_Detach(zolva::Report_Stream);
        std::fclose(f);
    }
};

}  // namespace

TEST(ErrorStop, WritesTheEndedPrematurelyLineOnlyForInputErrors) {
    {
        Captured_Report rep;
        zolva::Set_Error_Stop("INP00025", 125);
        EXPECT_EQ(zolva::i_Error_Code, 125);
        EXPECT_EQ(rep.text(),
                  "\n\nZolva ended prematurely due to input error number INP00025\n\n"
                  "**** Input Data Error No. 25 ****\n\n"
                  "Length of input file is 0 bytes. No analysis can be performed.\n");
    }
    {
        Captured_Report rep;
        zolva::Set_Error_Stop("RUN00009", 209);
        EXPECT_EQ(zolva::i_Error_Code, 209);
        EXPECT_EQ(rep.text(), "");
    }
    {
        Captured_Report rep;
        zolva::Stop_Input_Error(4);
        EXPECT_EQ(zolva::i_Error_Code, 104);
        EXPECT_EQ(rep.text(), "\n\nZolva ended prematurely due to input error number INP00004\n");
    }
    zolva::i_Error_Code = 0;
}

TEST(Warnings, StatusFromTheCounts) {
    struct Case {
        std::initializer_list<int> recorded;
        int status;
    } cases[] = {
        {{}, 0},
        {{-356}, -356},
        {{-356, -356, -356}, -356},
        {{-302, -3064}, -300},
        {{-5501}, -5501},
        {{-10001, 0, -20000}, 0},  // outside the tally: ignored, never written past the table
    };
    for (const Case& c : cases) {
        zolva::Clear_Warnings();
        for (int n : c.recorded) zolva::Record_Warning(n);
        EXPECT_EQ(zolva::Warning_Status(), c.status);
    }
    zolva::Clear_Warnings();
}

// The tally is cleared over the numbers recorded since the last clear: the
// lowest and highest numbers go back to zero, and a warning whose text was
// printed before prints it again after the clear.
TEST(Warnings, ClearResetsEveryRecordedNumber) {
    zolva::Clear_Warnings();
    for (int n : {-1, -3041, -10000}) zolva::Record_Warning(n);
    {
        Captured_Report rep;
        zolva::Write_Warning_Summary();
    }
    zolva::Clear_Warnings();
    for (int n : {1, 3041, 10000}) {
        EXPECT_EQ(zolva::Warning_Count(n), 0) << n;
        EXPECT_FALSE(zolva::b_Warning_Printed(n)) << n;
    }
    EXPECT_EQ(zolva::Warning_Status(), 0);
    zolva::Record_Warning(-3041);
    EXPECT_EQ(zolva::Warning_Status(), -3041);
    Captured_Report rep;
    zolva::Write_Warning_Summary();
    EXPECT_NE(rep.text().find("The following warning was reported 1 times"), std::string::npos);
    zolva::Clear_Warnings();
}

TEST(Warnings, CountStopsAt10000) {
    zolva::Clear_Warnings();
    for (int i = 0; i < 10005; ++i) zolva::Record_Warning(-3041);
    EXPECT_EQ(zolva::Warning_Count(3041), 10000);
    Captured_Report rep;
    zolva::Write_Warning_Summary();
    EXPECT_NE(rep.text().find("The following warning was reported 10000 times"), std::string::npos);
    zolva::Clear_Warnings();
}

TEST(Warnings, SummaryInAscendingOrderWithEachTextOnce) {
    zolva::Clear_Warnings();
    zolva::Record_Warning(-3064);
    zolva::Record_Warning(-302);
    zolva::Record_Warning(-3064);
    zolva::Record_Warning(-7);  // a number without a text gets its count line alone
    std::string text;
    {
        Captured_Report rep;
        zolva::Write_Warning_Summary();
        text = rep.text();
    }
    std::size_t title = text.find("Summary of Warning Messages");
    std::size_t w7 = text.find("The following warning was reported 1 times\n\nThe following warning was reported 1 times");
    std::size_t w302 = text.find("for a soil layer defined using the sand criteria. The input value is");
    std::size_t w3064 = text.find("The following warning was reported 2 times\n\n\n**** Warning ****\n\n"
                                  "An unreasonable input value for shear strength has been specified for a layer.\n"
                                  "defined using the stiff clay without free water criteria. The input value is \n"
                                  "greater than 383.04 kPa. Please check your input data for correctness.\n\n");
    ASSERT_NE(title, std::string::npos);
    ASSERT_NE(w7, std::string::npos) << text;
    ASSERT_NE(w302, std::string::npos);
    ASSERT_NE(w3064, std::string::npos) << text;
    EXPECT_LT(title, w7);
    EXPECT_LT(w7, w302);
    EXPECT_LT(w302, w3064);

    // A second summary in the same run: the texts have had their turn, the counts are written again.
    std::string again;
    {
        Captured_Report rep;
        zolva::Write_Warning_Summary();
        again = rep.text();
    }
    EXPECT_EQ(again.find("**** Warning ****"), std::string::npos);
    EXPECT_NE(again.find("The following warning was reported 2 times"), std::string::npos);

    // A new run clears the printed flags, so its summary prints the texts again.
    zolva::Clear_Warnings();
    zolva::Record_Warning(-302);
    Captured_Report rep;
    zolva::Write_Warning_Summary();
    EXPECT_NE(rep.text().find("for a soil layer defined using the sand criteria"), std::string::npos);
    zolva::Clear_Warnings();
}

TEST(ErrorTable, EveryEntryHasAMatchingIdentifier) {
    for (int i = 0; i < zolva::Error_Table_Length; ++i) {
        const zolva::Error_Table_Entry& e = zolva::Error_Table[i];
        char expected[16];
        std::snprintf(expected, sizeof expected, "%s%05d", e.code < 200 ? "INP" : "RUN", e.code < 200 ? e.code - 100 : e.code - 200);
        // Runtime error 30 keeps the identifier its text has always carried;
        // the internal codes 99 and 999 carry their own.
        // Input errors 63 and 70 and runtime error 46 keep the identifiers of their texts too.
        if (e.code != 230 && e.code != 99 && e.code != 999 && e.code != 163 && e.code != 170 && e.code != 246) {
            EXPECT_STREQ(e.identifier, expected) << e.code;
        }
        EXPECT_EQ(zolva::Find_Error(e.code), &e) << "duplicate code " << e.code;
    }
}

// Every numbered error the engine's sources raise with a literal number has
// its entry in the one error table.
TEST(ErrorTable, EveryRaisedErrorIsInTheTable) {
    namespace fs = std::filesystem;
    const std::regex raisers[] = {
        std::regex(R"(Stop_Input_Error\((\d+)\))"),
        std::regex(R"(Stop_Numbered_Input_Error\((\d+),)"),
    };
    const std::regex runtime_raiser(R"(Stop_Runtime_Error\((\d+)\))");
    const std::regex direct(R"(Set_Error_Stop\(\s*"(?:INP|RUN)\d{5}"\s*,\s*(\d+)\s*\))");
    int found = 0;
    for (const char* dir : {"engine", "input", "soil", "section", "report"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(ZOLVA_SOURCE_DIR) / dir)) {
            if (entry.path().extension() != ".cpp") continue;
            std::string text = Read_File(entry.path().string());
            auto check = [&](const std::regex& re, int offset) {
                for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) {
                    int code = std::stoi((*it)[1]) + offset;
                    ++found;
                    EXPECT_NE(zolva::Find_Error(code), nullptr)
                        << "code " << code << " raised in " << entry.path().filename() << " is not in the error table";
                }
            };
            for (const auto& re : raisers) check(re, 100);
            check(runtime_raiser, 200);
            check(direct, 0);
        }
    }
    EXPECT_GT(found, 0);
}
