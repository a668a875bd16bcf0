// Shared set-up of the section stiffness tests: the three output streams
// captured in temporary files, and the section and thrust tables reset to a
// known state before every test.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "section/section_driver.h"
#include "section/section_work.h"
#include "section/slice_model.h"
#include "test_support.h"

namespace zolva_test {

// Number of lines of `text` that contain `piece`.
inline int Count_Lines_With(const std::string& text, const std::string& piece) {
    int count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (text.substr(start, end - start).find(piece) != std::string::npos) ++count;
        start = end + 1;
    }
    return count;
}

// The first line of `text` that contains `piece` (empty when none).
inline std::string Line_With(const std::string& text, const std::string& piece) {
    std::size_t at = text.find(piece);
    if (at == std::string::npos) return std::string();
    std::size_t start = text.rfind('\n', at);
    start = start == std::string::npos ? 0 : start + 1;
    std::size_t end = text.find('\n', at);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The unconfined concrete law of the sliced models: no tension, a parabola
// to fc at the strain e0, a straight fall of 0.15 fc to the crushing strain
// 0.0038, then a residual stress of 0.001 (stress in the units of fc).
inline std::function<double(double)> Unconfined_Concrete_Law(double fc, double e0) {
    return [fc, e0](double e) {
        if (e <= 0.0) return 0.0;
        if (e > 0.0038) return 0.001;
        const double u = e / e0;
        return u < 1.0 ? fc * (2.0 * u - u * u) : fc - (e - e0) / (0.0038 - e0) * 0.15 * fc;
    };
}

// The confined concrete law of the sliced models: no tension, the confined
// curve fcc r x / (r - 1 + x^r) with x = e / ecc up to the ultimate strain
// ecu, then a residual stress of 0.001 (stress in the units of fcc).
inline std::function<double(double)> Confined_Concrete_Law(double fcc, double ecc, double r, double ecu) {
    return [fcc, ecc, r, ecu](double e) {
        if (e <= 0.0) return 0.0;
        if (e > ecu) return 0.001;
        const double x = e / ecc;
        return fcc * r * x / (r - 1.0 + std::pow(x, r));
    };
}

// An independent sliced model of a rectangular section, B wide and D deep,
// bent about its width: 100 slices of equal depth, the strain of each taken at
// its mid-depth, c below the compression face; every bar or strand spread over
// the slices as a circle of its own area centred on its depth. Bars displace
// concrete when `bars_displace_concrete`; a confined core inset by `cover` on
// every side takes the `core` law, the rest of the concrete the `concrete`
// law. Compression positive; force and moment (about mid-depth) in the units
// of the laws times square inches. Past the crushing strain several depths
// balance a thrust; a curve follows the one nearest its previous point's.
struct Rectangle_Slices {
    double width = 0, depth = 0, cover = 0;
    bool bars_displace_concrete = true;
    std::vector<double> bar_depth, bar_area;  // below the compression face
    std::function<double(double)> concrete, core, steel;

    // Area of a circle of diameter d above a line h below its top.
    static double Segment(double d, double h) {
        const double r = d / 2.0;
        if (h <= 0.0) return 0.0;
        if (h >= d) return 3.141592653589793 * r * r;
        return r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2.0 * r * h - h * h);
    }

    void Force_And_Moment(double phi, double c, double& force, double& moment) const {
        const int n = 100;
        const double h = depth / n;
        force = moment = 0.0;
        for (int i = 1; i <= n; ++i) {
            const double top = (i - 1) * h, bottom = i * h, mid = (i - 0.5) * h;
            const double e = phi * (c - mid), arm = depth / 2.0 - mid;
            double bars = 0.0;
            for (std::size_t k = 0; k < bar_depth.size(); ++k) {
                const double d = std::sqrt(4.0 * bar_area[k] / 3.141592653589793);
                const double above = bar_depth[k] - d / 2.0;
                bars += Segment(d, bottom - above) - Segment(d, top - above);
            }
            double core_area = 0.0;
            if (core) {
                const double lo = std::fmax(top, cover), hi = std::fmin(bottom, depth - cover);
                core_area = hi > lo ? (width - 2.0 * cover) * (hi - lo) : 0.0;
            }
            const double rest = width * h - core_area - (bars_displace_concrete ? bars : 0.0);
            double f = rest * concrete(e) + bars * steel(e);
            if (core) f += core_area * core(e);
            force += f;
            moment += f * arm;
        }
    }

    // The depth c nearest `from` at which the force balances `thrust` at
    // curvature phi, within `reach` of `from` (NaN when none): trial depths
    // step away from `from` on both sides by depth / 4000, and every change
    // of sign of the force less the thrust is halved; a change where the force
    // only jumps across the thrust (a slice crushing) is no balance and the
    // steps go on past it.
    double Nearest_Balance(double phi, double thrust, double from, double reach) const {
        auto residual = [&](double c) {
            double f = 0.0, m = 0.0;
            Force_And_Moment(phi, c, f, m);
            return f - thrust;
        };
        const double balance_tol = 1e-6, step = depth / 4000.0;
        const double r0 = residual(from);
        if (std::fabs(r0) <= balance_tol) return from;
        double last[2] = {from, from}, r_last[2] = {r0, r0};
        for (int k = 1; k * step <= reach; ++k) {
            double best = std::nan(""), best_distance = 1e300;
            for (int side = 0; side < 2; ++side) {
                const double c = from + (side == 0 ? 1.0 : -1.0) * k * step;
                const double r = residual(c);
                if ((r < 0.0) != (r_last[side] < 0.0)) {
                    double a = last[side], b = c, ra = r_last[side];
                    for (int n = 0; n < 80; ++n) {
                        const double mid = 0.5 * (a + b), rm = residual(mid);
                        if ((rm < 0.0) == (ra < 0.0)) {
                            a = mid;
                            ra = rm;
                        } else {
                            b = mid;
                        }
                    }
                    const double root = 0.5 * (a + b);
                    if (std::fabs(residual(root)) <= 1e-3 && std::fabs(root - from) < best_distance) {
                        best = root;
                        best_distance = std::fabs(root - from);
                    }
                }
                last[side] = c;
                r_last[side] = r;
            }
            if (!std::isnan(best)) return best;
        }
        return std::nan("");
    }
};

