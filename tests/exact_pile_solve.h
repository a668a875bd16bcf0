// An independent solve of the pile's finite-difference equations in
// quadruple precision (113-bit __float128): the reference against which the
// tests measure the figures the engine prints.
//
// The equations are those the engine's solver holds, assembled here whole
// over the unknowns y(-1)..y(N+1) and solved by Gaussian elimination with
// partial pivoting on the band (no recursion, no head system): the
// difference equation of every node 1..N-1 (R(0) = R(1), R(2) = R(1)), the
// tip row with the tip springs (shear kV y(N) + Vc, moment
// kM (y(N-1) - y(N)) / h + Mc), the row of node N+1 that carries the tip
// moment's curvature, and the two rows of the head condition. The moments,
// slopes and shears are then taken from the exact deflections by the same
// difference formulas as the engine's node response.
#pragma once

#include <string>
#include <vector>

namespace zolva_test {

using Quad = __float128;

inline Quad Quad_Abs(Quad v) { return v < 0 ? -v : v; }

// One pile's equations. Node tables are indexed by node 1..N (entry 0 unused).
struct Exact_Pile_Problem {
    int N = 0;                    // number of nodes
    Quad h = 0;                   // node spacing
    Quad P = 0;                   // axial load, compression positive
    std::vector<Quad> R, k, Q;    // bending stiffness, soil modulus, nodal load per length
    int bc = 1;                   // head condition 1..5
    Quad y_head = 0, V_head = 0, M_head = 0, S_head = 0, kr_head = 0;
    Quad kV = 0, Vc = 0, kM = 0, Mc = 0;  // tip springs as the tip rows hold them

    void Resize(int nodes) {
        N = nodes;
        R.assign(std::size_t(nodes) + 2, 0);
        k.assign(std::size_t(nodes) + 2, 0);
        Q.assign(std::size_t(nodes) + 2, 0);
    }
};

// The exact solution and the response at every node.
struct Exact_Pile_Solution {
    bool solved = false;          // the system was not singular
    // Sign of the determinant of the system as assembled (+1 or -1; 0 when singular).
    int determinant_sign = 0;
    std::vector<Quad> y_store;    // y(-1)..y(N+1) at index j+1
    std::vector<Quad> M, S, V;    // node response, nodes 1..N
    Quad y(int j) const { return y_store[std::size_t(j + 1)]; }
};

// Solves the equations of `p`; false when the system is singular in
// quadruple precision.
bool Solve_Exact_Pile(const Exact_Pile_Problem& p, Exact_Pile_Solution& s);

// Moments, slopes and shears of nodes 1..N from the solved deflections, by
// the engine's difference formulas (head forms by condition, tip moment and
// shear from the tip springs).
void Exact_Node_Response(const Exact_Pile_Problem& p, Exact_Pile_Solution& s);

// True when the pile under its axial load is stable: the determinant of its
// system keeps the sign it has without axial load for every fraction of the
// load from 0 to 1 (sampled in `steps` steps, and always at the load itself).
bool Exact_Pile_Is_Stable(const Exact_Pile_Problem& p, int steps = 16);

// A quadruple value printed with 20 significant digits.
std::string Quad_Text(Quad v);

}  // namespace zolva_test
