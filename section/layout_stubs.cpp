// Placeholder bodies of the bar and strand layouts until they are built.
#include "section/section.h"

namespace zolva {

void Layout_Bars_In_Circle(Bar_Positions&, Bar_Positions&, double&, double&, double&, int&, int&, bool& ok) { ok = false; }
void Layout_Bars_In_Rectangle(Bar_Positions&, Bar_Positions&, double&, double&, double&, double&, int&, int&, int&,
                              int&, bool& ok) { ok = false; }
void Autoposition_Strands_Square(Bar_Positions&, Bar_Positions&, double&, double&, double&, int&, bool& ok) { ok = false; }
void Autoposition_Strands_Square_2(Bar_Positions&, Bar_Positions&, double&, double&, double&, int&, bool& ok) { ok = false; }

}  // namespace zolva
