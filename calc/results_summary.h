// The end of the report: the table of every check of the run with the overall verdict,
// and the notes on the assumptions of the calculation.
#pragma once

#include "calc/calc_context.h"

namespace velmaro {

// Section 5: one row per entry of SummaryItems, then the overall verdict.
void WriteResultsSummary(TCalcContext& ctx);

// Section 6: the notes.
void WriteNotes(TCalcContext& ctx);

}  // namespace velmaro
