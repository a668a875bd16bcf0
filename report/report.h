// The report writer: header and input echo, results of every load case,
// summaries after the last case and the pushover report.
#pragma once

namespace zolva {

void Echo_Input_Data();
// Echo of the sections; for an input moment-curvature section it calls
// Echo_Input_MEI_Curves, which completes and checks the input curves.
void Echo_Pile_Sections();
void Echo_Input_MEI_Curves();
void Write_Pile_Response(int& load_case, int& iterations, bool& converged, bool& analysed);
void Write_Pile_Response_Summary();
void Write_Pushover_Line16po();
void Write_Pushover_Node_Results(int& step);
void Write_Pushover_Report();

}  // namespace zolva
