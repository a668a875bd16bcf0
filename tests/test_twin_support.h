// US customary inputs and their SI twins run side by side: the node records
// of both plots compared after conversion.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace zolva_test {

// The seven values of every "Line 10" node record of the plot file, in order
// (nodes of all cases one after the other).
inline std::vector<std::vector<double>> node_records(const std::string& plot) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(plot);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("Line 10(") == std::string::npos) continue;
        std::istringstream fields(line.substr(0, 119));
        std::vector<double> v(7);
        for (double& x : v) fields >> x;
        rows.push_back(v);
    }
    return rows;
}

// Runs a US customary input and its SI twin, each in a folder of its own,
// expects them to end with their statuses and every node record of their plots to
// agree after conversion within tol of the largest value of its field, and
// gives back the US customary records.
inline std::vector<std::vector<double>> expect_same_pile(const std::string& us_input, const std::string& si_input,
                                                         const std::string& name, int status_us = 0,
                                                         int status_si = 0, double tol = 2e-5) {
    Run_Result us, si;
    {
        Temp_Dir dir;
        us = Run_Input(us_input);
    }
    {
        Temp_Dir dir;
        si = Run_Input(si_input);
    }
    EXPECT_EQ(us.status, status_us) << name << "\n" << us.log;
    EXPECT_EQ(si.status, status_si) << name << "\n" << si.log;
    auto a = node_records(us.plot), b = node_records(si.plot);
    EXPECT_EQ(a.size(), b.size()) << name;
    if (a.size() != b.size()) return a;
    // in -> m, rad, in-lb -> kN-m, lb -> kN, lb/in -> kN/m, lb-in^2 -> kN-m^2
    const double in = 0.0254, lb = 4.4482216152605e-3;
    const double factor[7] = {in, in, 1.0, lb * in, lb, lb / in, lb * in * in};
    double scale[7] = {};
    for (const auto& r : a)
        for (int k = 0; k < 7; ++k) scale[k] = std::max(scale[k], std::fabs(r[k] * factor[k]));
    // The worst record of every field.
    for (int k = 0; k < 7; ++k) {
        std::size_t worst = 0;
        double most = -1.0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const double d = std::fabs(a[i][k] * factor[k] - b[i][k]);
            if (d > most) {
                most = d;
                worst = i;
            }
        }
        if (!a.empty()) {
            EXPECT_NEAR(a[worst][k] * factor[k], b[worst][k], tol * scale[k])
                << name << ": record " << worst << " field " << k;
        }
    }
    return a;
}

}  // namespace zolva_test
