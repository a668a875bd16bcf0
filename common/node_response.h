// Response of the nodes and the pile head from the deflections of the last
// solution.
#pragma once

namespace zolva {

// The formulas of the response of a node, in the arithmetic of T (a double,
// or a wider number where a check takes them exactly): the printed figures
// and every check of them take them from here.

// Bending moment EI y'' from the second difference of the deflections.
template <class T>
inline T Node_Moment(double EI, T second_difference, double h2) {
    return EI * second_difference / h2;
}

// Slope from the difference of the deflections two increments apart.
template <class T>
inline T Node_Slope(T difference, double h) {
    return difference / (2.0 * h);
}

// Shear from the moments of the nodes beside the node and its slope.
template <class T>
inline T Node_Shear(T moment_below, T moment_above, T slope, double h, double P) {
    return (moment_below - moment_above) / (2.0 * h) + P * slope;
}

// Shear of the head from the third difference y(3) - 2 y(2) + 2 y(0) - y(-1)
// and its slope.
template <class T>
inline T Head_Shear(double EI, T third_difference, T slope, double h, double P) {
    return EI * third_difference / (2.0 * (h * h) * h) + P * slope;
}

// Shear of the head under a given deflection and slope: a one-sided
// difference of the moments of nodes 1 to 3, and the slope imposed.
template <class T>
inline T Head_Shear_Given_Slope(T M1, T M2, T M3, double slope, double h, double P) {
    return (4.0 * M2 - 3.0 * M1 - M3) / (2.0 * h) + P * slope;
}

// Moment, slope, shear and stress at node i from the current deflections.
void Compute_Node_Response(int& i);

// Moment, slope and shear at the pile head from the current deflections
// (the head form of Compute_Node_Response, without its side effects).
void Compute_Head_Response(double& M, double& S, double& V);

}  // namespace zolva
