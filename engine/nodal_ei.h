// Bending stiffness of the nodes from the moment-curvature tables.
#pragma once

namespace zolva {

// The stiffness of every node kept as that of the previous iteration.
void Save_Previous_EI();

// The stiffness of every node of a nonlinear section from its curves at
// thrust level t and axial thrust p, with the plastic-hinge flags.
void Update_Nodal_EI(int& t, double& p);

// Some pile section has moment-EI-curvature tables to read.
bool Section_Tables_Built();

// Under tension (p below 0) after iteration 100: the stiffness of every node
// averaged with the previous one at every other turn of the countdown.
void Relax_EI_Iteration(int& k, int& countdown, double& p);

}  // namespace zolva
