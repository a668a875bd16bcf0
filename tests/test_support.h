// Helpers for tests that run the engine end to end: a private temporary
// folder that the test enters and leaves, and a run of RUR on an input text.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "zolva.h"

namespace zolva_test {

inline void Write_File(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

inline std::string Read_File(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline bool File_Exists(const std::string& path) { return std::filesystem::exists(path); }

// A temporary folder made current for the life of the object.
struct Temp_Dir {
    std::filesystem::path path;
    std::filesystem::path previous;
    Temp_Dir() {
        std::string templ = (std::filesystem::temp_directory_path() / "zolva-test-XXXXXX").string();
        if (!mkdtemp(templ.data())) std::abort();
        path = templ;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(path);
    }
    ~Temp_Dir() {
        std::error_code ec;
        std::filesystem::current_path(previous, ec);
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

// The three outputs and the status of one run.
struct Run_Result {
    int status = 0;
    std::string report, plot, log;
};

// Writes `input` to in.dat and NAMES.DAT in the current folder, runs RUR and
// reads the outputs back.
inline Run_Result Run_Input(const std::string& input, int decimal_selector = 1) {
    Write_File("in.dat", input);
    Write_File("NAMES.DAT", "in.dat\nout.report\nout.plot\nout.log\n");
    Run_Result r;
    r.status = RUR(11007, decimal_selector, 0);
    r.report = Read_File("out.report");
    r.plot = Read_File("out.plot");
    r.log = Read_File("out.log");
    return r;
}

}  // namespace zolva_test
