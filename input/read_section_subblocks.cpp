// The material and reinforcement sub-blocks of a pile section: concrete,
// longitudinal bars, prestressing strands, confinement, and the two
// moment-curvature options. Each works on Pile_Section(i_Cur_Section).
#include <limits>

#include "common/model/measures.h"
#include "input/read_sections.h"
#include "input/read_section_subblocks.h"

#include "section/bar_layouts.h"

namespace zolva {

using namespace section_reading;

namespace {

// ---- Strand property table ------------------------------------------------------------------
struct Strand_Size_Row {
    // The rows of types 0 to 4 hold 0 here, because their stress stands once in the ultimate field
    // of Strand_Type_Table.
    double ultimate;  // ultimate stress (types 0 to 4: the type's stress; type 5: by size)
    double diameter;
    double area;
};

constexpr int Max_Strand_Sizes = 11;  // rows of the largest type (CFCC, sizes 0 to 10)

// One entry of Strand_Types, for the types whose elastic modulus is the same at each size. The
// composite cable has a modulus that changes with size, so it has its own tables below.
struct Strand_Type_Table {
    double ultimate;                       // ultimate stress of the grade (0 when by size)
    double modulus_us, modulus_si;         // elastic modulus, US customary and SI
    // Rows from n_sizes up to Max_Strand_Sizes are filled with zeros. A size code that got past
    // this count would give a strand of zero diameter and area rather than an error, so codes are
    // checked with Strand_Size_In_Table first.
    int n_sizes;                           // size codes 0 .. n_sizes - 1
    Strand_Size_Row rows[Max_Strand_Sizes];
};

// Moduli: 28000 and 29000 ksi for US customary input; in kPa for SI input.
constexpr double Strand_Modulus_28000_SI = 28000.0 * KPa_Per_Ksi;
constexpr double Strand_Modulus_29000_SI = 29000.0 * KPa_Per_Ksi;

// The index is the strand type code from the input and the position of a row is the size code, so
// inserting or reordering entries changes the meaning of existing input. Diameter alone does not
// identify a size: in type 1, sizes 3 and 4 are both 0.5 in but have areas of 0.153 and 0.167.
const Strand_Type_Table Strand_Types[6] = {
    // 0: PCI 250 strand
    {250000, 28000, Strand_Modulus_28000_SI, 7,
     {{0, 0.34, 0.058}, {0, 0.25, 0.036}, {0, 0.3125, 0.058}, {0, 0.375, 0.08}, {0, 0.4375, 0.108},
      {0, 0.5, 0.144}, {0, 0.6, 0.216}}},
    // 1: PCI 270 strand
    {270000, 28000, Strand_Modulus_28000_SI, 8,
     {{0, 0.34, 0.058}, {0, 0.375, 0.085}, {0, 0.4375, 0.115}, {0, 0.5, 0.153}, {0, 0.5, 0.167},
      {0, 0.5625, 0.192}, {0, 0.6, 0.217}, {0, 0.7, 0.294}}},
    // 2: grade 300 strand
    {300000, 28000, Strand_Modulus_28000_SI, 5,
     {{0, 0.375, 0.085}, {0, 0.438, 0.115}, {0, 0.5, 0.153}, {0, 0.5, 0.167}, {0, 0.6, 0.217}}},
    // 3: smooth 145 ksi bars
    {145000, 29000, Strand_Modulus_29000_SI, 6,
     {{0, 0.75, 0.442}, {0, 0.875, 0.601}, {0, 1.0, 0.785}, {0, 1.125, 0.994}, {0, 1.25, 1.227},
      {0, 1.375, 1.485}}},
    // 4: smooth 160 ksi bars
    {160000, 29000, Strand_Modulus_29000_SI, 6,
     {{0, 0.75, 0.442}, {0, 0.875, 0.601}, {0, 1.0, 0.785}, {0, 1.125, 0.994}, {0, 1.25, 1.227},
      {0, 1.375, 1.485}}},
    // 5: deformed bars, ultimate stress by size
    {0, 29000, Strand_Modulus_29000_SI, 6,
     {{157000, 0.625, 0.28}, {150000, 1.0, 0.85}, {160000, 1.0, 0.85}, {150000, 1.25, 1.25},
      {160000, 1.25, 1.25}, {150000, 1.375, 1.58}}},
};

// Carbon fibre composite cable (type 6): ultimate stress, modulus, diameter, area by size.
struct CFCC_Row {
    double ultimate, modulus, diameter, area;
};
// Indexed by size code, as is CFCC_SI. Both tables must keep the same order and number of rows,
// since one code selects from either, depending on the units of the run.
const CFCC_Row CFCC_US[11] = {
    {362596, 24221.42, 0.2, 0.0236},  {354435, 22480.96, 0.3, 0.0482}, {353813, 22480.96, 0.4, 0.0896},
    {351146, 22480.96, 0.5, 0.1178},  {338758, 22480.96, 0.6, 0.1792}, {335959, 22480.96, 0.7, 0.2342},
    {222270, 19870.26, 0.8, 0.3196},  {222294, 19870.26, 1.0, 0.4723}, {214845, 19870.26, 1.1, 0.6216},
    {206322, 18419.88, 1.4, 0.9164},  {217912, 21030.57, 1.6, 1.238}};
const CFCC_Row CFCC_SI[11] = {
    {2500000, 167000000, 0.005, 0.0000152},  {2443730, 155000000, 0.0075, 0.0000311},
    {2439446, 155000000, 0.0105, 0.0000578}, {2421053, 155000000, 0.0125, 0.000076},
    {2335640, 155000000, 0.0152, 0.0001156}, {2316347, 155000000, 0.0172, 0.0001511},
    {1532493, 137000000, 0.0205, 0.0002062}, {1532655, 137000000, 0.0255, 0.0003047},
    {1481297, 137000000, 0.0285, 0.000401},  {1422530, 127000000, 0.0355, 0.0005912},
    {1502441, 145000000, 0.04, 0.0007087}};

// This code is one past the last index of Strand_Types, so code that handles this type must branch
// away before it indexes that table.
constexpr int Strand_Type_CFCC = 6;

// True also for type 6, so a true result does not by itself mean that type is a valid index into
// Strand_Types.
bool Strand_Type_In_Table(int type) { return type >= 0 && type <= Strand_Type_CFCC; }

// The type is tested first because it is used as an index on the next step. For example, size 5 is
// accepted for type 1, which has 8 sizes, but refused for type 2, which has 5.
bool Strand_Size_In_Table(int type, int size) {
    if (!Strand_Type_In_Table(type)) return false;
    // The 11 must agree with the length of CFCC_US and CFCC_SI, which carry no count of their own.
    const int n = type == Strand_Type_CFCC ? 11 : Strand_Types[type].n_sizes;
    return size >= 0 && size < n;
}

// Diameter and area of one strand of the given type and size (both in the
// table), in the run's units: the table of types 0 to 5 is in inches and
// square inches, which an SI run takes in meters and square meters.
void Strand_Diameter_And_Area(int type, int size, double& diameter, double& area) {
    // The cable tables already exist in both unit systems, so their values are returned as they
    // stand, without the inch factor used below.
    if (type == Strand_Type_CFCC) {
        const CFCC_Row& r = Is_SI_Run() ? CFCC_SI[size] : CFCC_US[size];
        diameter = r.diameter;
        area = r.area;
        return;
    }
    // The factor is applied once to the diameter and twice to the area. Type 1, size 3 in an SI
    // run gives 0.5 * 0.0254 = 0.0127 m and 0.153 * 0.0254 * 0.0254 = about 0.0000987 square
    // meters.
    const double to_length = Is_SI_Run() ? Meters_Per_Inch : 1.0;
    diameter = Strand_Types[type].rows[size].diameter * to_length;
    area = Strand_Types[type].rows[size].area * to_length * to_length;
}

// ---- Errors of the sub-blocks --------------------------------------------------------------
void Stop_Unknown_Rebar_Layout() {
    // Like the other Stop functions here, this writes a numbered heading and the problem, then
    // ends with the solution text. The readers return after calling one of them, so no further
    // input is read for the sub-block even if control comes back.
    Write_Input_Data_Error_Heading(57);
    Write_Both_Int("Problem:  The rebar layout of pile section ", i_Cur_Section, " is not recognized. The line read was:");
    Write_Both(Current_Input_Line.trimmed());
    Stop_With_Solution(57, "Solution: Use \"Rebar in circle\", \"Rebar in Rectangular Layout\", \"Rebar in manual "
                           "layout\" or \"Rebar in layout manual\".");
}

void Stop_Unknown_Strand_Pattern(int pattern) {
    Write_Input_Data_Error_Heading(58);
    // The sentence mixes text and numbers, so it is built piece by piece, in full on one stream
    // and then on the other.
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_A(*s, "Problem:  The strand pattern code of pile section ");
        Out_I(*s, i_Cur_Section, 0);
        Out_A(*s, " is ");
        Out_I(*s, pattern, 0);
        Out_A(*s, "; it must be 0 (circle), 1 or 2 (square patterns).");
        Out_End(*s);
    }
    Stop_With_Solution(58, "Solution: Correct the strand pattern code.");
}

// A strand type outside 0 to 6, or a size code outside the rows of its type.
void Stop_Strand_Not_In_Table(int type, int size, bool size_known) {
    Write_Input_Data_Error_Heading(59);
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_A(*s, "Problem:  Pile section ");
        Out_I(*s, i_Cur_Section, 0);
        // The type is judged before the size, because a size code has no meaning until its type is
        // known. A wrong type is therefore the only thing reported, even if the size is wrong too.
        if (!Strand_Type_In_Table(type)) {
            Out_A(*s, " has the strand type ");
            Out_I(*s, type, 0);
            Out_A(*s, ", which is not one of the types 0 to 6.");
        } else {
            Out_A(*s, " has the strand size code ");
            Out_I(*s, size_known ? size : 0, 0);
            Out_A(*s, ", which is not a size of strand type ");
            Out_I(*s, type, 0);
            Out_A(*s, ".");
        }
        Out_End(*s);
    }
    Stop_With_Solution(59, "Solution: Correct the strand type or size code.");
}

