// Shared set-up of the report writer tests: the three output streams on
// temporary files, a tidy set of tables, and the finite-difference solution
// of a uniform elastic pile in elastic subgrade under a pile-head shear and
// moment, solved in the test itself from the engine's difference equations.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/model/case_results.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "engine/run_start_state.h"
#include "report/report.h"
#include "test_support.h"

namespace zolva::report_test {

using zolva_test::Lines_Of;

inline int Count_Of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// The elastic pile of the hand-checked case: EI = 1e10 lb-in^2, soil modulus
// Es = 1000 lb/in^2, length 600 in in 100 increments, pile-head shear
// 1000 lbs and no moment, no axial load. beta = (Es / 4 EI)^(1/4), beta L = 7.5:
// a long pile, whose head deflection is 2 V beta / Es and largest moment
// 0.3224 V / beta at depth pi / (4 beta).
struct Elastic_Pile {
    int increments = 100;
    double length = 600.0;     // in
    double EI = 1.0e10;        // lb-in^2
    double Es = 1000.0;        // lb/in^2
    double V = 1000.0;         // lbs
    double M = 0.0;            // in-lbs
    double beta() const { return std::pow(Es / (4.0 * EI), 0.25); }
};

// Solves the difference equations of a uniform pile (constant EI and Es,
// no axial load) with shear and moment given at the head and a free tip, for
// the deflections y(-1) .. y(N+2), by dense elimination with pivoting.
inline std::vector<double> Solve_Uniform_Pile(const Elastic_Pile& p) {
    const int N = p.increments + 1;
    const int n = N + 4;  // unknowns y(-1) .. y(N+2); y(j) at index j + 1
    const double h = p.length / p.increments;
    std::vector<double> A(std::size_t(n) * n, 0.0), b(std::size_t(n), 0.0);
    auto a = [&](int row, int j) -> double& { return A[std::size_t(row) * n + std::size_t(j + 1)]; };
    int row = 0;
    // Interior equation at every node m = 1..N: EI delta^4 y + Es h^4 y = 0.
    for (int m = 1; m <= N; ++m, ++row) {
        a(row, m - 2) += p.EI;
        a(row, m - 1) += -4.0 * p.EI;
        a(row, m) += 6.0 * p.EI + p.Es * std::pow(h, 4);
        a(row, m + 1) += -4.0 * p.EI;
        a(row, m + 2) += p.EI;
    }
    // Head: moment EI (y0 - 2 y1 + y2)/h^2 = M; shear EI (y3 - 2 y2 + 2 y0 - y-1)/(2 h^3) = V.
    a(row, 0) = 1.0; a(row, 1) = -2.0; a(row, 2) = 1.0; b[std::size_t(row)] = p.M * h * h / p.EI; ++row;
    a(row, 3) = 1.0; a(row, 2) = -2.0; a(row, 0) = 2.0; a(row, -1) = -1.0;
    b[std::size_t(row)] = 2.0 * p.V * h * h * h / p.EI; ++row;
    // Tip: no moment and no shear.
    a(row, N - 1) = 1.0; a(row, N) = -2.0; a(row, N + 1) = 1.0; ++row;
    a(row, N + 2) = 1.0; a(row, N + 1) = -2.0; a(row, N - 1) = 2.0; a(row, N - 2) = -1.0; ++row;

    for (int k = 0; k < n; ++k) {
        int piv = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(A[std::size_t(i) * n + k]) > std::fabs(A[std::size_t(piv) * n + k])) piv = i;
        if (piv != k) {
            for (int j = 0; j < n; ++j) std::swap(A[std::size_t(k) * n + j], A[std::size_t(piv) * n + j]);
            std::swap(b[std::size_t(k)], b[std::size_t(piv)]);
        }
        for (int i = k + 1; i < n; ++i) {
            const double f = A[std::size_t(i) * n + k] / A[std::size_t(k) * n + k];
            if (f == 0.0) continue;
            for (int j = k; j < n; ++j) A[std::size_t(i) * n + j] -= f * A[std::size_t(k) * n + j];
            b[std::size_t(i)] -= f * b[std::size_t(k)];
        }
    }
    std::vector<double> x(std::size_t(n), 0.0);
    for (int i = n - 1; i >= 0; --i) {
        double s = b[std::size_t(i)];
        for (int j = i + 1; j < n; ++j) s -= A[std::size_t(i) * n + j] * x[std::size_t(j)];
        x[std::size_t(i)] = s / A[std::size_t(i) * n + i];
    }
    return x;
}

