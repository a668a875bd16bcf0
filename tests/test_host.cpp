// The command-line host: where the outputs go, the exit status, and that a
// NAMES.DAT of the user's own is left alone.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "test_support.h"

using namespace zolva_test;

namespace {

struct Host_Result {
    int exit_code;
    std::string out;
};

Host_Result run_host(const std::string& args) {
    std::string cmd = std::string(ZOLVA_HOST_EXE) + " " + args + " 2>&1";
    std::FILE* p = popen(cmd.c_str(), "r");
    Host_Result r{-1, ""};
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.out += buf;
    int st = pclose(p);
    r.exit_code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace

TEST(Host, WritesOutputsBesideTheInputAndKeepsTheUsersNamesList) {
    Temp_Dir dir;
    Write_File("NAMES.DAT", "my own list\n");
    Write_File("pile.in", "");  // an empty input: input error 25
    Host_Result r = run_host("pile.in");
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
    Host_Result r = run_host("pile.in --decimal-comma --out-dir results");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_TRUE(File_Exists("results/pile.report"));
    EXPECT_TRUE(File_Exists("results/pile.log"));
    EXPECT_FALSE(File_Exists("pile.report"));
}

TEST(Host, MissingInputOrBadArguments) {
    Temp_Dir dir;
    EXPECT_EQ(run_host("no-such-file.in").exit_code, 2);
    EXPECT_EQ(run_host("").exit_code, 2);
    EXPECT_EQ(run_host("a.in --bogus").exit_code, 2);
}
