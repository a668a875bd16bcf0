// Values kept within one call of RUR.
#pragma once

namespace zolva {

struct Run_Control_Record {
    int n_analysed = 0;            // load cases analysed
    int n_converged = 0;           // load cases converged
    double section_end_time = 0;   // wall-clock seconds when the section computations ended
    int saved_print_py = 0;        // ib_PrintPYCurves as read, kept while the solves run in compute mode
    bool later_analysis_run = false;  // a stiffness, pushover or buckling analysis ran after the load cases
};
inline Run_Control_Record Run_Control;

// Sets every table and option a run can read to the value it holds when the
// library is loaded, so that each call is independent of the calls before it.
void Reset_Run_State();

// Whether two of the four files named in NAMES.DAT (input, report, plot
// file, run-message file: 1..4) are one file; `first` and `second` tell which.
bool Find_File_Name_Clash(int& first, int& second);

// One complete run (the body of RUR).
int Run_Analysis(int interface_version, int decimal_selector);

}  // namespace zolva