// A sliced model of the confined rectangular section just analysed (section
// 1, `width` by `depth`, bent about its width, in inches and ksi): the cover
// by the unconfined law of f'c `fc` with eps0 = 1.7 f'c / Ec, the core inset
// by the section's cover by the confined law with the section's own f'cc,
// eps_cc, r and eps_cu; each of the section's `bars` bars of area `bar_area`
// elastic-perfectly plastic at `fy` (E 29000), not displacing concrete.
inline Rectangle_Slices Confined_Rectangle_Model(double width, double depth, double fc, int bars, double bar_area,
                                                 double fy) {
    using namespace zolva;
    Rectangle_Slices model;
    model.width = width;
    model.depth = depth;
    model.cover = rd_Cover_Cur;
    model.bars_displace_concrete = false;
    for (int b = 1; b <= bars; ++b) {
        model.bar_depth.push_back(depth / 2.0 - Pile_Section(1).Sect_Bar_Y(b));
        model.bar_area.push_back(bar_area);
    }
    model.concrete = Unconfined_Concrete_Law(fc, 1.7 * fc / (57.0 * std::sqrt(1000.0 * fc)));
    model.core = Confined_Concrete_Law(rd_fcc_Conf, rd_Eps_cc_Conf, rd_r_Conf, rd_Eps_cu_Conf);
    model.steel = [fy](double e) { return std::fmax(-fy, std::fmin(fy, 29000.0 * e)); };
    return model;
}

// Follows curve t of the last section analysed over its last `count` points
// with `model`: from the depth of the point before them, each point takes the
// model's balance nearest the previous one, and its depth, moment and
// compression-face strain (phi c + `prestrain`) must match the curve's. The
// model's curve ends where that strain reaches `strain_limit` or the moment is
// not positive; returns its last point (0 when it does not end by the curve's
// last point).
inline int Follow_Last_Points(const Rectangle_Slices& model, int t, int count, double strain_limit,
                              double prestrain = 0.0) {
    using namespace zolva;
    const int n = MC_Num_Points(t), first = n - count + 1 < 2 ? 2 : n - count + 1;
    const double thrust = MC_Thrust_List(t);
    double c = MC_NA_Depth(first - 1, t);
    for (int i = first; i <= n; ++i) {
        const double phi = MC_Curvature(i, t);
        c = model.Nearest_Balance(phi, thrust, c, model.depth);
        EXPECT_FALSE(std::isnan(c)) << "point " << i;
        if (std::isnan(c)) return 0;
        double force = 0.0, moment = 0.0;
        model.Force_And_Moment(phi, c, force, moment);
        EXPECT_NEAR(MC_NA_Depth(i, t), c, 1e-4) << "point " << i;
        EXPECT_NEAR(MC_Moment(i, t), moment, 2e-4 * std::fabs(moment)) << "point " << i;
        EXPECT_NEAR(MC_Compression_Strain(i, t), phi * c + prestrain, 1e-8) << "point " << i;
        if (phi * c + prestrain >= strain_limit || moment <= 0.0) return i;
    }
    return 0;
}

class Section_Test : public ::testing::Test {
protected:
    std::FILE* report_file = nullptr;
    std::FILE* plot_file = nullptr;
    std::FILE* message_file = nullptr;
    std::string report, plot, message;

    void SetUp() override {
        using namespace zolva;
        Start_As_A_Run_Starts();
        zolva_test::Open_Stream_Files(report_file, plot_file, message_file);
        iunits = i_USCS;
        i_Units_Section = i_USCS;
        i_Analysis_Type = i_Analysis_Type_Conventional;
        for (int k = 1; k <= 3; ++k) Pile_Section(k) = Pile_Section_Record{};
        i_Number_of_Sections = 1;
        i_Cur_Section = 1;
        // Leftovers of an "earlier section": a fault that leaves them stands out.
        MEI_Has_Yield_Point.fill(1);
        MEI_Yield_Point.fill(7);
        MEI_Num_Points.fill(-1);
        MEI_Section_Num_Thrusts.fill(-1);
        i_First_Node_of_Section.fill(0);
        i_Last_Node_of_Section.fill(0);
        Mp_Node.fill(-1.0);
        Vcap_Node.fill(-1.0);
    }

    // Ends the streams and reads what was written.
    void Collect() {
        Detach_Streams();
        report = Read_Temp_File(report_file);
        plot = Read_Temp_File(plot_file);
        message = Read_Temp_File(message_file);
    }

    void TearDown() override {
        Close_Stream_Files(report_file, plot_file, message_file);
        zolva::i_Error_Code = 0;
    }

    static void Set_Run_Thrusts(std::initializer_list<double> thrusts) {
        using namespace zolva;
        int t = 0;
        for (double v : thrusts) MEI_Thrust_List(++t) = v;
        i_Num_MEI_Thrusts = t;
    }
};

}  // namespace zolva_test