// Both numbers are bundles, not bars, so the message stays comparable when a bundle holds several
// bars.
void Stop_Rectangle_Count_Mismatch(int bundles, int rim_points) {
    Write_Input_Data_Error_Heading(92);
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_A(*s, "Problem:  The rectangular rebar layout of pile section ");
        Out_I(*s, i_Cur_Section, 0);
        Out_A(*s, " gives ");
        Out_I(*s, bundles, 0);
        Out_A(*s, " bar bundles, but its side counts place ");
        Out_I(*s, rim_points, 0);
        Out_A(*s, " bundles on the rim.");
        Out_End(*s);
    }
    Stop_With_Solution(92, "Solution: Make the number of bundles equal to the positions on the rim of the layout.");
}

// A count line of a bar or strand layout below its least value, or a side
// count of a rectangular layout past what the bar table can hold: refused
// before the count enters any product, loop or layout.
void Stop_Layout_Count(std::string_view what, int count, int least, int most) {
    Write_Input_Data_Error_Heading(44);
    // One of the two limits is known to be broken when this is called, so a count that is not
    // below least must be above most. The message then names just the limit that failed.
    if (count < least) Write_Section_Count_Problem(count, what, ", less than ", least);
    else Write_Section_Count_Problem(count, what, ", more than ", most);
    Stop_With_Solution(44, "Solution: Correct the counts of the layout in the section data.");
}

