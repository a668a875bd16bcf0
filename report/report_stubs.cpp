// Placeholder bodies of the report writer until it is built.
#include "report/report.h"

namespace zolva {

void Echo_Input_Data() {}
void Write_Pile_Response(int&, int&, bool&, bool&) {}
void Write_Pile_Response_Summary() {}

}  // namespace zolva

namespace zolva {
void Clear_Case_Results() {}
}  // namespace zolva
