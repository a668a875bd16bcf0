// Running the input file reader on a small input text, with the report and
// the run-message file caught in temporary files.
#pragma once

#include <cstdio>
#include <string>

#include "common/model/run_state.h"
#include "common/output.h"
#include "input/input_reader.h"
#include "input/line_reader.h"
#include "test_support.h"

namespace zolva_test {

struct Reader_Result {
    int code = 0;            // i_Error_Code after the read
    std::string report;      // what the reader wrote to the report
    std::string message;     // what it wrote to the run-message file
};

// Opens `text` as the input data file (positioned at its first line).
inline std::FILE* Open_Input_Text(const std::string& text) {
    std::FILE* f = Temp_File_With(text);
    zolva::Input_File = f;
    zolva::Input_Line_Number = 0;
    return f;
}

// The report and the run-message file caught in temporary files while the
// reader runs, with a clear error code at the start.
struct Reader_Streams {
    std::FILE* report = std::tmpfile();
    std::FILE* message = std::tmpfile();
    Reader_Streams() {
        zolva::Out_Attach(zolva::Report_Stream, report, '.');
        zolva::Out_Attach(zolva::Message_Stream, message, '.');
        zolva::i_Error_Code = 0;
    }
    // Ends both streams and reads back what they caught.
    void Collect(std::string& report_text, std::string& message_text) {
        zolva::Out_Detach(zolva::Report_Stream);
        zolva::Out_Detach(zolva::Message_Stream);
        report_text = Read_Temp_File(report);
        message_text = Read_Temp_File(message);
    }
    ~Reader_Streams() {
        zolva::Out_Detach(zolva::Report_Stream);
        zolva::Out_Detach(zolva::Message_Stream);
        std::fclose(report);
        std::fclose(message);
    }
};

// Reads `body` (the lines after the marker) over whatever the tables hold:
// marker first, then Read_Input_File with the report and the run-message
// file attached.
inline Reader_Result Read_Over_The_Tables(const std::string& body) {
    using namespace zolva;
    std::FILE* in = Open_Input_Text("ZOLVAP11\n" + body);
    Reader_Result r;
    {
        Reader_Streams streams;
        Read_Data({As_Text(Input_File_Marker)});
        Read_Input_File();
        r.code = i_Error_Code;
        streams.Collect(r.report, r.message);
    }
    std::fclose(in);
    Input_File = nullptr;
    return r;
}

// Reads `body` as RUR does: from the state a run starts from.
inline Reader_Result Run_Reader(const std::string& body) {
    Start_As_A_Run_Starts();
    return Read_Over_The_Tables(body);
}

// The options every run must set, US customary or SI.
inline std::string Options_Block(const char* units = "USCS", const std::string& extra = "") {
    return std::string("OPTIONS\nUnits ") + units +
           "\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
           "ConvergenceTolerance\n" + (std::string(units) == "SI" ? "2.54E-7" : "1E-5") + "\n" + extra + "END OPTIONS\n";
}

}  // namespace zolva_test
