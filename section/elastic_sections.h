// Curves of elastic and elastic-plastic sections.
#pragma once

namespace zolva {

// Curves of constant stiffness E*I of an elastic section, one per thrust.
void Compute_Elastic_Section_MEI(int& section);

// Elastic curves capped at the plastic moment, and the node capacities Mp_Node, Vcap_Node.
void Compute_Elastic_Plastic_Section_MEI(int& section);

}  // namespace zolva
