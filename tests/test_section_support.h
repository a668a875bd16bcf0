// Shared set-up of the section stiffness tests: the three output streams
// captured in temporary files, and the section and thrust tables reset to a
// known state before every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/model/load_tables.h"
#include "engine/model/node_arrays.h"
#include "engine/model/run_state.h"
#include "engine/model/section_tables.h"
#include "engine/model/unit_labels.h"
#include "engine/output.h"
#include "section/section.h"
#include "section/section_work.h"
#include "test_support.h"

namespace zolva_test {

// Number of lines of `text` that contain `piece`.
inline int Count_Lines_With(const std::string& text, const std::string& piece) {
    int count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (text.substr(start, end - start).find(piece) != std::string::npos) ++count;
        start = end + 1;
    }
    return count;
}

// The first line of `text` that contains `piece` (empty when none).
inline std::string Line_With(const std::string& text, const std::string& piece) {
    std::size_t at = text.find(piece);
    if (at == std::string::npos) return std::string();
    std::size_t start = text.rfind('\n', at);
    start = start == std::string::npos ? 0 : start + 1;
    std::size_t end = text.find('\n', at);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class Section_Test : public ::testing::Test {
protected:
    std::FILE* report_file = nullptr;
    std::FILE* plot_file = nullptr;
    std::FILE* message_file = nullptr;
    std::string report, plot, message;

    void SetUp() override {
        using namespace zolva;
        zolva_test::Open_Stream_Files(report_file, plot_file, message_file);
        i_Error_Code = 0;
        iunits = i_USCS;
        i_Units_Section = i_USCS;
        b_UseLRFD = false;
        i_Analysis_Type = i_Analysis_Type_Conventional;
        b_Nonlinear_EI_Computed = false;
        for (int k = 1; k <= 3; ++k) Pile_Section(k) = Pile_Section_Record{};
        i_Number_of_Sections = 1;
        i_Cur_Section = 1;
        MEI_Thrust_List.fill(0.0);
        i_Num_MEI_Thrusts = 0;
        LRFD_Thrust_Sorted.fill(0.0);
        i_Number_LRFD_Unique_Thrusts = 0;
        // Leftovers of an "earlier section": a fault that leaves them stands out.
        MEI_Has_Yield_Point.fill(1);
        MEI_Yield_Point.fill(7);
        MEI_Num_Points.fill(-1);
        MEI_Section_Num_Thrusts.fill(-1);
        i_First_Node_of_Section.fill(0);
        i_Last_Node_of_Section.fill(0);
        Mp_Node.fill(-1.0);
        Vcap_Node.fill(-1.0);
    }

    // Ends the streams and reads what was written.
    void Collect() {
        Detach_Streams();
        report = Read_Temp_File(report_file);
        plot = Read_Temp_File(plot_file);
        message = Read_Temp_File(message_file);
    }

    void TearDown() override {
        Close_Stream_Files(report_file, plot_file, message_file);
        zolva::i_Error_Code = 0;
    }

    static void Set_Run_Thrusts(std::initializer_list<double> thrusts) {
        using namespace zolva;
        int t = 0;
        for (double v : thrusts) MEI_Thrust_List(++t) = v;
        i_Num_MEI_Thrusts = t;
    }
};

}  // namespace zolva_test
