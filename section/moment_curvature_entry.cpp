// Entry of the moment-curvature analysis of sliced sections (concrete, steel,
// composite and prestressed types). The analysis by slices is not part of the
// engine yet: a run that needs it ends here with a numbered runtime error, so
// that no sliced section is ever left with empty bending-stiffness tables.
#include "engine/errors.h"
#include "engine/model/section_tables.h"
#include "section/section_work.h"

namespace zolva {

void Compute_Moment_Curvature(int& call_mode) {
    (void)call_mode;
    const int s = i_Cur_Section;
    Error_Line problem;
    problem.Add("Problem:  Section no. ").Add_Int(s).Add(" is of section type ")
        .Add_Int(s >= 1 && s <= Max_Sections ? Pile_Section(s).i_Section_Type : 0)
        .Add(", whose bending stiffness needs a moment-curvature analysis");
    Write_Error_Text({"", "", "**** Runtime Error No. 80 ****", "", problem.View(),
                      "          of the sliced section, which is not available in this version.",
                      "Solution: Model the section as an elastic pile, an elastic pile with a specified moment",
                      "          capacity, or a pile with user-defined nonlinear bending properties.", ""},
                     true, true);
    Stop_Runtime_Error(80);
}

}  // namespace zolva
