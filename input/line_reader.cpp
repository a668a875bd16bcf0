// Temporary line reader (replaced by the reader's own).
#include "input/line_reader.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "input/input_reader.h"

namespace zolva {

static bool read_raw_line(char* buf, int cap) {
    if (!Input_File || !std::fgets(buf, cap, Input_File)) return false;
    int n = int(std::strlen(buf));
    while (n > 0 && (buf[n - 1] == '\n' || buf[n - 1] == '\r')) buf[--n] = 0;
    ++Input_Line_Number;
    return true;
}

bool Read_Keyword_Line() {
    char buf[1024];
    if (!read_raw_line(buf, sizeof buf)) return false;
    Current_Input_Line.set(buf);
    return true;
}

bool Is_Keyword(std::string_view keyword) { return Current_Input_Line == keyword && keyword.size() > 0 && Current_Input_Line.s[0] != ' '; }

bool Read_Text_Line(FString<256>& line) {
    char buf[1024];
    if (!read_raw_line(buf, sizeof buf)) return false;
    line.set(buf);
    return true;
}

bool Read_Data(std::initializer_list<Data_Target> targets) {
    char buf[1024];
    auto it = targets.begin();
    while (it != targets.end()) {
        if (!read_raw_line(buf, sizeof buf)) return false;
        char* p = buf;
        while (it != targets.end()) {
            while (*p == ' ' || *p == ',' || *p == '\t') ++p;
            if (!*p) break;
            char* start = p;
            while (*p && *p != ' ' && *p != ',' && *p != '\t') ++p;
            std::string_view tok(start, std::size_t(p - start));
            switch (it->kind) {
                case Data_Target::Integer: *static_cast<int*>(it->target) = std::atoi(std::string(tok).c_str()); break;
                case Data_Target::Real: *static_cast<double*>(it->target) = std::atof(std::string(tok).c_str()); break;
                case Data_Target::Text: {
                    char* t = static_cast<char*>(it->target);
                    std::memset(t, ' ', std::size_t(it->length));
                    std::memcpy(t, tok.data(), tok.size() < std::size_t(it->length) ? tok.size() : std::size_t(it->length));
                    break;
                }
                case Data_Target::Skip: break;
            }
            ++it;
        }
    }
    return true;
}

}  // namespace zolva