// Checks a count line of a layout against least..most; false after the error.
// Counts with no upper end of their own meet the table's limit afterwards.
bool Layout_Count_In_Range(std::string_view what, int count, int least, int most = std::numeric_limits<int>::max()) {
    // When no upper limit is passed, the second test holds for each int and only the lower limit
    // counts. The callers join these checks with ||, so the first bad count is reported and the
    // later ones are not looked at.
    if (count >= least && count <= most) return true;
    Stop_Layout_Count(what, count, least, most);
    return false;
}

// Number of layout points on the rim of a rectangular layout of nx by ny
// points, both side counts 1 to Max_Bars (so the products cannot wrap).
int Rectangle_Rim_Points(int nx, int ny) {
    // With one or two points on a side there is no interior, so each point lies on the rim. A 1 by
    // 6 layout gives 6, where the general formula below would give 10.
    if (nx <= 2 || ny <= 2) return nx * ny;
    // Two full rows of nx, plus the two side columns without their corners, which the rows have
    // already counted. A 5 by 4 layout gives 2 * 5 + 2 * 2 = 14.
    return 2 * nx + 2 * (ny - 2);
}

// Bars of a circle or rectangular layout: NumBars and the one bar's size, or false after an error.
bool Check_Bar_Count(Pile_Section_Record& s) {
    // The two counts have been checked to be at least 1 but have no upper limit yet, so the
    // product is formed in 64 bits. For example, 70000 bundles of 70000 bars would overflow a
    // 32-bit int and could slip under the limit.
    const long long bars = static_cast<long long>(s.NumBundles) * s.NumBarsPerBundle;
    if (bars > Max_Bars) {
        Stop_Count_Past_Table("longitudinal bars", bars, Max_Bars);
        return false;
    }
    // The narrowing cannot lose anything, as the product is now between 1 and Max_Bars. NumBars
    // then bounds the loops that fill and shift the bar arrays.
    s.NumBars = static_cast<int>(bars);
    return true;
}

// Reads the four values shared by the circle and rectangular layouts. Their order here is the
// order of the input, and && stops at the first one that fails.
bool Read_Layout_Bar_Lines(Pile_Section_Record& s) {
    return Read_Length(s.Sect_Rebar_Bar_Diameter) && Read_Area(s.Sect_Rebar_Bar_Area) &&
           Read_Length(s.Sect_Concrete_Cover) && Read_Length(s.Sect_Cage_Offset);
}

