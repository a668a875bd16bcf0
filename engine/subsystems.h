// The routines of the run sequence that live in the solver part of the
// engine: the load-case loop, the node-to-section assignment, the node
// response and the analyses after the load cases.
#pragma once

namespace zolva {

// The load-case loop over cases 1..i_Num_Cases_To_Run; counts analysed and
// converged cases. An error that ends the run leaves i_Error_Code above 0.
void Run_Load_Cases(int& n_analysed, int& n_converged);

// Pile width, inertia, area, EI and section depth at distance x below the
// pile head along the pile (rd_Pile_Width_at_X and its siblings).
void Compute_Pile_Props_at_Depth_X(double& x);

// Gives every node 1..n its pile section (i_Section_of_Node and the section's node range).
void Assign_Nodes_To_Sections(int& n);

// Moment, slope, shear and stress at node i from the current deflections.
void Compute_Node_Response(int& i);

// Analyses after the load-case loop.
void Compute_PileHead_Stiffness_Cases();
void Compute_PileHead_Stiffness_Matrix();
void Compute_Pushover_Analysis();
void Compute_Pile_Buckling_Analysis();

}  // namespace zolva
