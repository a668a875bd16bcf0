// Helpers for the pile solver tests: a uniform pile filled directly in the
// node arrays, the closed-form response of a long beam on an elastic
// foundation with an axial load, and streams attached to temporary files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <string>

#include "common/model/case_results.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/node_response.h"
#include "common/output.h"
#include "engine/solver.h"
#include "test_support.h"

namespace zolva_test {

using namespace zolva;

// Head quantities: deflection, slope, moment (EI y'') and shear (EI y''' + P y').
enum class Head_Quantity { Y, S, M, V };

// Long (semi-infinite) beam on an elastic foundation, EI y'''' + P y'' + k y = 0,
// with the decaying solution y = Re(C e^{r x}); two head conditions fix C.
struct Long_Beam {
    double EI, k, P;
    std::complex<double> r;
    double c1 = 0, c2 = 0;  // y = Re((c1 - i c2) e^{r x})

    Long_Beam(double ei, double kk, double p) : EI(ei), k(kk), P(p) {
        std::complex<double> r2 = std::complex<double>(-P, std::sqrt(4.0 * EI * k - P * P)) / (2.0 * EI);
        r = -std::sqrt(r2);
    }
    // Coefficients (a, b) of the quantity at the head: q = a c1 + b c2.
    void coefficients(Head_Quantity q, double& a, double& b) const {
        auto part = [&](int n, double& re, double& im) {
            std::complex<double> rn = std::pow(r, n);
            re = rn.real();
            im = rn.imag();
        };
        double re, im, re1, im1;
        switch (q) {
            case Head_Quantity::Y: a = 1.0; b = 0.0; return;
            case Head_Quantity::S: part(1, a, b); return;
            case Head_Quantity::M: part(2, re, im); a = EI * re; b = EI * im; return;
            case Head_Quantity::V:
                part(3, re, im);
                part(1, re1, im1);
                a = EI * re + P * re1;
                b = EI * im + P * im1;
                return;
        }
    }
    void impose(Head_Quantity q1, double v1, Head_Quantity q2, double v2) {
        double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
        coefficients(q1, a1, b1);
        coefficients(q2, a2, b2);
        double det = a1 * b2 - a2 * b1;
        c1 = (v1 * b2 - v2 * b1) / det;
        c2 = (a1 * v2 - a2 * v1) / det;
    }
    double at_head(Head_Quantity q) const {
        double a = 0, b = 0;
        coefficients(q, a, b);
        return a * c1 + b * c2;
    }
    double beta() const { return std::pow(k / (4.0 * EI), 0.25); }
};

// The state a run starts from, in US customary units, so tests do not depend
// on what another test left; every node is in section 1.
inline void Reset_Solver_State() {
    Start_As_A_Run_Starts();
    iunits = 1;
    i_Section_of_Node.fill(1);
}

// A uniform pile of n increments over length L: constant EI and soil modulus
// k at every node, no load. One elastic section carries the same EI.
inline void Set_Uniform_Pile(int n, double L, double EI, double k) {
    Reset_Solver_State();
    Num_Nodes = n + 1;
    NumberPileIncrements = n;
    PileLength = L;
    rd_Increment_Length = L / n;
    for (int i = 1; i <= n + 1; ++i) {
        X_Node(i) = (i - 1) * rd_Increment_Length;
        Depth_Node(i) = X_Node(i);
        EI_Node(i) = EI;
        EI_Elastic_Node(i) = EI;
        Es_Node(i) = k;
    }
    X_Node(n + 1) = L;
    i_Number_of_Sections = 1;
    i_Num_Prop_Points = 2;
    Prop_Point_Depth(1) = 0;
    Prop_Point_Depth(2) = L;
    for (int p = 1; p <= 2; ++p) {
        Prop_Point_Diameter(p) = 24.0;
        Prop_Point_Section_Depth(p) = 0.0;
        Prop_Point_Modulus(p) = 29.0e6;
        Prop_Point_Inertia(p) = EI / 29.0e6;
        Prop_Point_Area(p) = 100.0;
    }
    Pile_Section(1).i_Section_Type = Type_Elastic;
    Pile_Section(1).i_Elastic_Shape = 0;
}

// Solves once from the current deflections.
inline void Solve_Once(int k = 1) { Solve_Pile_Difference_Equations(k); }

// Computes the response of nodes 1..upto in order and leaves node `upto`'s values.
inline void Response_Through(int upto) {
    for (int i = 1; i <= upto; ++i) {
        int j = i;
        Compute_Node_Response(j);
    }
}

// A stream attached to a temporary file for the life of the object.
struct Captured_Stream {
    Output_Stream& stream;
    std::FILE* file;
    explicit Captured_Stream(Output_Stream& s) : stream(s), file(std::tmpfile()) { Out_Attach(stream, file, '.'); }
    ~Captured_Stream() {
        Out_Detach(stream);
        std::fclose(file);
    }
    std::string text() {
        if (stream.open) Out_End(stream);
        return Read_Temp_File(file);
    }
};

}  // namespace zolva_test
