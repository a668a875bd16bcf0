// Distributed loads, soil movement and side-resistance couples at the nodes.
#pragma once

namespace zolva {

double fn_Dist_Load_at_Node(double& x, int& profile);

void Compute_Distributed_Lateral_Loads();

double fn_LRFD_Dist_Load_at_Node(int& i, int& comb);

void Interpolate_Soil_Movement_At_Nodes(int& n, int& profile);

void Compute_Side_Resistance_Moment();

double fn_Side_Resistance_at_Depth_X(double& z);

}  // namespace zolva