// Needs NumBars from Check_Bar_Count and the sizes from Read_Layout_Bar_Lines, so it runs after
// both. Bars are numbered from 1.
void Fill_Layout_Bar_Sizes(Pile_Section_Record& s) {
    for (int i = 1; i <= s.NumBars; ++i) {
        s.Sect_Bar_Diameter(i) = s.Sect_Rebar_Bar_Diameter;
        s.Sect_Bar_Area(i) = s.Sect_Rebar_Bar_Area;
    }
}

// Moves the whole cage along Y and leaves X alone. It adds to the stored positions, so it must run
// once, after the layout has filled them; a second call would shift the bars again.
void Add_Cage_Offset(Pile_Section_Record& s) {
    if (s.Sect_Cage_Offset == 0) return;
    for (int i = 1; i <= s.NumBars && i <= Max_Bars; ++i) s.Sect_Bar_Y(i) += s.Sect_Cage_Offset;
}

// Reads bars whose positions are given one by one. The two manual keywords share it, and
// with_offset adds one value to the input, just before the bar count.
bool Read_Manual_Bars(Pile_Section_Record& s, bool with_offset) {
    if (!Read_Real(s.Sect_Rebar_Yield_Stress) || !Read_Real(s.Sect_Rebar_Elastic_Modulus)) return false;
    if (with_offset && !Read_Length(s.Sect_Cage_Offset)) return false;
    // The count goes into a local first, so NumBars keeps its former value when the count is
    // refused. Zero is accepted and simply leaves no bar lines to read.
    int n = 0;
    if (!Read_Int(n)) return false;
    if (!Layout_Count_In_Range("bars in its manual bar layout", n, 0)) return false;
    if (n > Max_Bars) {
        Stop_Count_Past_Table("longitudinal bars", n, Max_Bars);
        return false;
    }
    s.NumBars = n;
    for (int i = 1; i <= n; ++i) {
        // The first value of the line is skipped, so bars are numbered by the order of their lines
        // and not by the number written there. The strand lines below do have their number
        // checked.
        if (!Read_Data({Skip_Value(), As_Int(s.i_Bar_Label(i)), As_Real(s.Sect_Bar_Diameter(i)),
                        As_Real(s.Sect_Bar_Area(i)), As_Real(s.Sect_Bar_X(i)), As_Real(s.Sect_Bar_Y(i))})) {
            Stop_Unreadable_Section_Line();
            return false;
        }
        // As_Real fills the arrays with the values of the line, and each is then converted in
        // place, exactly once.
        s.Sect_Bar_Diameter(i) = SI_Length(s.Sect_Bar_Diameter(i));
        s.Sect_Bar_Area(i) = SI_Area(s.Sect_Bar_Area(i));
        s.Sect_Bar_X(i) = SI_Length(s.Sect_Bar_X(i));
        s.Sect_Bar_Y(i) = SI_Length(s.Sect_Bar_Y(i));
    }
    // Done after the loop, when each Y has been read and converted.
    if (with_offset) Add_Cage_Offset(s);
    return true;
}

}  // namespace

// Fills in the table values for one strand, whose size must already stand in i_Strand_Size_Each.
// The diameter and area go into the bar arrays and the modulus into the rebar modulus field, so
// strands share this storage with ordinary bars. A strand number or type out of range is ignored
// without a message, so the callers check the input beforehand.
void Set_Strand_Properties(int& strand) {
    Pile_Section_Record& s = Current_Section();
    if (strand < 1 || strand > Max_Strands) return;
    const int type = s.i_Strand_Type;
    const int size = s.i_Strand_Size_Each(strand);
    if (!Strand_Type_In_Table(type)) return;
    const bool si = Is_SI_Run();
    // Handled first because Strand_Types has no entry for this type. Nothing is stored when the
    // size is out of range.
    if (type == Strand_Type_CFCC) {
        if (!Strand_Size_In_Table(type, size)) return;
        const CFCC_Row& r = si ? CFCC_SI[size] : CFCC_US[size];
        s.Sect_Strand_Ultimate_Stress = r.ultimate;
        s.Sect_Rebar_Elastic_Modulus = r.modulus;
        Strand_Diameter_And_Area(type, size, s.Sect_Bar_Diameter(strand), s.Sect_Bar_Area(strand));
        return;
    }
    const Strand_Type_Table& t = Strand_Types[type];
    s.Sect_Rebar_Elastic_Modulus = si ? t.modulus_si : t.modulus_us;
    // A zero means that the stress depends on size, as for type 5, so it has to wait until the
    // size has been checked. Type 0 gives 250000 at once; type 5 with size 2 gives 160000 from its
    // row.
    if (t.ultimate > 0) s.Sect_Strand_Ultimate_Stress = t.ultimate;
    // For a bad size the modulus, and the grade's stress if there is one, have already been
    // stored, but the strand's diameter and area stay as they were.
    if (!Strand_Size_In_Table(type, size)) return;
    if (t.ultimate <= 0) s.Sect_Strand_Ultimate_Stress = t.rows[size].ultimate;
    Strand_Diameter_And_Area(type, size, s.Sect_Bar_Diameter(strand), s.Sect_Bar_Area(strand));
}

