// A run never writes over its input or one output over another, notices every
// output it cannot write, and never reports a run without a result as a
// normal end; the host never derives an output that is its input.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "test_support.h"

using namespace zolva_test;

namespace {

const std::string Elastic_Pile = Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_elastic_subgrade_uscs.in");

int run_names(const std::string& names) {
    Write_File("NAMES.DAT", names);
    return RUR(11007, 1, 0);
}


// NAMES.DAT lists in which two names are one file, however written.
struct Clash_Case {
    const char* what;
    const char* names;
};

class NamesClash : public ::testing::TestWithParam<Clash_Case> {};

TEST_P(NamesClash, IsRefusedBeforeAnyFileIsWritten) {
    Temp_Dir dir;
    Write_File("pile.in", Elastic_Pile);
    std::filesystem::create_directory("sub");
    std::filesystem::create_hard_link("pile.in", "link.in");
    std::string names = GetParam().names;
    for (std::size_t p; (p = names.find("@")) != std::string::npos;) names.replace(p, 1, dir.path.string());
    EXPECT_EQ(run_names(names), 293) << GetParam().what;
    EXPECT_EQ(Read_File("pile.in"), Elastic_Pile) << GetParam().what;
    for (const char* out : {"out.report", "out.plot", "out.log", "sub/out.report"})
        EXPECT_FALSE(File_Exists(out)) << GetParam().what << ": " << out;
}

INSTANTIATE_TEST_SUITE_P(
    RunEntry, NamesClash,
    ::testing::Values(Clash_Case{"input as the report", "pile.in\npile.in\nout.plot\nout.log\n"},
                      Clash_Case{"input as the plot file", "pile.in\nout.report\n./pile.in\nout.log\n"},
                      Clash_Case{"input as the run-message file", "pile.in\nout.report\nout.plot\n@/pile.in\n"},
                      Clash_Case{"input through a hard link", "pile.in\nlink.in\nout.plot\nout.log\n"},
                      Clash_Case{"input through a parent step", "pile.in\nout.report\nsub/../pile.in\nout.log\n"},
                      Clash_Case{"report and plot file alike", "pile.in\nout.report\nout.report\nout.log\n"},
                      Clash_Case{"plot and run-message file alike", "pile.in\nout.report\nsub/out.plot\n./sub//out.plot\n"}),
    [](const ::testing::TestParamInfo<Clash_Case>& info) { return "Case" + std::to_string(info.index); });

TEST(RunEntry, FourDifferentNamesStillRun) {
    Temp_Dir dir;
    Write_File("pile.in", Elastic_Pile);
    EXPECT_EQ(run_names("pile.in\npile.report\npile.plot\npile.log\n"), 0);
    EXPECT_EQ(Read_File("pile.in"), Elastic_Pile);
    // Outputs thrown away to one device lose no file.
    EXPECT_EQ(run_names("pile.in\npile.report\n/dev/null\n/dev/null\n"), 0);
}

// An output that cannot be written ends the run with runtime error 94, named
// in the outputs that still write; what was written stays.
TEST(RunEntry, OutputThatCannotBeWrittenIsRuntimeError94) {
    if (!File_Exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Temp_Dir dir;
    Write_File("pile.in", Elastic_Pile);
    EXPECT_EQ(run_names("pile.in\n/dev/full\npile.plot\npile.log\n"), 294);
    const std::string log = Read_File("pile.log");
    EXPECT_NE(log.find("**** Runtime Error No. 94 ****"), std::string::npos) << log;
    EXPECT_NE(log.find("The output report file cannot be written, flushed or closed: /dev/full"), std::string::npos);
    EXPECT_NE(log.find("The analysis ended due to runtime error No. 94."), std::string::npos);
    EXPECT_EQ(log.find("The analysis ended normally"), std::string::npos);
    EXPECT_NE(Read_File("pile.plot").find("Line 1 "), std::string::npos);

    EXPECT_EQ(run_names("pile.in\npile.report\n/dev/full\npile.log\n"), 294);
    EXPECT_NE(Read_File("pile.report").find("The plot output file cannot be written"), std::string::npos);

    // The run-message file itself: the text goes to the report.
    EXPECT_EQ(run_names("pile.in\npile.report\npile.plot\n/dev/full\n"), 294);
    EXPECT_NE(Read_File("pile.report").find("The runtime message file cannot be written"), std::string::npos);

    // A run after one that failed is whole again.
    EXPECT_EQ(run_names("pile.in\npile.report\npile.plot\npile.log\n"), 0);
}

TEST(RunEntry, ConventionalRunWithoutLoadCasesIsNoAnalysisPerformed) {
    Temp_Dir dir;
    std::string input = Elastic_Pile.substr(0, Elastic_Pile.find("LOADING")) + "END\n";
    Run_Result r = Run_Input(input);
    EXPECT_EQ(r.status, -502);
    EXPECT_NE(r.report.find("No analysis was performed."), std::string::npos);
    EXPECT_EQ(r.report.find("The analysis ended normally"), std::string::npos);
    // A LOADING block of zero cases is the same.
    r = Run_Input(Elastic_Pile.substr(0, Elastic_Pile.find("LOADING")) + "LOADING\n0\nEND\n");
    EXPECT_EQ(r.status, -502);
}

// The host never writes an output over its input.
TEST(Host, InputNamedLikeAnOutputIsRefused) {
    Temp_Dir dir;
    for (const char* name : {"case.report", "case.plot", "case.log"}) {
        Write_File(name, Elastic_Pile);
        Host_Result r = Run_Host(name);
        EXPECT_EQ(r.exit_code, 2) << name;
        EXPECT_NE(r.out.find("would be the input file itself"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("--out-dir"), std::string::npos) << r.out;
        EXPECT_EQ(Read_File(name), Elastic_Pile) << name;
        std::filesystem::remove(name);
    }
    // With --out-dir the same input is analysed, and kept.
    Write_File("case.report", Elastic_Pile);
    Host_Result r = Run_Host("case.report --out-dir results");
    EXPECT_EQ(r.exit_code, 0) << r.out;
    EXPECT_EQ(Read_File("case.report"), Elastic_Pile);
    EXPECT_TRUE(File_Exists("results/case.report"));
}

TEST(Host, OutDirThatIsAFileIsRefusedAndNoMissingReportIsNamed) {
    Temp_Dir dir;
    Write_File("pile.in", Elastic_Pile);
    Write_File("taken", "a file\n");
    Host_Result r = Run_Host("pile.in --out-dir taken");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.out.find("cannot use taken as the output folder"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("see the report"), std::string::npos) << r.out;
    EXPECT_EQ(Read_File("taken"), "a file\n");
}

}  // namespace
