// The command-line host: where the outputs go, the exit status, and that a
// NAMES.DAT of the user's own is left alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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