// Reads strength and aggregate size, then the tensile strength option, then the stress-strain
// option, in that fixed order. A failed read returns at once and leaves the values read so far in
// the record; the function gives its caller no result.
void Read_Concrete_Data() {
    Pile_Section_Record& s = Current_Section();
    Write_Progress("Reading concrete property data for Section ");
    if (!Read_Real(s.Sect_Concrete_fc) || !Read_Length(s.Sect_Max_Aggregate_Size)) return;

    if (!Read_Keyword()) return;
    if (Is_Keyword("Use default concrete tensile strength")) {
        s.b_Default_Tensile_Strength = true;
    } else if (Is_Keyword("Override concrete tensile strength")) {
        // The strength value follows only after this keyword. With the default option the stored
        // tensile strength is not touched, so the flag must be consulted before that field is
        // used.
        s.b_Default_Tensile_Strength = false;
        if (!Read_Real(s.Sect_Concrete_Tensile_Strength)) return;
    } else {
        Out_End(Report_Stream);
        Out_Line(Report_Stream, "INPUT ERROR - Unrecognized command for concrete tensile strength option");
        Write_Input_Error_99_With_Line(true, true);
        Stop_Input_Error(99);
        return;
    }

    if (!Read_Keyword()) return;
    if (Is_Keyword("Input stress-strain curve for concrete")) {
        s.b_Input_Concrete_Curve = true;
        if (!Read_Int(s.i_Concrete_Curve_Points)) return;
        // Checked before the loop, because each point is written to the curve arrays at its own
        // index.
        if (s.i_Concrete_Curve_Points > Max_Concrete_Curve_Points) {
            Stop_Count_Past_Table("points in the input concrete stress-strain curve", s.i_Concrete_Curve_Points,
                                  Max_Concrete_Curve_Points);
            return;
        }
        for (int i = 1; i <= s.i_Concrete_Curve_Points; ++i) {
            int number = 0;
            if (!Read_Data({As_Int(number), As_Real(s.Sect_Concrete_Curve_Value1(i)),
                            As_Real(s.Sect_Concrete_Curve_Value2(i))})) {
                Stop_Unreadable_Section_Line();
                return;
            }
            // Points must be numbered 1, 2, 3 and so on without gaps. If the third line carries
            // the number 4, reading stops with "Expecting line no. 3 but line no. 4 was read".
            if (number != i) {
                Write_Both("");
                Write_Both("INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve");
                Write_Both("");
                for (Output_Stream* st : {&Report_Stream, &Message_Stream}) {
                    Out_A(*st, "Expecting line no. ");
                    Out_I(*st, i, 0);
                    Out_A(*st, " but line no. ");
                    Out_I(*st, number, 0);
                    Out_A(*st, " was read");
                    Out_End(*st);
                }
                Write_Both("");
                Write_Both("");
                Write_Input_Error_99_With_Line(true, true);
                Stop_Input_Error(99);
                return;
            }
        }
    } else if (Is_Keyword("Use internal stress-strain curve for concrete")) {
        s.b_Input_Concrete_Curve = false;
    } else {
        Write_Both("");
        Write_Both("INPUT ERROR - Unrecognized input for concrete stress-strain option");
        Write_Input_Error_99_With_Line(true, true);
        Stop_Input_Error(99);
    }
}

