// The command-line host: where the outputs go, the exit status, and that a
// NAMES.DAT of the user's own is left alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

using namespace zolva_test;

TEST(Host, WritesOutputsBesideTheInputAndKeepsTheUsersNamesList) {
    Temp_Dir dir;
    Write_File("NAMES.DAT", "my own list\n");
    Write_File("pile.in", "");  // an empty input: input error 25
    Host_Result r = Run_Host("pile.in");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.out.find("status 125: input error No. 25"), std::string::npos) << r.out;
    EXPECT_TRUE(File_Exists("pile.report"));
    EXPECT_TRUE(File_Exists("pile.plot"));
    EXPECT_TRUE(File_Exists("pile.log"));
    EXPECT_EQ(Read_File("NAMES.DAT"), "my own list\n");
}

TEST(Host, OutDirAndDecimalComma) {
    Temp_Dir dir;
    Write_File("pile.in", "");
    Host_Result r = Run_Host("pile.in --decimal-comma --out-dir results");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_TRUE(File_Exists("results/pile.report"));
    EXPECT_TRUE(File_Exists("results/pile.log"));
    EXPECT_FALSE(File_Exists("pile.report"));
}

TEST(Host, MissingInputOrBadArguments) {
    Temp_Dir dir;
    EXPECT_EQ(Run_Host("no-such-file.in").exit_code, 2);
    EXPECT_EQ(Run_Host("").exit_code, 2);
    EXPECT_EQ(Run_Host("a.in --bogus").exit_code, 2);
}

namespace {

const std::string Elastic_Pile = Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_elastic_subgrade_uscs.in");

// The line of the host's listing that begins with `label`.
std::string listing_line(const std::string& out, const std::string& label) {
    for (const std::string& line : Lines_Of(out))
        if (line.rfind(label, 0) == 0) return line;
    return "";
}

}  // namespace

// After a refused run (two outputs are one file through a link) the outputs of
// an earlier run are neither listed, nor pointed to, nor changed.
TEST(Host, RefusedRunListsNoOutputOfAnEarlierRun) {
    Temp_Dir dir;
    Write_File("pile.in", Elastic_Pile);
    ASSERT_EQ(Run_Host("pile.in").exit_code, 0);
    const std::string report = Read_File("pile.report"), log = Read_File("pile.log");
    std::filesystem::remove("pile.plot");
    std::filesystem::create_symlink("pile.report", "pile.plot");
    Host_Result r = Run_Host("pile.in");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.out.find("status 293: runtime error No. 93"), std::string::npos) << r.out;
    EXPECT_EQ(listing_line(r.out, "report:"), "report:       (not written)") << r.out;
    EXPECT_EQ(listing_line(r.out, "plot file:"), "plot file:    (not written)") << r.out;
    EXPECT_EQ(listing_line(r.out, "run messages:"), "run messages: (not written)") << r.out;
    EXPECT_EQ(r.out.find("see the"), std::string::npos) << r.out;
    EXPECT_EQ(Read_File("pile.report"), report);
    EXPECT_EQ(Read_File("pile.log"), log);
}

// An output that cannot be created because a folder carries its name is not
// listed; the outputs the run did write are, with the error told once.
TEST(Host, FolderNamedAsAnOutputIsNotListed) {
    for (const char* taken : {"pile.plot", "pile.log"}) {
        Temp_Dir dir;
        Write_File("pile.in", Elastic_Pile);
        std::filesystem::create_directory(taken);
        Host_Result r = Run_Host("pile.in");
        EXPECT_EQ(r.exit_code, 2) << taken;
        EXPECT_NE(r.out.find("status 261: runtime error No. 61"), std::string::npos) << r.out;
        const std::string plot = listing_line(r.out, "plot file:"), messages = listing_line(r.out, "run messages:");
        EXPECT_EQ(plot == "plot file:    (not written)", std::string(taken) == "pile.plot") << r.out;
        EXPECT_EQ(messages == "run messages: (not written)", std::string(taken) == "pile.log") << r.out;
        EXPECT_NE(listing_line(r.out, "report:").find("pile.report"), std::string::npos) << r.out;
        EXPECT_NE(Read_File("pile.report").find("The analysis ended due to runtime error No. 61."), std::string::npos);
        const std::size_t first = r.out.find("**** Runtime Error No. 61 ****");
        EXPECT_NE(first, std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("**** Runtime Error No. 61 ****", first + 1), std::string::npos) << r.out;
        EXPECT_TRUE(std::filesystem::is_directory(taken));
    }
}
