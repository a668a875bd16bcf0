// Response of the nodes and the pile head from the deflections of the last
// solution.
#pragma once

namespace zolva {

// Moment, slope, shear and stress at node i from the current deflections.
void Compute_Node_Response(int& i);

// Moment, slope and shear at the pile head from the current deflections
// (the head form of Compute_Node_Response, without its side effects).
void Compute_Head_Response(double& M, double& S, double& V);

}  // namespace zolva