void Read_Rebar_Data() {
    Pile_Section_Record& s = Current_Section();
    Write_Progress("Reading rebar property data for Section ");

    if (!Read_Keyword()) return;
    // This is the whole sub-block when there are no bars: no arrangement or layout keyword
    // follows. Only NumBars is changed, and the layout flags keep their former values.
    if (Is_Keyword("No rebar")) {
        s.NumBars = 0;
        return;
    }
    if (Is_Keyword("Rebar Arrangement Same As Section Above")) {
        // The flag is only recorded here. A layout keyword and its values are read next in either
        // case, so the input must contain them even when the arrangement is the same as above.
        s.b_Rebar_Same_As_Above = true;
    } else if (Is_Keyword("Rebar Arrangement Not Same As Section Above")) {
        s.b_Rebar_Same_As_Above = false;
    } else {
        Out_End(Report_Stream);
        Out_Line(Report_Stream, "INPUT ERROR - Unrecognized command for rebar continuation from section above option");
        Stop_Input_Error(95);
        return;
    }

    if (!Read_Keyword()) return;
    if (Is_Keyword("Rebar in circle")) {
        s.b_Rebar_Circle = true;
        s.b_Rebar_Rectangular = false;
        // All the counts are read before any of them is checked.
        if (!Read_Real(s.Sect_Rebar_Yield_Stress) || !Read_Real(s.Sect_Rebar_Elastic_Modulus) ||
            !Read_Int(s.NumBundles) || !Read_Int(s.NumBarsPerBundle) || !Read_Int(s.i_Rebar_Extra_Count))
            return;
        if (!Layout_Count_In_Range("bar bundles in its circular bar layout", s.NumBundles, 1) ||
            !Layout_Count_In_Range("bars per bundle in its circular bar layout", s.NumBarsPerBundle, 1))
            return;
        // Must come before Fill_Layout_Bar_Sizes, which writes to the bar arrays up to NumBars and
        // has no limit of its own.
        if (!Check_Bar_Count(s)) return;
        if (!Read_Layout_Bar_Lines(s)) return;
        Fill_Layout_Bar_Sizes(s);
        // A rectangular section lays its circle of bars in its smaller dimension.
        double diameter = s.Sect_Diameter;
        // With a Sect_Diameter of 36 and a depth of 24, the circle is laid out for 24; other
        // section types keep Sect_Diameter whatever their depth.
        if (s.i_Section_Type == Type_Rectangular_Concrete && s.Sect_Depth < diameter) diameter = s.Sect_Depth;
        bool ok = false;
        Layout_Bars_In_Circle(s.Sect_Bar_X, s.Sect_Bar_Y, diameter, s.Sect_Concrete_Cover, s.Sect_Rebar_Bar_Diameter,
                              s.NumBundles, s.NumBarsPerBundle, ok);
        // ok starts false, so the bars are shifted only after the layout has reported success.
        if (!ok) return;
        Add_Cage_Offset(s);
    } else if (Is_Keyword("Rebar in Rectangular Layout")) {
        s.b_Rebar_Circle = false;
        s.b_Rebar_Rectangular = true;
        if (!Read_Real(s.Sect_Rebar_Yield_Stress) || !Read_Real(s.Sect_Rebar_Elastic_Modulus) ||
            !Read_Int(s.NumBundles) || !Read_Int(s.NumBarsPerBundle) || !Read_Int(s.i_Rebar_Rect_Count_1) ||
            !Read_Int(s.i_Rebar_Rect_Count_2) || !Read_Int(s.i_Rebar_Extra_Count))
            return;
        // The side counts get an upper limit here, unlike the bundle counts, because
        // Rectangle_Rim_Points multiplies them as plain ints.
        if (!Layout_Count_In_Range("bar bundles in its rectangular bar layout", s.NumBundles, 1) ||
            !Layout_Count_In_Range("bars per bundle in its rectangular bar layout", s.NumBarsPerBundle, 1) ||
            !Layout_Count_In_Range("bundles along the width in its rectangular bar layout", s.i_Rebar_Rect_Count_1,
                                   1, Max_Bars) ||
            !Layout_Count_In_Range("bundles along the depth in its rectangular bar layout", s.i_Rebar_Rect_Count_2,
                                   1, Max_Bars))
            return;
        if (!Check_Bar_Count(s)) return;
        if (!Read_Layout_Bar_Lines(s)) return;
        const int rim = Rectangle_Rim_Points(s.i_Rebar_Rect_Count_1, s.i_Rebar_Rect_Count_2);
        // Bundles stand only on the rim, so their number must match the side counts. Sides of 4
        // and 5 give 2 * 4 + 2 * 3 = 14, and a bundle count of 12 is refused. With two bars per
        // bundle NumBars would be 28, but the comparison is still with 14.
        if (s.NumBundles != rim) {
            Stop_Rectangle_Count_Mismatch(s.NumBundles, rim);
            return;
        }
        Fill_Layout_Bar_Sizes(s);
        bool ok = false;
        Layout_Bars_In_Rectangle(s.Sect_Bar_X, s.Sect_Bar_Y, s.Sect_Width, s.Sect_Depth, s.Sect_Concrete_Cover,
                                 s.Sect_Rebar_Bar_Diameter, s.NumBundles, s.i_Rebar_Rect_Count_1,
                                 s.i_Rebar_Rect_Count_2, s.NumBarsPerBundle, ok);
        if (!ok) return;
        Add_Cage_Offset(s);
    } else if (Is_Keyword("Rebar in manual layout")) {
        // Both flags false means a manual layout. b_Rebar_Rectangular matters beyond this
        // function, since Read_Confinement_Data uses it to decide how many values to read.
        s.b_Rebar_Circle = false;
        s.b_Rebar_Rectangular = false;
        Read_Manual_Bars(s, false);
    } else if (Is_Keyword("Rebar in layout manual")) {
        s.b_Rebar_Circle = false;
        s.b_Rebar_Rectangular = false;
        // The keyword differs from the one above only in word order, but this form has a cage
        // offset in its input. Confusing the two would make the reader take the offset for the bar
        // count, or the reverse.
        Read_Manual_Bars(s, true);
    } else {
        Stop_Unknown_Rebar_Layout();
    }
}

