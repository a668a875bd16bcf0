// The values a p-y model reads at a node that the iterations of a load case
// do not change (depth, pile width, soil properties, multipliers and what the
// model derives from them alone), kept per node for one node placement: the
// first evaluation of a node after the nodes were assigned to the layers reads
// them, the later ones take them from here and compute only what depends on
// the deflection.
#pragma once

#include <type_traits>

#include "common/errors.h"
#include "common/model/node_arrays.h"
#include "common/model/soil_tables.h"
#include "soil/soil_internal.h"

namespace zolva {

// The warnings a read recorded, recorded again at each evaluation that takes
// the kept values (every evaluation of a node records its warnings).
class PY_Warnings {
public:
    void Record(int number) {
        Record_Warning(number);
        if (n_ < Capacity) code_[n_++] = number;
    }
    void Replay() const {
        for (int k = 0; k < n_; ++k) Record_Warning(code_[k]);
    }

private:
    static constexpr int Capacity = 4;  // a read records at most two
    int code_[Capacity] = {};
    int n_ = 0;
};

// The pile values at a node that Compute_Pile_Props_at_Depth_X leaves in the
// shared pile variables: kept with a read, set again when it is replayed.
struct PY_Pile_Values {
    double width = 0, inertia = 0, area = 0, ei = 0;
    void Save() {
        width = rd_Pile_Width_at_X;
        inertia = rd_Pile_Inertia_at_X;
        area = rd_Pile_Area_at_X;
        ei = rd_Pile_EI_at_X;
    }
    void Restore() const {
        rd_Pile_Width_at_X = width;
        rd_Pile_Inertia_at_X = inertia;
        rd_Pile_Area_at_X = area;
        rd_Pile_EI_at_X = ei;
    }
};

// One model's kept values of every node. Values is the model's record of a
// node's direction-free values.
template <class Values>
class PY_Node_Cache {
public:
    // Values of node i of layer L: read(v, warnings) when the node has not
    // been read in this placement (false when a lookup or a check ended the
    // call, and nothing is kept); otherwise the kept values, their warnings
    // recorded again, the shared pile variables set as the read left them,
    // and replay(v) setting the shared soil variables the read sets.
    template <class Read, class Replay>
    bool Get(int layer, int i, Values& v, Read read, Replay replay) {
        if (i < 1 || i > Max_Nodes) {
            PY_Warnings w;
            return read(v, w);
        }
        Entry& e = entries_[i];
        if (e.placement == Node_Placement_Count && e.placement != 0 && e.layer == layer) {
            v = e.values;
            e.warnings.Replay();
            e.pile.Restore();
            replay(v);
            return true;
        }
        e.placement = 0;
        e.warnings = PY_Warnings();
        if (!read(v, e.warnings)) return false;
        e.pile.Save();
        e.values = v;
        e.layer = layer;
        e.placement = Node_Placement_Count;
        return true;
    }

private:
    // The values are left unset until a read (in a union with zero bytes, so
    // that the store starts all zero and a run touches only the entries of its
    // own nodes).
    struct Entry {
        unsigned long long placement = 0;  // Node_Placement_Count when read; 0: never
        int layer = 0;
        PY_Warnings warnings;
        PY_Pile_Values pile;
        union {
            unsigned char unset[sizeof(Values)] = {};
            Values values;
        };
        constexpr Entry() {}
    };
    static_assert(std::is_trivially_copyable_v<Values>);
    Entry entries_[Max_Nodes + 1];
};

// The shared soil variables the read of a sand point (API and Reese sand)
// sets, from its kept values and its depth x0 below the ground surface.
template <class Sand_Point>
void Set_Sand_Soil_Variables(const Sand_Point& v, double x0) {
    rd_Pile_Diameter = v.b;
    rd_Phi_Deg = v.phi_deg;
    rd_Phi = v.phi;
    rd_Avg_Unit_Weight = v.gbar;
    rd_Unit_Weight = v.gamma;
    rd_Alpha = v.alpha;
    rd_Beta = v.beta;
    rd_K0 = 0.4;
    rd_Ka = v.Ka;
    rd_Kp = v.Kp;
    rd_X_bgs = x0;
}

}  // namespace zolva
