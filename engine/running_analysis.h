// The analysis the run is solving (a load case or LRFD combination, a
// pile-head stiffness case, a pushover step, a buckling trial, a trial pile
// length), as the messages raised while it runs name it.
#pragma once

#include <string_view>

namespace zolva {

enum class Running_Analysis { None, Load_Case, LRFD_Combination, Stiffness_Case, Pushover_Step, Buckling_Trial, Trial_Length };

// The analysis whose set-up follows: number n (of_case: the load case of a
// trial pile length). None: no analysis is named.
void Set_Running_Analysis(Running_Analysis kind, int n, int of_case = 0);

// Its name: "load case no. 2", "LRFD load combination no. 2", "pile-head
// stiffness case no. 2", "pushover step no. 2", "pile buckling trial no. 2",
// "trial pile length no. 2 of load case no. 1"; "the analysis" when none is
// set. Valid until the next Set_Running_Analysis.
std::string_view fn_Running_Analysis_Name();

}  // namespace zolva