void Read_Strand_Data() {
    Pile_Section_Record& s = Current_Section();
    Write_Progress("Reading prestressing strand data for Section ");

    if (!Read_Keyword()) return;
    if (Is_Keyword("Autoposition strands")) {
        s.b_Autoposition_Strands = true;
        int n = 0;
        // One size code serves all strands here, and the cover and pattern are used to compute
        // their positions.
        if (!Read_Int(s.i_Strand_Type) || !Read_Int(s.i_Strand_Size) || !Read_Int(n) ||
            !Read_Real(s.Sect_Initial_Prestress_Force) || !Read_Real(s.Sect_Prestress_Loss_Fraction) ||
            !Read_Length(s.Sect_Strand_Cover) || !Read_Int(s.i_Strand_Pattern))
            return;
        if (!Layout_Count_In_Range("strands in its strand layout", n, 0)) return;
        if (n > Max_Strands) {
            Stop_Count_Past_Table("prestressing strands", n, Max_Strands);
            return;
        }
        s.NumStrands = n;
        // The lookup of diameter and area below indexes the tables without a check of its own, so
        // type and size must be proved valid first, even when there are no strands.
        if (!Strand_Size_In_Table(s.i_Strand_Type, s.i_Strand_Size)) {
            Stop_Strand_Not_In_Table(s.i_Strand_Type, s.i_Strand_Size, true);
            return;
        }
        if (s.i_Strand_Pattern < 0 || s.i_Strand_Pattern > 2) {
            Stop_Unknown_Strand_Pattern(s.i_Strand_Pattern);
            return;
        }
        for (int i = 1; i <= n; ++i) {
            // Set_Strand_Properties takes the size from this array, so it must be set before the
            // call.
            s.i_Strand_Size_Each(i) = s.i_Strand_Size;
            Set_Strand_Properties(i);
        }
        // Besides the values of each strand, the section keeps one common diameter and area. The
        // layout calls below need the diameter to place the strands.
        Strand_Diameter_And_Area(s.i_Strand_Type, s.i_Strand_Size, s.Sect_Strand_Diameter, s.Sect_Strand_Area);
        bool ok = false;
        if (s.i_Strand_Pattern == 0) {
            // Strands stand singly, so the circular bar layout is reused with one bar at each
            // position.
            int one_per_bundle = 1;
            Layout_Bars_In_Circle(s.Sect_Bar_X, s.Sect_Bar_Y, s.Sect_Diameter, s.Sect_Strand_Cover,
                                  s.Sect_Strand_Diameter, s.NumStrands, one_per_bundle, ok);
        } else if (s.i_Strand_Pattern == 1) {
            Autoposition_Strands_Square(s.Sect_Bar_X, s.Sect_Bar_Y, s.Sect_Diameter, s.Sect_Strand_Cover,
                                        s.Sect_Strand_Diameter, s.NumStrands, ok);
        } else {
            Autoposition_Strands_Square_2(s.Sect_Bar_X, s.Sect_Bar_Y, s.Sect_Diameter, s.Sect_Strand_Cover,
                                          s.Sect_Strand_Diameter, s.NumStrands, ok);
        }
    } else if (Is_Keyword("Manually-positioned strands")) {
        s.b_Autoposition_Strands = false;
        int n = 0;
        if (!Read_Int(s.i_Strand_Type) || !Read_Int(n) || !Read_Real(s.Sect_Initial_Prestress_Force) ||
            !Read_Real(s.Sect_Prestress_Loss_Fraction))
            return;
        if (!Layout_Count_In_Range("strands in its manual strand layout", n, 0)) return;
        if (n > Max_Strands) {
            Stop_Count_Past_Table("prestressing strands", n, Max_Strands);
            return;
        }
        s.NumStrands = n;
        // Only the type can be checked at this point, because each strand line brings its own size
        // code. It is checked even when the count is zero.
        if (!Strand_Type_In_Table(s.i_Strand_Type)) {
            Stop_Strand_Not_In_Table(s.i_Strand_Type, 0, false);
            return;
        }
        for (int i = 1; i <= n; ++i) {
            int number = 0;
            if (!Read_Data({As_Int(number), As_Int(s.i_Strand_Size_Each(i)), As_Real(s.Sect_Bar_X(i)),
                            As_Real(s.Sect_Bar_Y(i))})) {
                Stop_Unreadable_Section_Line();
                return;
            }
            s.Sect_Bar_X(i) = SI_Length(s.Sect_Bar_X(i));
            s.Sect_Bar_Y(i) = SI_Length(s.Sect_Bar_Y(i));
            // The line number must equal the strand's position in the list, because the values
            // were stored under i and not under the number read.
            if (number != i) {
                Out_A(Report_Stream, "INPUT ERROR - Input lines out-of-order for strand no. ");
                Out_I(Report_Stream, i, 0);
                Out_End(Report_Stream);
                Stop_Input_Error(95);
                return;
            }
            // This has to come before Set_Strand_Properties, which would pass over a bad size
            // silently and leave the strand without its diameter and area.
            if (!Strand_Size_In_Table(s.i_Strand_Type, s.i_Strand_Size_Each(i))) {
                Stop_Strand_Not_In_Table(s.i_Strand_Type, s.i_Strand_Size_Each(i), true);
                return;
            }
            Set_Strand_Properties(i);
        }
    } else {
        // The number 1 is fixed, because the keyword fails before any strand line has been read.
        Out_A(Report_Stream, "INPUT ERROR - Unrecognized input for strand no. ");
        Out_I(Report_Stream, 1, 0);
        Out_End(Report_Stream);
        Out_End(Report_Stream);
        Stop_Input_Error(95);
    }
}

