// The side-resistance couples of the node pairs (2, 3), (4, 5), ... as a law
// of stick and slip. The couple of a pair resists the pair's rotation, read
// as y(i+2) - y(i) for the pair (i, i+1), up to its full value (the unsigned
// couple of Compute_Side_Resistance_Moment): a pair that rotates carries its
// full couple against the rotation; a pair that does not rotate carries the
// part of its full couple, of either sign, that keeps it from rotating.
//
// Each solve first signs the full couples by the deflections of the solve
// before. A case whose signs settle is solved by that alone. Once a pair's
// sign has turned back and forth in successive solves while the largest
// change of deflection has stopped falling (the signs swing between states
// and no number of iterations converges), the couples of the case are solved
// as the law: a pair that is held (stuck) takes the couple that keeps y(i) = y(i+2)
// as an unknown, found from the rotations that unit couples of the held pairs
// give the pile of the solve (a small dense system); a held pair whose couple
// would pass its full value is released to slip the way the couple pushes,
// and a slipping pair that turns against its couple is held. The pile is then
// solved again for the couples found, so that every solve ends in a state
// that satisfies the law.
#include <cmath>
#include <utility>

#include "common/model/fixed_array.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "engine/side_resistance.h"
#include "engine/solver.h"

namespace zolva {

namespace {

// Pairs (2p, 2p+1) with 2p + 1 < Num_Nodes.
constexpr int Max_Pairs = (Max_Nodes - 2) / 2;

// Sign turns of one pair in successive solves (from one sign to the other,
// then back) after which the couples of the case are solved as the law, once
// the largest change of deflection has stopped falling: over the last two
// solves it kept at least this part of itself (a case whose signs turn on its
// way to a solution runs as before).
constexpr int Turns_To_Hold = 2;
constexpr double Not_Falling_Part = 0.9;
// A held pair is released when its couple passes the full couple by more
// than this part of it.
constexpr double Share_Tolerance = 1e-9;
// A slipping pair is held when it rotates against its couple by more than
// this part of the largest deflection of the pile.
constexpr double Rotation_Tolerance = 1e-9;
// Changes of the shares smaller than this are the rounding of the solve.
constexpr double Share_Change_Rounding = 1e-12;
// Rounds of the active set in which every pair that breaks the law changes
// at once; later rounds change one pair at a time.
constexpr int Rounds_All_At_Once = 8;

// Per pair p: the part of its full couple the pair carries, in -1..1 (the
// sign of slip, or the share of a held pair); held or slipping; the last sign
// the full couple took and the number of its turns in successive solves.
FArray<double, 1, Max_Pairs> Pair_Share;
FArray<bool, 1, Max_Pairs> b_Pair_Held;
FArray<int, 1, Max_Pairs> Pair_Last_Sign, Pair_Turns;
// The couples of the case are solved as the law.
bool b_Pairs_By_Law = false;
// rd_dYmax of the last three solves (1 the last), how many are recorded, and
// the solves of the case so far.
double Recent_dYmax[4] = {};
int Solves_Recorded = 0, Solves_Of_Case = 0;

// Rotation of pair p per unit share of pair q in the pile of the solve, and
// whether the column of q is computed for this solve.
FArray2<double, 1, Max_Pairs, 1, Max_Pairs> Rotation_Per_Share;
FArray<bool, 1, Max_Pairs> b_Column_Ready;
// Shares and rotations of the solve before the search for the held pairs, and the
// work storage of the dense system of the held pairs.
FArray<double, 1, Max_Pairs> Share_Before, Rotation_Before, Pair_Rotation;
FArray<int, 1, Max_Pairs> Held_List;
FArray2<double, 1, Max_Pairs, 1, Max_Pairs> Held_System;
FArray<double, 1, Max_Pairs> Held_Rhs;
// The full couple of one pair as a load, the pile's response to it and the
// work storage of that response.
Node_Real Unit_Load, Unit_Response;
Pile_Response_Work Unit_Work;

int pair_count() { return Num_Nodes >= 3 ? (Num_Nodes - 2) / 2 : 0; }

// Sign of the full couple of pair p from the deflections of the solve before.
double sign_from_deflections(int p) {
    const int i = 2 * p;
    if (Y_Node(i) > Y_Node(i + 2)) return -1.0;
    if (Y_Node(i) < Y_Node(i + 2)) return 1.0;
    return 0.0;
}

// The law governs a pair with a full couple above 0.
bool governed(int p) { return Side_Resistance_Couple_Node(2 * p) > 0.0; }

// Column q of Rotation_Per_Share: the rotations of every governed pair under
// the full couple of pair q alone.
void compute_column(int q) {
    if (b_Column_Ready(q)) return;
    const int np = pair_count();
    Unit_Load(2 * q) = Side_Resistance_Couple_Node(2 * q);
    Unit_Load(2 * q + 1) = Side_Resistance_Couple_Node(2 * q + 1);
    Solve_Pile_Load_Response(Unit_Load, Unit_Work, Unit_Response);
    Unit_Load(2 * q) = 0.0;
    Unit_Load(2 * q + 1) = 0.0;
    for (int p = 1; p <= np; ++p) Rotation_Per_Share(p, q) = Unit_Response(2 * p + 2) - Unit_Response(2 * p);
    b_Column_Ready(q) = true;
}

// Solves the n x n system of the held pairs in Held_System and Held_Rhs by
// elimination with partial pivoting; the solution replaces Held_Rhs. False
// when the system is singular.
bool solve_held_system(int n) {
    for (int k = 1; k <= n; ++k) {
        int piv = k;
        for (int i = k + 1; i <= n; ++i)
            if (std::fabs(Held_System(i, k)) > std::fabs(Held_System(piv, k))) piv = i;
        if (!(std::fabs(Held_System(piv, k)) > 0.0) || !std::isfinite(Held_System(piv, k))) return false;
        if (piv != k) {
            for (int j = k; j <= n; ++j) std::swap(Held_System(k, j), Held_System(piv, j));
            std::swap(Held_Rhs(k), Held_Rhs(piv));
        }
        for (int i = k + 1; i <= n; ++i) {
            const double f = Held_System(i, k) / Held_System(k, k);
            if (f == 0.0) continue;
            for (int j = k + 1; j <= n; ++j) Held_System(i, j) -= f * Held_System(k, j);
            Held_Rhs(i) -= f * Held_Rhs(k);
        }
    }
    for (int i = n; i >= 1; --i) {
        double sum = Held_Rhs(i);
        for (int j = i + 1; j <= n; ++j) sum -= Held_System(i, j) * Held_Rhs(j);
        Held_Rhs(i) = sum / Held_System(i, i);
    }
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(Held_Rhs(i))) return false;
    return true;
}

// One round of the active set: the shares of the held pairs that keep them
// from rotating, with the slipping pairs at their full couples, and the
// rotations of the slipping pairs that follow. False when the held pairs
// cannot be solved.
bool solve_held_shares() {
    const int np = pair_count();
    int n = 0;
    for (int p = 1; p <= np; ++p) {
        if (!governed(p)) continue;
        if (b_Pair_Held(p)) {
            Held_List(++n) = p;
            compute_column(p);
        } else if (Pair_Share(p) != Share_Before(p)) {
            compute_column(p);
        }
    }
    // Rotation of each held pair with the held shares as they were and the
    // slipping pairs at their new couples.
    for (int a = 1; a <= n; ++a) {
        const int p = Held_List(a);
        double r = Rotation_Before(p);
        for (int q = 1; q <= np; ++q)
            if (governed(q) && !b_Pair_Held(q) && Pair_Share(q) != Share_Before(q))
                r += Rotation_Per_Share(p, q) * (Pair_Share(q) - Share_Before(q));
        Held_Rhs(a) = -r;
        for (int b = 1; b <= n; ++b) Held_System(a, b) = Rotation_Per_Share(p, Held_List(b));
    }
    if (n > 0 && !solve_held_system(n)) return false;
    for (int a = 1; a <= n; ++a) Pair_Share(Held_List(a)) = Share_Before(Held_List(a)) + Held_Rhs(a);
    // Rotations of all governed pairs under the new shares.
    for (int p = 1; p <= np; ++p) {
        if (!governed(p)) continue;
        double r = Rotation_Before(p);
        for (int q = 1; q <= np; ++q)
            if (governed(q) && Pair_Share(q) != Share_Before(q))
                r += Rotation_Per_Share(p, q) * (Pair_Share(q) - Share_Before(q));
        Pair_Rotation(p) = r;
    }
    return true;
}

// Changes the pairs that break the law: a held pair whose couple passes its
// full couple slips the way the couple pushes; a slipping pair that rotates
// against its couple is held. With one_only, only the pair that breaks it
// most (released pairs before held ones). Returns whether any pair changed.
bool change_pairs_that_break_the_law(double rotation_tolerance, bool one_only) {
    const int np = pair_count();
    int release = 0, hold = 0;
    double worst_share = 0.0, worst_rotation = 0.0;
    bool changed = false;
    for (int p = 1; p <= np; ++p) {
        if (!governed(p)) continue;
        const double s = Pair_Share(p);
        if (b_Pair_Held(p)) {
            const double over = std::fabs(s) - 1.0;
            if (over <= Share_Tolerance) continue;
            if (!one_only) {
                b_Pair_Held(p) = false;
                Pair_Share(p) = s > 0.0 ? 1.0 : -1.0;
                changed = true;
            } else if (over > worst_share) {
                worst_share = over;
                release = p;
            }
        } else {
            const double against = -s * Pair_Rotation(p);
            if (against <= rotation_tolerance) continue;
            if (!one_only) {
                b_Pair_Held(p) = true;
                changed = true;
            } else if (against > worst_rotation) {
                worst_rotation = against;
                hold = p;
            }
        }
    }
    if (!one_only) return changed;
    if (release > 0) {
        b_Pair_Held(release) = false;
        Pair_Share(release) = Pair_Share(release) > 0.0 ? 1.0 : -1.0;
        return true;
    }
    if (hold > 0) {
        b_Pair_Held(hold) = true;
        return true;
    }
    return false;
}

}  // namespace