// Test fixture: streams on temporary files and the tables of a conventional
// US customary run with one elastic section.
class Report_Test : public ::testing::Test {
protected:
    std::FILE* report = nullptr;
    std::FILE* plot = nullptr;
    std::FILE* message = nullptr;

    // Every test starts from the tables as a fresh process holds them,
    // whatever an earlier test left.
    Report_Test() { Reset_Run_State(); }

    void SetUp() override {
        zolva_test::Open_Stream_Files(report, plot, message);
        i_Error_Code = 0;
        Clear_Warnings();
        Clear_Case_Results();
        iunits = 1;
        Set_Unit_Labels(1);
        Decimal_Mode = "POINT";
        i_Analysis_Type = i_Analysis_Type_Conventional;
        b_UseLRFD = false;
        b_PrintSummaryOnly = false;
        b_PrintNarrowReport = false;
        b_UseSideResistanceMoment = false;
        b_UseSoilMovement_One = b_UseSoilMovement_All = false;
        b_ComputeKmatrix = false;
        i_Print_Increment = 1;
        i_Number_of_Sections = 1;
        Pile_Section(1).i_Section_Type = Type_Elastic;
    }

    void TearDown() override {
        zolva_test::Close_Stream_Files(report, plot, message);
        b_UseLRFD = false;
    }

    // Starts the three streams again on fresh files, with the given decimal mark.
    void Reopen(char mark) {
        zolva_test::Close_Stream_Files(report, plot, message);
        zolva_test::Open_Stream_Files(report, plot, message, mark);
    }

    std::string Report_Text() {
        Out_Detach(Report_Stream);
        return zolva_test::Read_Temp_File(report);
    }
    std::string Plot_Text() {
        Out_Detach(Plot_Stream);
        return zolva_test::Read_Temp_File(plot);
    }
    std::string Message_Text() {
        Out_Detach(Message_Stream);
        return zolva_test::Read_Temp_File(message);
    }

    // Puts the solved elastic pile into the node arrays and the solver record
    // as the load-case loop leaves them for a converged case n.
    void Load_Solved_Pile(const Elastic_Pile& p, int n = 1) {
        const std::vector<double> y = Solve_Uniform_Pile(p);
        const int N = p.increments + 1;
        const double h = p.length / p.increments;
        auto Y = [&](int j) { return y[std::size_t(j + 1)]; };
        Num_Nodes = N;
        rd_Increment_Length = h;
        rd_Axial_Load = 0.0;
        rd_Tip_Shear = 0.0;
        rd_Tip_Moment = 0.0;
        i_BC_Type = 1;
        rd_Vtop_Spec = p.V;
        rd_Mtop_Spec = p.M;
        rd_Y_Node_0 = Y(0);
        rd_Y_Node_Minus1 = Y(-1);
        for (int i = 1; i <= N + 1; ++i) {
            X_Node(i) = (i - 1) * h;
            Y_Node(i) = i <= N ? Y(i) : 2.0 * Y(N) - Y(N - 1);
            EI_Node(i) = p.EI;
            Es_Node(i) = p.Es;
            Q_Node(i) = 0.0;
            Dist_Load_Node(i) = 0.0;
            Ysoil_Node(i) = 0.0;
            Moment_Node(i) = 0.0;
            b_Plastic_Node(i) = false;
            i_Section_of_Node(i) = 1;
        }
        i_Number_of_Load_Cases = n > i_Number_of_Load_Cases ? n : i_Number_of_Load_Cases;
        i_Load_BC_Type(n) = 1;
        Load_Head_Value1(n) = p.V;
        Load_Head_Value2(n) = p.M;
        Load_Axial_Force(n) = 0.0;
        i_Cur_Load_Case = n;
        for (int s = 1; s <= 20; ++s) {
            Max_Moment_Section_Case(s, n) = 0.0;
            Max_Shear_Section_Case(s, n) = 0.0;
        }
    }

    void Write_Case(int n, int iterations, bool converged, bool analysed) {
        Write_Pile_Response(n, iterations, converged, analysed);
    }
};

}  // namespace zolva::report_test
