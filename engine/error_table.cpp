// The one table of numbered errors: every error the engine raises, with its
// identifier and the routine or input block that raises it.
#include "engine/errors.h"

namespace zolva {

const Error_Table_Entry Error_Table[] = {
    // Run entry and file handling.
    {125, "INP00025", "RUR: input data file of 0 bytes"},
    {106, "INP00006", "RUR: input data file does not begin with ZOLVAP11 or ZOLVA-ST"},
    {202, "RUN00002", "RUR: NAMES.DAT cannot be opened"},
    {203, "RUN00003", "RUR: line 1 of NAMES.DAT cannot be read"},
    {204, "RUN00004", "RUR: line 2 of NAMES.DAT cannot be read"},
    {205, "RUN00005", "RUR: line 3 of NAMES.DAT cannot be read"},
    {206, "RUN00006", "RUR: line 4 of NAMES.DAT cannot be read"},
    {217, "RUN00017", "RUR: a file name of NAMES.DAT is blank or missing"},
    {260, "RUN00060", "RUR: the input data file cannot be opened"},
    {261, "RUN00061", "RUR: an output file cannot be created"},
    {262, "RUN00062", "RUR: the pile has no length or no valid number of increments"},
    {263, "RUN00063", "Compute_PileHead_Stiffness_Cases: analysis not available"},
    {264, "RUN00064", "Compute_Pushover_Analysis: analysis not available"},
    {265, "RUN00065", "Compute_Pile_Buckling_Analysis: analysis not available"},
    {266, "RUN00066", "Compute_Layering_Correction: layering correction not available"},
};
const int Error_Table_Length = int(sizeof(Error_Table) / sizeof(Error_Table[0]));

}  // namespace zolva
