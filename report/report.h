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
// The LRFD performance table of every combination and section (columns set by
// LRFD_Column_Code, LRFD_Cell_Width, LRFD_Cell_Gap) and the governing-case report.
void Write_LRFD_Performance_Table();
void Write_LRFD_Governing_Case();
void Write_Pushover_Line16po();
void Write_Pushover_Node_Results(int& step);
void Write_Pushover_Report();

// Clears the results kept per load case (converged flags, summaries, section
// maxima, case-by-node tables and the largest deflections at the nodes); run
// at the start of every run, before any case is written.
void Clear_Case_Results();

// Sections of the input echo, run by Echo_Input_Data in their fixed order.
// The options and settings (which also replace a convergence tolerance
// never given), and the note of static loading.
void Echo_Program_Options();
void Echo_Static_Loading();
void Echo_Problem_Title();
void Echo_Stiffness_Control();
void Echo_Pushover_Control();
void Echo_Buckling_Control();
void Echo_Slope_Batter();
void Echo_Soil_Layers();
void Echo_PY_Modifiers();
void Echo_Soil_Movements();
void Echo_Cyclic_Loading();
void Echo_Distributed_Loads();
void Echo_LRFD_Loadings();
void Echo_Pile_Head_Loading();
void Echo_Tip_Shear_Curve();
void Echo_Tip_Moment_Curve();
void Echo_Side_Resistance();
void Echo_PY_Output_Depths();

// One step of the equilibrium check of a converged solution: the segment
// ending at node i-1 (i = 3..Num_Nodes, then Num_Nodes+1 to close the check
// and report it). mode 1 reports a warning when the imbalance is too large.
void Check_Solution_Equilibrium(int& i, int& mode);

}  // namespace zolva
