#pragma once
// The computing half of one press of "Ввод", once the cells have been read.

#include <string>

#include "core/problem_state.h"
#include "core/report_lines.h"

namespace kelmora {

// Checks the data against the walk's domain; outside it returns the message
// for the user and appends nothing. Inside it echoes the data, walks, prices
// and appends one complete report of 2R + 4 lines, and returns "".
std::string SolveAndReport(ProblemState& state, int R, int C, ReportLines& out);

}  // namespace kelmora
