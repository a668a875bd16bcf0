// The LOADING block (pile-head load cases and distributed lateral loads) and
// the SOIL MOVEMENTS block (lateral soil-movement profiles).
#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/soil_tables.h"
#include "common/output.h"
#include "input/block_readers.h"
#include "input/line_reader.h"

namespace zolva {

namespace {

// The load cases that the per-case profiles run over must fit the tables.
bool load_case_count_fits() {
    if (i_Number_of_Load_Cases <= Max_Load_Cases) return true;
    Stop_Count_Error("number of load cases", i_Number_of_Load_Cases, Max_Load_Cases);
    return false;
}

// The points of distributed-load profile j after its count line.
void read_dist_load_profile(int j) {
    int m = 0;
    if (!Read_Count(m, "number of distributed load points", Max_Dist_Load_Points)) return;
    Dist_Load_Num_Points(j) = m;
    if (m <= 0) {
        if (j == 0) {
            // No common profile: every profile is cleared (the counts are kept).
            Dist_Load_Depth.fill(0.0);
            Dist_Load_Value.fill(0.0);
        } else {
            for (int i = 1; i <= 2; ++i) Dist_Load_Depth(i, j) = Dist_Load_Value(i, j) = 0.0;
        }
        return;
    }
    for (int i = 1; i <= m; ++i)
        if (!Read_Values({Skip_Value(), As_Real(Dist_Load_Depth(i, j)), As_Real(Dist_Load_Value(i, j))})) return;
    if (iunits == i_USCS)
        for (int i = 1; i <= m; ++i) Dist_Load_Depth(i, j) *= 12.0;
}

// The points of soil-movement profile j after its count line.
void read_soil_movement_profile(int j) {
    int n = 0;
    if (!Read_Values({As_Int(n)})) return;
    i_Num_Soil_Movement_Points(j) = n;
    if (n < 2 || n > Max_Soil_Movement_Points) {
        Input_Message_Line m;
        Message_Add(m, "Number of lines specified for soil movement data = ");
        Message_Add_Int(m, n);
        Write_Error_Text({"**** Input Data Error No. 53 ****", "", Message_View(m),
                          "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""},
                         true, true);
        // The count is not kept: no profile of more than the table holds may stand.
        i_Num_Soil_Movement_Points(j) = 0;
        Stop_Input_Error(53);
        return;
    }
    for (int i = 1; i <= n; ++i)
        if (!Read_Values({Skip_Value(), As_Real(Soil_Movement_Depth(i, j)), As_Real(Soil_Movement_Value(i, j))})) return;
    if (iunits == i_SI)
        for (int i = 1; i <= n; ++i) Soil_Movement_Value(i, j) /= 1000.0;
}

}  // namespace

void Read_Pile_Head_Loading() {
    Out_Line(Message_Stream, "Reading pile head loading data");
    int n = 0;
    if (!Read_Count(n, "number of load cases", Max_Load_Cases)) return;
    i_Number_of_Load_Cases = n;
    for (int j = 1; j <= n; ++j) {
        int type = 0, a = 0, b = 0;
        if (!Read_Values({Skip_Value(), As_Int(type), As_Real(Load_Head_Value1(j)), As_Real(Load_Head_Value2(j)),
                          As_Real(Load_Axial_Force(j)), As_Int(a), As_Int(b)}))
            return;
        i_Load_BC_Type(j) = type;
        if (type < 1 || type > 5) {
            Input_Message_Line m;
            Message_Add(m, "Problem:  The pile-head boundary condition type of load case ");
            Message_Add_Int(m, j);
            Message_Add(m, " is ");
            Message_Add_Int(m, type);
            Message_Add(m, ", which is not one of the types 1 to 5.");
            Stop_Numbered_Input_Error(45, {Message_View(m)},
                                      "Solution: Enter 1 (shear and moment), 2 (shear and slope), 3 (shear and rotational "
                                      "stiffness), 4 (deflection and moment) or 5 (deflection and slope).");
            return;
        }
        // Flag a of 1 means "do not compute" the deflection against pile length.
        b_Compute_Ytop_vs_Length(j) = (a != 1);
        b_Analyze_Load_Case(j) = (b == 1);
    }
    if (b_UseDistributedLoading_One) {
        read_dist_load_profile(0);
        if (i_Error_Code > 0) return;
    }
    if (b_UseDistributedLoading_All) {
        if (!load_case_count_fits()) return;
        for (int j = 1; j <= i_Number_of_Load_Cases; ++j) {
            read_dist_load_profile(j);
            if (i_Error_Code > 0) return;
        }
    }
}

void Read_Soil_Movements() {
    if (!LRFD_Soil_Movement_Usable()) return;
    if (b_UseSoilMovement_One) {
        Out_Line(Message_Stream, "Reading soil movement data");
        read_soil_movement_profile(0);
        if (i_Error_Code > 0) return;
    }
    if (b_UseSoilMovement_All) {
        Out_Line(Message_Stream, "Reading multiple soil movement profile data");
        if (!load_case_count_fits()) return;
        for (int j = 1; j <= i_Number_of_Load_Cases; ++j) {
            read_soil_movement_profile(j);
            if (i_Error_Code > 0) return;
        }
    }
}

}  // namespace zolva