void Read_Confinement_Data() {
    Pile_Section_Record& s = Current_Section();
    Write_Progress("Reading confined property data for Section ");

    if (!Read_Keyword()) return;
    if (Is_Keyword("Unconfined Section")) {
        s.b_Confined = false;
        // No other values follow for an unconfined section, and the transverse steel fields keep
        // what they held.
        return;
    }
    if (!Is_Keyword("Confined Section")) {
        Out_End(Report_Stream);
        Out_Line(Report_Stream, "INPUT ERROR - Unrecognized command for confined option");
        Stop_Input_Error(95);
        return;
    }
    s.b_Confined = true;
    if (!Read_Int(s.i_Transverse_Type) || !Read_Int(s.i_Transverse_Bar_Size) || !Read_Int(s.NumTransverseBars))
        return;
    // These two values are present only for a rectangular bar layout. The rebar data must
    // therefore be read before this sub-block, or the flag would be out of date and the later
    // values would be taken from the wrong places.
    if (s.b_Rebar_Rectangular && (!Read_Int(s.i_Transverse_Count_1) || !Read_Int(s.i_Transverse_Count_2))) return;
    if (!Read_Real(s.Sect_Transverse_Bar_Yield) || !Read_Length(s.Sect_Transverse_Bar_Diameter) ||
        !Read_Area(s.Sect_Transverse_Bar_Area) || !Read_Length(s.Sect_Transverse_Bar_Spacing))
        return;

    if (!Read_Keyword()) return;
    // A keyword line is required here even without hardening. Any text other than this keyword
    // counts as no hardening, and the three values below are then not read.
    s.b_Strain_Hardening = Is_Keyword("Strain Hardening for Longitudinal Reinforcement");
    if (s.b_Strain_Hardening) {
        if (!Read_Real(s.Sect_Hardening_Stress_Ratio) || !Read_Real(s.Sect_Hardening_Onset_Strain) ||
            !Read_Real(s.Sect_Hardening_Ultimate_Strain))
            return;
    }
}

// Takes one keyword and sets one flag. The flag keeps its former value when the keyword cannot be
// read or is not recognized.
void Read_ElastoPlastic_Option() {
    Pile_Section_Record& s = Current_Section();
    Write_Progress("Reading elastoplastic property data for Section ");
    if (!Read_Keyword()) return;
    if (Is_Keyword("Compute ElastoPlastic Moment Curvature")) {
        s.b_Compute_ElastoPlastic_MC = true;
    } else if (Is_Keyword("Do not Compute ElastoPlastic Moment Curvature")) {
        s.b_Compute_ElastoPlastic_MC = false;
    } else {
        Out_End(Report_Stream);
        Out_Line(Report_Stream, "INPUT ERROR - Unrecognized command for elastoplastic option");
        Stop_Input_Error(95);
    }
}

// Follows the same pattern as the elastoplastic option, with one keyword for each state. The flag
// changes only when one of the two is matched.
void Read_Softening_Option() {
    Pile_Section_Record& s = Current_Section();
    Write_Progress("Reading adjust softening property data for Section ");
    if (!Read_Keyword()) return;
    if (Is_Keyword("Adjust Softening of Moment Curvature")) {
        s.b_Adjust_Softening = true;
    } else if (Is_Keyword("Do not Adjust Softening of Moment Curvature")) {
        s.b_Adjust_Softening = false;
    } else {
        Stop_Input_Error(95);
    }
}

}  // namespace zolva
