// The list of axial thrusts for which every section's moment-curvature
// tables are built: the load cases' axial loads (in LRFD runs the
// combinations' thrusts, which the LRFD echo sets), the thrust of the
// pile-head stiffness cases, the pushover thrust and the ramp of buckling
// loads, in the units of the section tables (kips in US customary runs, kN in
// SI runs), sorted, without repeats. Every analysis finds the curves of its
// own thrust in it.
#include "engine/model/load_tables.h"
#include "engine/model/run_state.h"
#include "engine/model/section_tables.h"
#include "input/input_reader.h"

namespace zolva {

namespace {

// Appends the thrusts of the analyses after the load cases (input force
// unit) to the list after entry k: the stiffness thrust when the list lacks
// it, the pushover thrust and the buckling ramp.
int append_special_thrusts(int k, bool add_stiffness_thrust, double stiffness_thrust) {
    if (b_ComputeKmatrix && add_stiffness_thrust && k < Max_Thrusts) MEI_Thrust_List(++k) = stiffness_thrust;

    if (b_ComputePushover && k < Max_Thrusts) MEI_Thrust_List(++k) = rd_Pushover_Axial_Thrust;

    if (b_ComputePileBuckling && k < Max_Thrusts) {
        const int nb = i_Num_Buckling_Steps;
        const double p_min = rd_Buckling_Min_Load, p_max = rd_Buckling_Max_Load;
        const int room = Max_Thrusts - k;
        int stride = 1;
        if (k + nb > Max_Thrusts) stride = nb / room;
        int m = nb >= 1 ? (nb + stride - 1) / stride : 0;
        // The stride alone does not always bring the loads within the room
        // left; the loads beyond it are not taken.
        if (m > room) m = room;
        for (int i = 0; i < m; ++i) {
            const double load = nb > 1 ? p_min + (i * stride) * (p_max - p_min) / (nb - 1) : p_min;
            MEI_Thrust_List(++k) = load;
        }
    }
    return k;
}

// Sorts entries 1..k ascending and keeps each value once; returns the count kept.
int sort_without_repeats(int k) {
    for (int i = 1; i <= k - 1; ++i)
        for (int j = i + 1; j <= k; ++j)
            if (MEI_Thrust_List(i) > MEI_Thrust_List(j)) {
                const double t = MEI_Thrust_List(i);
                MEI_Thrust_List(i) = MEI_Thrust_List(j);
                MEI_Thrust_List(j) = t;
            }
    if (k < 2) return k;
    int kept = 1;
    for (int i = 2; i <= k; ++i) {
        bool repeated = false;
        for (int j = 1; j <= kept; ++j)
            if (MEI_Thrust_List(i) == MEI_Thrust_List(j)) {
                repeated = true;
                break;
            }
        if (!repeated) MEI_Thrust_List(++kept) = MEI_Thrust_List(i);
    }
    for (int i = kept + 1; i <= k; ++i) MEI_Thrust_List(i) = 0.0;
    return kept;
}

}  // namespace

void Build_Axial_Thrust_List() {
    // In LRFD runs the echo of the LRFD loadings sets the list; interaction
    // runs and piles without a section need none.
    if (b_ComputeInteraction || i_Number_of_Sections <= 0 || b_UseLRFD) return;

    MEI_Thrust_List.fill(0.0);
    int k = 0;

    // The load cases (at most as many as the load-case tables hold).
    const int n_cases = i_Number_of_Load_Cases < Max_Load_Cases ? i_Number_of_Load_Cases : Max_Load_Cases;
    for (int i = 1; i <= n_cases; ++i) MEI_Thrust_List(++k) = Load_Axial_Force(i);

    // The pile-head stiffness cases carry load case 1's thrust, which the
    // list holds already, and 0 in a run without a load case.
    k = append_special_thrusts(k, n_cases < 1 && i_Analysis_Type != i_Analysis_Type_EI_Only, 0.0);

    // Pounds to kips, except for bending-properties-only runs whose thrusts are
    // fractions of the section capacities.
    const bool fractions = i_Analysis_Type == i_Analysis_Type_EI_Only && i_Axial_Thrust_Input_Mode <= 1;
    if (iunits == i_USCS && !fractions)
        for (int i = 1; i <= k; ++i) MEI_Thrust_List(i) /= 1000.0;

    i_Num_MEI_Thrusts = sort_without_repeats(k);
}

void Add_Special_Analysis_Thrusts() {
    const int n = i_Num_MEI_Thrusts < 0 ? 0 : (i_Num_MEI_Thrusts > Max_Thrusts ? Max_Thrusts : i_Num_MEI_Thrusts);
    // The stiffness cases carry load case 1's thrust of a LOADING block (0
    // without one), which no combination need have.
    const int from = n;
    int k = append_special_thrusts(n, true, Load_Axial_Force(1));
    if (iunits == i_USCS)
        for (int i = from + 1; i <= k; ++i) MEI_Thrust_List(i) /= 1000.0;
    i_Num_MEI_Thrusts = sort_without_repeats(k);
}

}  // namespace zolva
