// Analyses that this version of the engine does not provide. Asking for one
// ends with a numbered runtime error instead of a silently missing result.
#include "engine/errors.h"
#include "engine/model/run_state.h"
#include "engine/subsystems.h"
#include "report/report.h"
#include "soil/soil.h"

namespace zolva {

namespace {

void stop_unavailable(int n, std::string_view heading, std::string_view problem, std::string_view solution) {
    Write_Error_Text({"", heading, "", problem, solution, ""}, true, true);
    Stop_Runtime_Error(n);
}

}  // namespace

void Compute_PileHead_Stiffness_Cases() {
    stop_unavailable(63, "**** Runtime Error No. 63 ****",
                     "Problem:  The pile-head stiffness matrix analysis is not available in this version of Zolva.",
                     "Solution: Set the option ComputeKmatrix to NO.");
}

void Compute_PileHead_Stiffness_Matrix() {}  // the cases above have already stopped the analysis

void Compute_Pushover_Analysis() {
    if (i_Error_Code > 0) return;
    stop_unavailable(64, "**** Runtime Error No. 64 ****",
                     "Problem:  The pushover analysis is not available in this version of Zolva.",
                     "Solution: Set the option ComputePushover to NO.");
}

void Compute_Pile_Buckling_Analysis() {
    if (i_Error_Code > 0) return;
    stop_unavailable(65, "**** Runtime Error No. 65 ****",
                     "Problem:  The pile buckling analysis is not available in this version of Zolva.",
                     "Solution: Set the option ComputePileBuckling to NO.");
}

void Compute_Layering_Correction() {
    if (!b_UseLayeringCorrection) return;  // equivalent depths stay the true depths
    stop_unavailable(66, "**** Runtime Error No. 66 ****",
                     "Problem:  The layering correction is not available in this version of Zolva.",
                     "Solution: Set the option UseLayeringCorrection to NO.");
}

void Write_Pushover_Line16po() {}
void Write_Pushover_Node_Results(int&) {}
void Write_Pushover_Report() {}

}  // namespace zolva