void Start_Side_Resistance_Pairs() {
    b_Pairs_By_Law = false;
    Solves_Recorded = 0;
    Solves_Of_Case = 0;
    Pair_Share.fill(0.0);
    b_Pair_Held.fill(false);
    Pair_Last_Sign.fill(0);
    Pair_Turns.fill(0);
    Unit_Load.fill(0.0);
}

void Set_Side_Resistance_Loads() {
    const int N = Num_Nodes;
    const int np = pair_count();
    for (int i = 1; i <= N; ++i) Side_Resistance_Load_Node(i) = 0.0;
    if (!b_Pairs_By_Law) {
        // Full couples signed by the deflections of the solve before.
        if (Solves_Of_Case++ > 0) {
            for (int j = 3; j >= 2; --j) Recent_dYmax[j] = Recent_dYmax[j - 1];
            Recent_dYmax[1] = rd_dYmax;
            if (Solves_Recorded < 3) ++Solves_Recorded;
        }
        bool turned = false;
        for (int p = 1; p <= np; ++p) {
            const double sg = sign_from_deflections(p);
            Side_Resistance_Load_Node(2 * p) = sg * Side_Resistance_Couple_Node(2 * p);
            Side_Resistance_Load_Node(2 * p + 1) = sg * Side_Resistance_Couple_Node(2 * p + 1);
            if (!governed(p) || sg == 0.0) continue;
            const int s = sg > 0.0 ? 1 : -1;
            if (Pair_Last_Sign(p) != 0) Pair_Turns(p) = s != Pair_Last_Sign(p) ? Pair_Turns(p) + 1 : 0;
            Pair_Last_Sign(p) = s;
            if (Pair_Turns(p) >= Turns_To_Hold) turned = true;
        }
        const bool falling = Solves_Recorded < 3 || !(Recent_dYmax[1] >= Not_Falling_Part * Recent_dYmax[3]);
        if (!turned || falling) return;
        // From here on the law: the pairs that turned, and those that have
        // not rotated, start held; the others slip as signed.
        b_Pairs_By_Law = true;
        for (int p = 1; p <= np; ++p) {
            if (!governed(p)) continue;
            const double sg = sign_from_deflections(p);
            b_Pair_Held(p) = sg == 0.0 || Pair_Turns(p) >= Turns_To_Hold;
            Pair_Share(p) = b_Pair_Held(p) ? 0.0 : sg;
        }
    }
    for (int p = 1; p <= np; ++p) {
        const double s = governed(p) ? Pair_Share(p) : sign_from_deflections(p);
        Side_Resistance_Load_Node(2 * p) = s * Side_Resistance_Couple_Node(2 * p);
        Side_Resistance_Load_Node(2 * p + 1) = s * Side_Resistance_Couple_Node(2 * p + 1);
    }
}

