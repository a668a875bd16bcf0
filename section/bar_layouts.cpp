// Bar and strand layouts: positions of the longitudinal bars or strands of a
// section, measured from the section centre (x across the width, y along the
// depth, upward), computed from a few numbers of the input. At most Max_Bars
// positions are ever stored; positions beyond the table are not placed.
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/run_state.h"
#include "section/bar_layouts.h"

namespace zolva {

namespace {

constexpr double Two_Pi = 6.283185307179586;
constexpr double Half_Sqrt_3 = 0.8660254037844386;
constexpr double Sqrt_3 = 1.7320508075688772;

// A runtime error of the layouts: three report lines, the code stored directly.
void Layout_Error(int n, std::string_view heading, std::string_view problem, std::string_view solution) {
    Write_Error_Text({heading, "", problem, solution, ""}, true, false);
    i_Error_Code = 200 + n;
}

constexpr std::string_view Geometry_Solution = "Solution: Correct the pile geometry data.";
constexpr std::string_view Data_Solution = "Solution: Correct pile geometry data.";

// The checks both bar layouts make once the pile outline is accepted: the
// cover (its error lets the layout go on), the number of bundles and the bars
// per bundle (a count outside its range stops the layout where its error is
// written: false), then a bar diameter past any real bar taken as none.
bool Check_Cover_And_Bundles(double cover, int n_bundles, int bars_per_bundle, double& bar_diameter) {
    if (cover <= 0)
        Layout_Error(41, "**** Runtime Error No. 41 ****", "Problem:  Clear cover over rebar is less than zero.",
                     Data_Solution);
    if (n_bundles <= 0 || n_bundles > Max_Bars) {
        Layout_Error(42, "**** Runtime Error No. 42 ****",
                     "Problem:  Number of bar bundles is less than zero or greater than 300.", Data_Solution);
        return false;
    }
    if (bars_per_bundle <= 0 || bars_per_bundle > 3) {
        Layout_Error(43, "**** Runtime Error No. 43 ****",
                     "Problem:  Number of bars per bundle is less than zero or greater than 3.", Data_Solution);
        return false;
    }
    if (std::fabs(bar_diameter) > 100) bar_diameter = 0;
    return true;
}
void Error_44(std::string_view problem) { Layout_Error(44, "**** RUNTIME ERROR NO. 44 ****", problem, Data_Solution); }

// Stores position k when it lies within the table.
inline void Place(Bar_Positions& x, Bar_Positions& y, int k, double px, double py) {
    if (k < 1 || k > Max_Bars) return;
    x(k) = px;
    y(k) = py;
}

// The strands of a square pile; `extra_on_sides` chooses where the two strands
// left over after an equal share per side go (false: bottom and top; true:
// right and left).
void Autoposition_Strands(Bar_Positions& x, Bar_Positions& y, double w, double cover, double ds, int n,
                          bool extra_on_sides) {
    const double a = (w - ds) / 2.0 - cover;
    if (n <= 0) return;
    if (n == 1) {
        Place(x, y, 1, 0.0, 0.0);
        return;
    }
    if (n <= 3) {
        // Two strands on opposite corners, a third at the centre.
        Place(x, y, 1, -a, -a);
        Place(x, y, 2, a, a);
        if (n == 3) Place(x, y, 3, 0.0, 0.0);
        return;
    }
    const int q = n / 4, e = n % 4;
    int m_bottom = q + 1, m_top = q + 1, m_right = q - 1, m_left = q - 1;
    if (e >= 2) {
        if (extra_on_sides) {
            ++m_right;
            ++m_left;
        } else {
            ++m_bottom;
            ++m_top;
        }
    }
    int k = 0;
    for (int i = 1; i <= m_bottom; ++i) Place(x, y, ++k, -a + (i - 1) * 2.0 * a / (m_bottom - 1), -a);
    for (int i = 1; i <= m_right; ++i) Place(x, y, ++k, a, -a + i * 2.0 * a / (m_right + 1));
    for (int i = 1; i <= m_top; ++i) Place(x, y, ++k, a - (i - 1) * 2.0 * a / (m_top - 1), a);
    for (int i = 1; i <= m_left; ++i) Place(x, y, ++k, -a, a - i * 2.0 * a / (m_left + 1));
    if (n % 2 == 1) Place(x, y, n, 0.0, 0.0);
}

}  // namespace

void Layout_Bars_In_Circle(Bar_Positions& x, Bar_Positions& y, double& diameter, double& cover,
                           double& bar_diameter, int& n_bundles, int& bars_per_bundle, bool& ok) {
    ok = false;
    if (bar_diameter > diameter) {
        Layout_Error(39, "**** Runtime Error No. 39 ****",
                     "Problem:  Input value for rebar diameter is greater than pile diameter.", Geometry_Solution);
        return;
    }
    if (diameter <= 0) {
        Layout_Error(40, "**** Runtime Error No. 40 ****", "Problem:  Input pile diameter is less than zero.",
                     Geometry_Solution);
        return;
    }
    if (!Check_Cover_And_Bundles(cover, n_bundles, bars_per_bundle, bar_diameter)) return;
    const double db = bar_diameter;
    const int nb = n_bundles, p = bars_per_bundle;

    const double r = (diameter - db) / 2.0 - cover;
    double phi = 0;
    if (r > 0) phi = db / r;
    else Error_44("Problem:  Computed diameter of rebar circle is less than or equal to zero.");

    x.fill(0);
    y.fill(0);
    const double delta = Two_Pi / nb;
    for (int j = 1; j <= nb; ++j) {
        const double theta = (j - 1) * delta;
        if (p == 1) {
            if (nb == 1) Place(x, y, 1, 0.0, 0.0);
            else Place(x, y, j, r * std::cos(theta), r * std::sin(theta));
        } else if (p == 2) {
            if (nb == 1) {
                Place(x, y, 1, -db / 2.0, 0.0);
                Place(x, y, 2, db / 2.0, 0.0);
            } else {
                Place(x, y, 2 * j - 1, r * std::cos(theta - phi / 2.0), r * std::sin(theta - phi / 2.0));
                Place(x, y, 2 * j, r * std::cos(theta + phi / 2.0), r * std::sin(theta + phi / 2.0));
            }
        } else if (p == 3) {
            const double r_inner = r - db * Half_Sqrt_3;
            Place(x, y, 3 * j - 2, r * std::cos(theta - phi / 2.0), r * std::sin(theta - phi / 2.0));
            Place(x, y, 3 * j - 1, r * std::cos(theta + phi / 2.0), r * std::sin(theta + phi / 2.0));
            Place(x, y, 3 * j, r_inner * std::cos(theta), r_inner * std::sin(theta));
        }
    }
    ok = true;
}

void Layout_Bars_In_Rectangle(Bar_Positions& x, Bar_Positions& y, double& width, double& depth, double& cover,
                              double& bar_diameter, int& n_bundles, int& n_along_width, int& n_along_depth,
                              int& bars_per_bundle, bool& ok) {
    ok = false;
    if (bar_diameter > width) {
        Layout_Error(39, "**** Runtime Error No. 39 ****",
                     "Problem:  Input value for rebar diameter is greater than pile width.", Geometry_Solution);
        return;
    }
    if (bar_diameter > depth) {
        Layout_Error(39, "**** Runtime Error No. 39 ****",
                     "Problem:  Input value for rebar diameter is greater than pile depth.", Geometry_Solution);
        return;
    }
    if (width <= 0) {
        Layout_Error(40, "**** Runtime Error No. 40 ****", "Problem:  Input pile width is less than zero.",
                     Geometry_Solution);
        return;
    }
    if (depth <= 0) {
        Layout_Error(40, "**** Runtime Error No. 40 ****", "Problem:  Input pile depth is less than zero.",
                     Geometry_Solution);
        return;
    }
    if (!Check_Cover_And_Bundles(cover, n_bundles, bars_per_bundle, bar_diameter)) return;
    const double db = bar_diameter;
    const int nx = n_along_width, ny = n_along_depth, p = bars_per_bundle;

    const double a = (width - db) / 2.0 - cover;
    const double b = (depth - db) / 2.0 - cover;
    if (a <= 0) Error_44("Problem:  Computed width of rebar layout is less than or equal to zero.");
    if (b <= 0) Error_44("Problem:  Computed depth of rebar layout is less than or equal to zero.");

    x.fill(0);
    y.fill(0);
    if (nx < 1 || ny < 1) {
        ok = true;
        return;
    }
    // Half-width and half-depth of the grid of layout points: bundles of two
    // or three bars are drawn in so that their outer bars keep the cover.
    const double half_w = p == 1 ? a : a - db;
    const double half_d = p == 3 ? b - 2.0 * db * Sqrt_3 / 3.0 : b;
    const double sx = nx > 1 ? 2.0 * half_w / (nx - 1) : 0.0;
    const double sy = ny > 1 ? 2.0 * half_d / (ny - 1) : 0.0;
    const double x1 = nx > 1 ? -half_w : 0.0;
    const double y1 = ny > 1 ? -half_d : 0.0;
    const bool every_point = nx <= 2 || ny <= 2;

    // The walk ends once the table is full, so side counts far past it cost
    // no more than the table; an inner row steps from its left end straight
    // to its right end.
    int k = 0;
    for (int row = 1; row <= ny && k < Max_Bars; ++row) {
        const double py = y1 + (row - 1) * sy;
        const bool whole_row = every_point || row == 1 || row == ny;
        for (int col = 1; col <= nx && k < Max_Bars; col = whole_row || col == nx ? col + 1 : nx) {
            const double px = x1 + (col - 1) * sx;
            if (p == 1) {
                Place(x, y, ++k, px, py);
            } else if (p == 2) {
                Place(x, y, ++k, px - db / 2.0, py);
                Place(x, y, ++k, px + db / 2.0, py);
            } else {
                Place(x, y, ++k, px - db / 2.0, py - db * Sqrt_3 / 6.0);
                Place(x, y, ++k, px + db / 2.0, py - db * Sqrt_3 / 6.0);
                Place(x, y, ++k, px, py + db * Sqrt_3 / 3.0);
            }
        }
    }
    ok = true;
}

void Autoposition_Strands_Square(Bar_Positions& x, Bar_Positions& y, double& width, double& cover,
                                 double& strand_diameter, int& n_strands, bool& ok) {
    Autoposition_Strands(x, y, width, cover, strand_diameter, n_strands, false);
    ok = true;
}

void Autoposition_Strands_Square_2(Bar_Positions& x, Bar_Positions& y, double& width, double& cover,
                                   double& strand_diameter, int& n_strands, bool& ok) {
    Autoposition_Strands(x, y, width, cover, strand_diameter, n_strands, true);
    ok = true;
}

}  // namespace zolva
