// The one table of numbered errors: every error the engine raises, with its
// identifier and the routine or input block that raises it.
#include "engine/errors.h"

namespace zolva {

// Pairs each error number with a fixed text identifier and a sentence naming the routine and
// condition behind it, as constant data with no logic of its own. The number and the identifier
// encode the same thing: a number in the 100s gives INP and one in the 200s gives RUN, followed by
// its last two digits padded to five, so 125 is INP00025 and 260 is RUN00060. Rows are grouped by
// stage of the run, not sorted, and the numbers have gaps, so a row's position says nothing about
// its number and a search must not assume ascending order. No number appears twice, which keeps a
// lookup by number unambiguous.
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
    // Input file reader: block loop, options, loading, soil layers.
    {134, "INP00034", "input line reader: the file ends before END"},
    {135, "INP00035", "Read_Values: a value is missing or not of the kind asked for"},
    {136, "INP00036", "Check_Required_Options: Units, NumberPileIncrements, IterationsLimit, MaxDeflectionLimit or ConvergenceTolerance not set"},
    {137, "INP00037", "Stop_Count_Error: a count larger than its table"},
    {138, "INP00038", "Read_Soil_Layers: soil code outside 1 to 18"},
    {145, "INP00045", "Read_Pile_Head_Loading: boundary-condition type outside 1 to 5"},
    {146, "INP00046", "Read_Soil_Layers: layer bottom not below its top"},
    {147, "INP00047", "Read_LRFD_Loads, Read_LRFD_Factors, Check_Required_Options: LRFD input not supported"},
    {153, "INP00053", "Read_Soil_Movements: soil movement input"},
    {155, "INP00055", "Read_Options: fewer than 40 pile increments"},
    {156, "INP00056", "Read_Options: more than 500 pile increments"},
    {165, "INP00065", "Read_Options: convergence tolerance too small"},
    {166, "INP00066", "Read_Options: convergence tolerance too large"},
    {167, "INP00067", "Read_Options: convergence tolerance too small (SI)"},
    {168, "INP00068", "Read_Options: convergence tolerance too large (SI)"},
    {175, "INP00075", "Read_Options: deflection limit not above zero"},
    {181, "INP00081", "Read_Options: iterations limit outside 30 to 1000"},
    {199, "INP00099", "Read_Input_File, Read_Options, Read_Sections, Read_Concrete_Data: a line out of place"},
    // Pile sections reader and bar layouts.
    {151, "INP00051", "Read_Sections: more than 20 sections"},
    {152, "INP00052", "Read_Sections: section type outside 0 to 18"},
    {154, "INP00054", "Read_Sections: micropile sections are not supported"},
    {157, "INP00057", "Read_Rebar_Data: unknown rebar layout keyword"},
    {158, "INP00058", "Read_Strand_Data: strand pattern outside 0 to 2"},
    {159, "INP00059", "Read_Strand_Data: strand type or size outside the table"},
    {161, "INP00061", "Read_Elastic_Section, Read_Elastic_Plastic_Section: shape outside 1 to 9"},
    {164, "INP00064", "section readers: bars, strands, curve points or curves past their table"},
    {192, "INP00092", "Read_Rebar_Data: rectangular bundle count differs from the rim positions"},
    {193, "INP00093", "Read_Sections: type-13 curve with zero stiffness or curvature"},
    {195, "INP00095", "section sub-block readers: sub-block input"},
    {239, "RUN00039", "Layout_Bars_In_Circle, Layout_Bars_In_Rectangle: bar larger than the section"},
    {240, "RUN00040", "Layout_Bars_In_Circle, Layout_Bars_In_Rectangle: section dimension not above 0"},
    {241, "RUN00041", "Layout_Bars_In_Circle, Layout_Bars_In_Rectangle: cover not above 0"},
    {242, "RUN00042", "Layout_Bars_In_Circle, Layout_Bars_In_Rectangle: bundles outside 1 to 300"},
    {243, "RUN00043", "Layout_Bars_In_Circle, Layout_Bars_In_Rectangle: bars per bundle outside 1 to 3"},
    {244, "RUN00044", "Layout_Bars_In_Circle, Layout_Bars_In_Rectangle: bar circle or layout not above 0"},
    // Report writer: echo cross-checks and results.
    {117, "INP00017", "Echo_Input_Data: pile property points not 2 to 40"},
    {118, "INP00018", "Echo_Input_Data: lowest layer bottom above the pile tip"},
    {119, "INP00019", "Echo_Input_Data: ground surface above the first unit-weight depth"},
    {120, "INP00020", "Echo_Input_Data: first unit-weight depth differs from the ground surface"},
    {121, "INP00021", "Echo_Input_Data: first p-multiplier depth above the ground surface"},
    {122, "INP00022", "Echo_Input_Data: cyclic loading with fewer than 2 cycles"},
    {129, "INP00029", "Echo_PY_Output_Depths: output depth above the ground surface"},
    {130, "INP00030", "Echo_PY_Output_Depths: output depth below the pile tip"},
    {176, "INP00076", "Echo_Input_Data: a count outside its table"},
    {285, "RUN00085", "Write_Pile_Response: case number or node count outside the tables"},
    // Section bending stiffness.
    {107, "INP00007", "Compute_Elastic_Plastic_Section_MEI: plastic moment not above 0"},
    {177, "INP00077", "Compute_Elastic_Section_MEI, Compute_Elastic_Plastic_Section_MEI: modulus, inertia or dimension not above 0"},
    {178, "INP00078", "Check_Input_MEI_Curves: no input curves, more than 100, or thrusts not increasing"},
    {179, "INP00079", "Check_Input_MEI_Curves: a curve with fewer than 2 or more than 150 points"},
    {180, "INP00080", "Check_Input_MEI_Curves: zero stiffness or a value that is not a number"},
    {280, "RUN00080", "Compute_Moment_Curvature: moment-curvature analysis of sliced sections not available"},
    {281, "RUN00081", "Compute_Section_Bending_Stiffness: section type or number outside the tables"},
    {282, "RUN00082", "Compute_Elastic_Section_MEI, Compute_Elastic_Plastic_Section_MEI: more than 100 thrusts"},
};
// The row count comes from the array itself, total bytes over the bytes of one row, so adding or
// removing a row needs no second edit; the 68 rows above give 68, with valid indices 0 to 67. It
// has to follow the initializer, because the array has no written bound and sizeof cannot be
// applied to it until the rows have fixed its size. The cast turns the unsigned result of sizeof
// into an int, so that comparing it with an int index mixes no signed and unsigned values. A const
// at namespace scope is private to its source file unless a declaration seen earlier makes it
// extern.
const int Error_Table_Length = int(sizeof(Error_Table) / sizeof(Error_Table[0]));

}  // namespace zolva
