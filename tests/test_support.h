// Helpers shared by the tests: the state a run starts from, files written and
// read back, temporary files holding a text or catching a stream, a private
// temporary folder that the test enters and leaves, and a run of RUR on an
// input text.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/model/run_state.h"
#include "common/output.h"
#include "engine/run_start_state.h"
#include "zolva.h"

namespace zolva_test {

// Sets the process-wide tables to the state every run of RUR starts from (no
// error, no warning, every table and option as the library holds it when it
// is loaded), so that a test that calls the engine's routines directly does
// not depend on what an earlier test or run left in them (an option such as
// PrintSummaryOnly, a table count, the unit system).
inline void Start_As_A_Run_Starts() {
    zolva::Reset_Run_State();
    zolva::i_Error_Code = 0;
    zolva::Clear_Warnings();
}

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

// Everything written to a temporary file so far (an open line of a stream
// attached to it is not yet in it). The file position is left where it was,
// so that writing continues where it stood.
inline std::string Read_Temp_File(std::FILE* f) {
    std::fflush(f);
    const long here = std::ftell(f);
    std::rewind(f);
    std::string text;
    char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    std::fseek(f, here, SEEK_SET);
    return text;
}

// A temporary file holding `text`, positioned at its start.
inline std::FILE* Temp_File_With(const std::string& text) {
    std::FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// Attaches the three output streams to fresh temporary files: the report and
// the run-message file with the given decimal mark, the plot file with a point.
inline void Open_Stream_Files(std::FILE*& report, std::FILE*& plot, std::FILE*& message, char mark = '.') {
    report = std::tmpfile();
    plot = std::tmpfile();
    message = std::tmpfile();
    zolva::Out_Attach(zolva::Report_Stream, report, mark);
    zolva::Out_Attach(zolva::Plot_Stream, plot, '.');
    zolva::Out_Attach(zolva::Message_Stream, message, mark);
}

// Ends the three output streams (an open line is written out).
inline void Detach_Streams() {
    zolva::Out_Detach(zolva::Report_Stream);
    zolva::Out_Detach(zolva::Plot_Stream);
    zolva::Out_Detach(zolva::Message_Stream);
}

// Ends the three output streams and closes the files they wrote to.
inline void Close_Stream_Files(std::FILE*& report, std::FILE*& plot, std::FILE*& message) {
    Detach_Streams();
    for (std::FILE** f : {&report, &plot, &message}) {
        if (*f) std::fclose(*f);
        *f = nullptr;
    }
}

// The lines of `text`, without their line ends.
inline std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// How often `what` stands in `text` (occurrences that do not overlap).
inline int Count_Of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The numbers in front of the label of every plot record holding `tag`.
inline std::vector<std::vector<double>> Plot_Records(const std::string& plot, const std::string& tag) {
    std::vector<std::vector<double>> out;
    for (const std::string& line : Lines_Of(plot)) {
        const std::size_t at = line.find(tag);
        if (at == std::string::npos) continue;
        std::istringstream f(line.substr(0, at));
        std::vector<double> v;
        for (double x; f >> x;) v.push_back(x);
        out.push_back(v);
    }
    return out;
}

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

// The exit status and the whole output (standard output and error) of the
// host program run on `args` in a process of its own.
struct Host_Result {
    int exit_code;
    std::string out;
};

inline Host_Result Run_Host(const std::string& args) {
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

}  // namespace zolva_test
