// The name of the analysis the run is solving, for the messages raised while
// it runs.
#include "engine/running_analysis.h"

#include <cstdio>

namespace zolva {

namespace {

// Formats the name once, when an analysis is set, into one process-wide buffer, and hands it out
// as a view of that buffer, so reading it neither formats nor copies.
char Name[96] = "the analysis";
// Must match the initial text, 12 characters, so that a read before the first set gives the whole
// phrase.
int Name_Length = 12;

}  // namespace

void Set_Running_Analysis(Running_Analysis kind, int n, int of_case) {
    // Stays 0, giving an empty name, if kind matches no case.
    int w = 0;
    switch (kind) {
        case Running_Analysis::Load_Case: w = std::snprintf(Name, sizeof Name, "load case no. %d", n); break;
        case Running_Analysis::LRFD_Combination:
            w = std::snprintf(Name, sizeof Name, "LRFD load combination no. %d", n);
            break;
        case Running_Analysis::Stiffness_Case:
            w = std::snprintf(Name, sizeof Name, "pile-head stiffness case no. %d", n);
            break;
        case Running_Analysis::Pushover_Step: w = std::snprintf(Name, sizeof Name, "pushover step no. %d", n); break;
        case Running_Analysis::Buckling_Trial:
            w = std::snprintf(Name, sizeof Name, "pile buckling trial no. %d", n);
            break;
        case Running_Analysis::Trial_Length:
            w = std::snprintf(Name, sizeof Name, "trial pile length no. %d of load case no. %d", n, of_case);
            break;
        case Running_Analysis::None: w = std::snprintf(Name, sizeof Name, "the analysis"); break;
    }
    // snprintf returns the length the full text needs, not what it stored: 120 would become 95,
    // the characters kept before the NUL; a negative return, an error, gives an empty name.
    Name_Length = w < 0 ? 0 : (w >= int(sizeof Name) ? int(sizeof Name) - 1 : w);
}

std::string_view fn_Running_Analysis_Name() { return std::string_view(Name, Name_Length); }

}  // namespace zolva
