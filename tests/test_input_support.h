// Running the input file reader on a small input text, with the report and
// the run-message file caught in temporary files.
#pragma once

#include <cstdio>
#include <string>

#include "engine/model/run_state.h"
#include "engine/output.h"
#include "input/input_reader.h"
#include "input/line_reader.h"

namespace zolva_test {

struct Reader_Result {
    int code = 0;            // i_Error_Code after the read
    std::string report;      // what the reader wrote to the report
    std::string message;     // what it wrote to the run-message file
};

inline std::string Read_Back(std::FILE* f) {
    std::string text;
    std::rewind(f);
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    return text;
}

// Opens `text` as the input data file (positioned at its first line).
inline std::FILE* Open_Input_Text(const std::string& text) {
    std::FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    zolva::Input_File = f;
    zolva::Input_Line_Number = 0;
    return f;
}

// Reads `body` (the lines after the marker) as RUR does: marker first, then
// Read_Input_File with the report and the run-message file attached.
inline Reader_Result Run_Reader(const std::string& body) {
    using namespace zolva;
    std::FILE* in = Open_Input_Text("ZOLVAP11\n" + body);
    std::FILE* report = std::tmpfile();
    std::FILE* message = std::tmpfile();
    Out_Attach(Report_Stream, report, '.');
    Out_Attach(Message_Stream, message, '.');
    i_Error_Code = 0;
    Read_Data({As_Text(Input_File_Marker)});
    Read_Input_File();
    Reader_Result r;
    r.code = i_Error_Code;
    Out_Detach(Report_Stream);
    Out_Detach(Message_Stream);
    r.report = Read_Back(report);
    r.message = Read_Back(message);
    std::fclose(report);
    std::fclose(message);
    std::fclose(in);
    Input_File = nullptr;
    return r;
}

// The options every run must set, US customary or SI.
inline std::string Options_Block(const char* units = "USCS", const std::string& extra = "") {
    return std::string("OPTIONS\nUnits ") + units +
           "\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
           "ConvergenceTolerance\n" + (std::string(units) == "SI" ? "2.54E-7" : "1E-5") + "\n" + extra + "END OPTIONS\n";
}

}  // namespace zolva_test
