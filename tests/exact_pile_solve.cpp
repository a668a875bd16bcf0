// Independent quadruple-precision solve of the pile's finite-difference
// equations (see exact_pile_solve.h).
#include "exact_pile_solve.h"

#include <cstdio>
#include <cstdlib>

namespace zolva_test {

namespace {

// Banded matrix over unknowns 0..n-1: row r keeps columns r-KL .. r+KU+KL
// (room for the fill of partial pivoting).
constexpr int KL = 2, KU = 3, Width = 2 * KL + KU + 1;

struct Band {
    int n = 0;
    std::vector<Quad> a, b;
    void Reset(int size) {
        n = size;
        a.assign(std::size_t(n) * Width, 0);
        b.assign(std::size_t(n), 0);
    }
    Quad& at(int r, int c) { return a[std::size_t(r) * Width + std::size_t(c - r + KL)]; }
    bool in_band(int r, int c) const { return c - r + KL >= 0 && c - r + KL < Width && c >= 0 && c < n; }
    void set(int r, int c, Quad v) {
        if (!in_band(r, c)) std::abort();
        at(r, c) += v;
    }
};

// The unknown of node j (-1..N+1).
inline int U(int j) { return j + 1; }

// Assembles the pile's equations for the axial load P into m: the row of
// unknown U(j) holds the equation of node j (interior, tip or node N+1), the
// rows of U(-1) and U(0) the two head rows.
void Assemble(const Exact_Pile_Problem& p, Quad P, Band& m) {
    const int N = p.N;
    m.Reset(N + 3);
    const Quad h = p.h, h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
    const Quad ph2 = P * h2;
    auto R = [&](int j) -> Quad {
        if (j <= 2) return p.R[1];  // R(0) = R(1), and the solver sets R(2) = R(1)
        return p.R[std::size_t(j)];
    };
    // Interior nodes 1..N-1.
    for (int i = 1; i <= N - 1; ++i) {
        const int r = U(i);
        const Quad Rm1 = R(i - 1), Rm = R(i), Rp1 = R(i + 1);
        m.set(r, U(i - 2), Rm1);
        m.set(r, U(i - 1), -2 * (Rm1 + Rm) + ph2);
        m.set(r, U(i), Rm1 + 4 * Rm + Rp1 - 2 * ph2 + p.k[std::size_t(i)] * h4);
        m.set(r, U(i + 1), -2 * (Rm + Rp1) + ph2);
        m.set(r, U(i + 2), Rp1);
        m.b[std::size_t(r)] = p.Q[std::size_t(i)] * h4;
    }
    // Tip row: (R(N) + R(N-1)) (y(N-2) - 2 y(N-1) + y(N)) - 2 P h^2 (y(N) - y(N-1)) + k(N) h^4 y(N)
    //   = Q(N) h^4 + 2 h^2 Mt - 2 h^3 Vt, Mt = kM (y(N-1) - y(N)) / h + Mc, Vt = kV y(N) + Vc.
    {
        const int r = U(N);
        const Quad S = R(N) + R(N - 1);
        m.set(r, U(N - 2), S);
        m.set(r, U(N - 1), -2 * S + 2 * ph2 - 2 * h * p.kM);
        m.set(r, U(N), S - 2 * ph2 + p.k[std::size_t(N)] * h4 + 2 * h3 * p.kV + 2 * h * p.kM);
        m.b[std::size_t(r)] = p.Q[std::size_t(N)] * h4 + 2 * h2 * p.Mc - 2 * h3 * p.Vc;
    }
    // Node N+1: R(N) (y(N-1) - 2 y(N) + y(N+1)) / h^2 = Mt.
    {
        const int r = U(N + 1);
        const Quad RN = R(N);
        m.set(r, U(N + 1), RN);
        m.set(r, U(N), -2 * RN + h * p.kM);
        m.set(r, U(N - 1), RN - h * p.kM);
        m.b[std::size_t(r)] = p.Mc * h2;
    }
    // Head rows, scaled as the engine's head system holds them: the shear
    // row (y(-1)..y(3)) in the row of U(0), the other row in that of U(-1),
    // so that both lie in the band.
    const Quad R1 = R(1);
    const int r1 = U(0), r2 = U(-1);
    auto shear_row = [&](int r) {
        const Quad q = ph2 / R1;
        m.set(r, U(3), 1);
        m.set(r, U(2), -(2 - q));
        m.set(r, U(0), 2 - q);
        m.set(r, U(-1), -1);
        m.b[std::size_t(r)] = 2 * p.V_head * h3 / R1;
    };
    auto moment_row = [&](int r) {
        m.set(r, U(2), 1);
        m.set(r, U(1), -2);
        m.set(r, U(0), 1);
        m.b[std::size_t(r)] = p.M_head * h2 / R1;
    };
    auto slope_row = [&](int r) {
        m.set(r, U(2), 1);
        m.set(r, U(0), -1);
        m.b[std::size_t(r)] = 2 * h * p.S_head;
    };
    auto deflection_row = [&](int r) {
        m.set(r, U(1), 1);
        m.b[std::size_t(r)] = p.y_head;
    };
    switch (p.bc) {
    case 1: shear_row(r1); moment_row(r2); break;
    case 2: shear_row(r1); slope_row(r2); break;
    case 3: {
        shear_row(r1);
        const Quad q = h * p.kr_head / (2 * R1);
        m.set(r2, U(2), 1 - q);
        m.set(r2, U(1), -2);
        m.set(r2, U(0), 1 + q);
        m.b[std::size_t(r2)] = 0;
        break;
    }
    case 4: moment_row(r1); deflection_row(r2); break;
    default: deflection_row(r1); slope_row(r2); break;
    }
}

// Gaussian elimination with partial pivoting on the band, rows equilibrated
// first; x gets the solution. Returns the sign of the determinant (0 when a
// pivot is exactly zero).
int Eliminate(Band& m, std::vector<Quad>& x) {
    const int n = m.n;
    int sign = 1;
    // Equilibrate: every row scaled to a largest coefficient of 1 (a positive
    // factor: the determinant keeps its sign).
    for (int r = 0; r < n; ++r) {
        Quad big = 0;
        for (int c = r - KL; c <= r + KU + KL; ++c)
            if (m.in_band(r, c) && Quad_Abs(m.at(r, c)) > big) big = Quad_Abs(m.at(r, c));
        if (big == 0) return 0;
        for (int c = r - KL; c <= r + KU + KL; ++c)
            if (m.in_band(r, c)) m.at(r, c) /= big;
        m.b[std::size_t(r)] /= big;
    }
    for (int c = 0; c < n; ++c) {
        int piv = c;
        for (int r = c + 1; r <= c + KL && r < n; ++r)
            if (Quad_Abs(m.at(r, c)) > Quad_Abs(m.at(piv, c))) piv = r;
        if (m.at(piv, c) == 0) return 0;
        const int last = c + KU + KL < n - 1 ? c + KU + KL : n - 1;
        if (piv != c) {
            sign = -sign;
            for (int j = c; j <= last; ++j) {
                const Quad t = m.at(c, j);
                m.at(c, j) = m.at(piv, j);
                m.at(piv, j) = t;
            }
            const Quad t = m.b[std::size_t(c)];
            m.b[std::size_t(c)] = m.b[std::size_t(piv)];
            m.b[std::size_t(piv)] = t;
        }
        const Quad d = m.at(c, c);
        if (d < 0) sign = -sign;
        for (int r = c + 1; r <= c + KL && r < n; ++r) {
            const Quad f = m.at(r, c) / d;
            if (f == 0) continue;
            m.at(r, c) = 0;
            for (int j = c + 1; j <= last; ++j) m.at(r, j) -= f * m.at(c, j);
            m.b[std::size_t(r)] -= f * m.b[std::size_t(c)];
        }
    }
    x.assign(std::size_t(n), 0);
    for (int r = n - 1; r >= 0; --r) {
        Quad sum = m.b[std::size_t(r)];
        const int last = r + KU + KL < n - 1 ? r + KU + KL : n - 1;
        for (int j = r + 1; j <= last; ++j) sum -= m.at(r, j) * x[std::size_t(j)];
        x[std::size_t(r)] = sum / m.at(r, r);
    }
    return sign;
}

}  // namespace

bool Solve_Exact_Pile(const Exact_Pile_Problem& p, Exact_Pile_Solution& s) {
    Band m;
    Assemble(p, p.P, m);
    s.determinant_sign = Eliminate(m, s.y_store);
    s.solved = s.determinant_sign != 0;
    if (s.solved) Exact_Node_Response(p, s);
    return s.solved;
}

void Exact_Node_Response(const Exact_Pile_Problem& p, Exact_Pile_Solution& s) {
    const int N = p.N;
    const Quad h = p.h, h2 = h * h, P = p.P;
    s.M.assign(std::size_t(N) + 2, 0);
    s.S.assign(std::size_t(N) + 2, 0);
    s.V.assign(std::size_t(N) + 2, 0);
    auto R = [&](int j) -> Quad { return j <= 2 ? p.R[1] : p.R[std::size_t(j)]; };
    auto Mc = [&](int j) { return R(j) * (s.y(j - 1) - 2 * s.y(j) + s.y(j + 1)) / h2; };
    // Head.
    {
        const Quad M = R(1) * (s.y(0) - 2 * s.y(1) + s.y(2)) / h2;
        Quad S = (s.y(2) - s.y(0)) / (2 * h), V;
        if (p.bc == 5) {
            S = p.S_head;
            V = (4 * Mc(2) - 3 * M - Mc(3)) / (2 * h) + P * S;
        } else {
            V = R(1) * (s.y(3) - 2 * s.y(2) + 2 * s.y(0) - s.y(-1)) / (2 * h2 * h) + P * S;
        }
        s.M[1] = M;
        s.S[1] = S;
        s.V[1] = V;
    }
    for (int i = 2; i <= N - 1; ++i) {
        s.M[std::size_t(i)] = Mc(i);
        s.S[std::size_t(i)] = (s.y(i + 1) - s.y(i - 1)) / (2 * h);
        s.V[std::size_t(i)] = (Mc(i + 1) - s.M[std::size_t(i - 1)]) / (2 * h) + P * s.S[std::size_t(i)];
    }
    s.M[std::size_t(N)] = p.kM * (s.y(N - 1) - s.y(N)) / h + p.Mc;
    s.V[std::size_t(N)] = p.kV * s.y(N) + p.Vc;
    s.S[std::size_t(N)] = (s.y(N) - s.y(N - 1)) / h;
}

bool Exact_Pile_Is_Stable(const Exact_Pile_Problem& p, int steps) {
    Band m;
    std::vector<Quad> x;
    Assemble(p, 0, m);
    const int sign0 = Eliminate(m, x);
    if (sign0 == 0) return false;
    if (p.P <= 0) return true;  // tension (or none) only stiffens the pile
    for (int s = 1; s <= steps; ++s) {
        Assemble(p, p.P * Quad(s) / Quad(steps), m);
        if (Eliminate(m, x) != sign0) return false;
    }
    return true;
}

std::string Quad_Text(Quad v) {
    // Decimal digits by repeated scaling: enough for a report line.
    if (v == 0) return "0";
    std::string out = v < 0 ? "-" : "";
    v = Quad_Abs(v);
    int e = 0;
    while (v >= 10) {
        v /= 10;
        ++e;
    }
    while (v < 1) {
        v *= 10;
        --e;
    }
    for (int d = 0; d < 20; ++d) {
        int digit = int(v);
        if (digit > 9) digit = 9;
        out += char('0' + digit);
        if (d == 0) out += '.';
        v = (v - digit) * 10;
    }
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%+d", e);
    return out + tail;
}

}  // namespace zolva_test
