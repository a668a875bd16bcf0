// Whose loads an analysis carries, placed at the nodes.
#pragma once

namespace zolva {

// Whose loads an analysis carries, and those loads placed at the nodes
// 1..Num_Nodes (each set-up states its rule with these).
// The last case the load-case loop analysed (load case or LRFD
// combination), 0 when it analysed none.
int fn_Last_Analysed_Load_Case();

// The distributed-load profile of load case n: its own under
// UseDistributedLoading ALL, the one profile (0) otherwise.
int fn_Dist_Load_Profile_Of_Case(int n);

// The soil-movement profile of load case n: the one profile (0) under
// UseSoilMovement ONE, its own under ALL; -1 (none) otherwise.
int fn_Soil_Movement_Profile_Of_Case(int n);

// Q_Node and Dist_Load_Node cleared, then the distributed load of the
// profile at the nodes; a profile below 0 is none.
void Set_Distributed_Load_Of_Profile(int profile);

// The distributed load of load case n (the factored load of combination n
// with LRFD, after Compute_Distributed_Lateral_Loads at these nodes); none
// for n below 1.
void Set_Distributed_Load_Of_Case(int n);

// Ysoil_Node cleared, then the soil movement of the profile at the nodes;
// none for a profile below 0 or of fewer than two points.
void Set_Soil_Movement_Of_Profile(int profile);

}  // namespace zolva
