/* Zolva: analysis of single piles under lateral load by the p-y method.
 *
 * RUR runs one complete analysis: it reads the file-name list NAMES.DAT from
 * the current directory (input data file, report, plot file, run-message
 * file), analyses the input and writes the three output files.
 *
 *   interface_version  must be 11007, else RUR returns 99 and touches no file
 *   decimal_selector   2: decimal comma in the report and the run-message file
 *   host_argument      accepted, no effect
 *
 * Result: 0 normal end; -n one kind of warning (number n); -300 several kinds;
 * -500 a load case had no solution; -502 no load case was analysed;
 * 100+n input error n; 200+n runtime error n; 99 and 999 internal errors.
 * Calls must not overlap: the engine keeps process-wide state.
 */
#ifndef ZOLVA_H
#define ZOLVA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((visibility("default"))) int32_t RUR(int32_t interface_version, int32_t decimal_selector,
                                                   int32_t host_argument);

#ifdef __cplusplus
}
#endif

#endif
