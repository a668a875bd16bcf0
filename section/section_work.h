// Section bending stiffness, the tables of the current section: the analysis
// constants the driver sets at every call, the part of the current-section
// work record that the driver fills for every type, the section unit words,
// the curve store of the moment-curvature analysis, the bottom curves of
// elastic sections.
//
// Everything here describes one section at a time and is overwritten by the
// next; only the moment-EI-curvature tables of section_tables.h stay for the run.
#pragma once

#include <cmath>
#include <string_view>

#include "common/model/fixed_array.h"
#include "common/model/section_tables.h"
#include "common/output.h"

namespace zolva {

// ---- Analysis constants, set by the driver at every call --------------------------------------
inline int N_Slices = 100;                     // number of slices of a section
inline double rd_N_Slices = 100.0;             // the same as a real
inline int N_MEI_Points_Max = 150;             // largest number of points of one curve
inline bool b_DebugSlices = false;             // trace lines of the slice routines
inline bool b_Prestress_Strains_Done = false;  // prestressing strains computed for the current section
inline bool b_ElastoPlastic_MC_Cur = false;    // elasto-plastic idealisation of the current section's curves
inline bool b_Adjust_Softening_Cur = true;     // softening adjustment of the current concrete section
inline int i_MC_Call_Mode = 1;                 // call mode handed to the moment-curvature analysis

// ---- Current-section work record: the items the driver sets for every type ---------------------
struct Section_Work_Record {
    int i_Section_Model = 0;        // internal section model 1..17 (kept from the previous section by types 11..14)
    int i_Prestress_Shape = 0;      // shape code read by the prestressing routine (1..16)
    int i_Units_Section = 1;        // unit system of the section tables: 1 US customary (kips, in), 2 SI (kN, m)
    int i_Concrete_Law = 2;         // concrete law of the section
    bool b_Rebar_Circle_Cur = false;   // the bars form a circle layout
    bool b_Rebar_Rect_Cur = false;     // the bars form a rectangular layout
    bool b_Cage_Offset_Cur = false;    // the bar cage is offset from the centre
    double rd_fc_Cur = 0;           // concrete compressive strength (psi/kPa as set in the reset step)
    double Thrust_Angle = 0;        // angle of the axial thrust (radians)
    double rd_Station_X = 0;        // station along the section
    double Section_Analysis_Values[4] = {};  // steel section: area, half dimension, E and Fy (psi or kPa)
};
inline Section_Work_Record Section_Work;

inline int& i_Section_Model = Section_Work.i_Section_Model;
inline int& i_Prestress_Shape = Section_Work.i_Prestress_Shape;
inline int& i_Units_Section = Section_Work.i_Units_Section;
inline int& i_Concrete_Law = Section_Work.i_Concrete_Law;
inline bool& b_Rebar_Circle_Cur = Section_Work.b_Rebar_Circle_Cur;
inline bool& b_Rebar_Rect_Cur = Section_Work.b_Rebar_Rect_Cur;
inline bool& b_Cage_Offset_Cur = Section_Work.b_Cage_Offset_Cur;
inline double& rd_fc_Cur = Section_Work.rd_fc_Cur;
inline double& Thrust_Angle = Section_Work.Thrust_Angle;
inline double& rd_Station_X = Section_Work.rd_Station_X;
inline double (&Section_Analysis_Values)[4] = Section_Work.Section_Analysis_Values;

// ---- Section unit words (blank-padded), set by the driver from i_Units_Section ------------------
inline FString<8> Unit_Label_Sec_Length;     // "in" / "m"
inline FString<8> Unit_Label_Sec_Stress;     // "ksi" / "kPa"
inline FString<8> Unit_Label_Sec_Force;      // "kips" / "kN"
inline FString<8> Unit_Label_Sec_Curvature;  // "rad/in" / "rad/m"
inline FString<8> Unit_Label_Sec_Area;       // "sq. in." / "sq. m"
inline FString<8> Unit_Label_Sec_Inertia;    // "in^4" / "m^4"

// ---- Curve store of the current section, (point i, thrust t), section units ----------------------
using MC_Table = FArray2<double, 1, Max_MEI_Points, 1, Max_Thrusts>;
inline MC_Table MC_Curvature;            // curvature of point i (rad/in or rad/m)
inline MC_Table MC_Moment;               // section moment (in-kips or kN-m)
inline MC_Table MC_EI;                   // moment / curvature (kip-in^2 or kN-m^2)
inline MC_Table MC_NA_Depth;             // neutral-axis depth from the compression face (in or m)
inline MC_Table MC_Compression_Strain;   // strain of the compression face
inline MC_Table MC_Tension_Strain;       // strain of the tension face
inline MC_Table MC_Max_Conc_Stress;      // largest concrete slice stress (ksi or kPa)
inline MC_Table MC_Max_Steel_Stress;     // bar or strand stress of largest magnitude, signed
inline MC_Table MC_Max_Casing_Stress;    // casing, pipe or H-section stress of largest magnitude, signed
inline MC_Table MC_Max_Core_Stress;      // steel-core stress of largest magnitude, signed
inline MC_Table MC_Max_Conf_Stress;      // largest confined-concrete stress
inline MC_Table MC_Max_Cover_Stress;     // largest cover-concrete stress
inline MC_Table MC_Min_Bar_Strain;       // most tensile bar strain
inline FArray2<FString<3>, 1, Max_MEI_Points, 1, Max_Thrusts> MC_Run_Message;  // cracking, tension-controlled, yield flags
inline FArray<int, 1, Max_Thrusts> MC_Num_Points;        // points of curve t
inline FArray<int, 1, Max_Thrusts> MC_Yield_Point;       // first point with yielded steel (0 none)
inline FArray<int, 1, Max_Thrusts> MC_Crack_Point;       // first point with cracked concrete (0 none)
inline FArray<double, 1, Max_Thrusts> MC_Nominal_Moment; // nominal moment capacity of curve t
inline FArray<double, 1, Max_Thrusts> MC_Capacity_Strain;  // compression-face strain at the capacity
inline int i_MC_Thrust = 0;              // curve being computed
inline int i_MC_Point = 0;               // point being computed
inline double rd_Neutral_Axis_Depth = 0; // trial neutral-axis depth of the search

// ---- Bottom curves of elastic and elastic-plastic sections (plot file only), (section, thrust, point) ----
inline MEI_Table MEI_Curvature_Bottom;   // rad/in or rad/m
inline MEI_Table MEI_EI_Bottom;          // kip-in^2 or kN-m^2
inline MEI_Table MEI_Moment_Bottom;      // in-kips or kN-m
inline MEI_Int_Table MEI_Num_Points_Bottom;  // points of each bottom curve
inline FArray2<double, 1, Max_Sections, 1, Max_Thrusts> MEI_Nominal_Moment_Capacity_Bottom;  // in-lbs or kN-m

// ---- Routines that build the curves of section `section` ---------------------------------------

// Stores the thrusts the curves of section s were built for (kips or kN).
inline void Store_Section_Thrusts(int s, const FArray<double, 1, Max_Thrusts>& thrusts, int n) {
    if (n < 0) n = 0;
    if (n > Max_Thrusts) n = Max_Thrusts;
    MEI_Section_Num_Thrusts(s) = n;
    for (int t = 1; t <= Max_Thrusts; ++t) MEI_Section_Thrust(s, t) = t <= n ? thrusts(t) : 0.0;
}

// One line of an error text composed from pieces; numbers go through the
// output layer's edit descriptors.
struct Error_Line {
    char text[240];
    int length = 0;
    Error_Line& Add(std::string_view piece) {
        for (char c : piece)
            if (length < int(sizeof text) - 1) text[length++] = c;
        return *this;
    }
    Error_Line& Add_Int(long long v) {
        char buf[72];
        int n = Format_I(buf, v, 0);
        return Add(std::string_view(buf, std::size_t(n)));
    }
    Error_Line& Add_Real(double v) {
        char buf[72];
        int n = Format_ES(buf, v, 12, 4);
        std::string_view s(buf, std::size_t(n));
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        return Add(s);
    }
    // F0.d (ES12.4E3 where the fixed form would not fit).
    Error_Line& Add_Fixed(double v, int d) {
        char buf[72];
        int n = Format_F0_Or_ES(buf, v, d);
        return Add(std::string_view(buf, std::size_t(n)));
    }
    std::string_view View() const { return std::string_view(text, std::size_t(length)); }
};

}  // namespace zolva