bool Hold_Side_Resistance_Pairs() {
    if (!b_Pairs_By_Law) return false;
    const int N = Num_Nodes;
    const int np = pair_count();
    double scale = 0.0;
    for (int i = 1; i <= N; ++i) scale = std::fmax(scale, std::fabs(Y_Node(i)));
    const double rotation_tolerance = Rotation_Tolerance * scale;
    int governed_pairs = 0;
    for (int p = 1; p <= np; ++p) {
        b_Column_Ready(p) = false;
        Share_Before(p) = Pair_Share(p);
        Rotation_Before(p) = Y_Node(2 * p + 2) - Y_Node(2 * p);
        if (governed(p)) ++governed_pairs;
    }
    FArray<bool, 1, Max_Pairs> held_before;
    for (int p = 1; p <= np; ++p) held_before(p) = b_Pair_Held(p);

    const int rounds = 3 * governed_pairs + 20;
    bool settled = false;
    for (int round = 1; round <= rounds; ++round) {
        if (!solve_held_shares()) break;
        if (!change_pairs_that_break_the_law(rotation_tolerance, round > Rounds_All_At_Once)) {
            settled = true;
            break;
        }
    }
    bool changed = false;
    for (int p = 1; p <= np; ++p)
        if (std::fabs(Pair_Share(p) - Share_Before(p)) > Share_Change_Rounding) changed = true;
    if (!settled || !changed) {
        // Pairs that cannot be settled keep the couples of this solve, which
        // the next one tries again; shares that moved by rounding alone stay.
        for (int p = 1; p <= np; ++p) {
            Pair_Share(p) = Share_Before(p);
            if (!settled) b_Pair_Held(p) = held_before(p);
        }
        return false;
    }
    return true;
}

}  // namespace zolva
