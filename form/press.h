#pragma once
// One press of "Ввод" over the problem state: every cell's name and shown
// text in creation order read into the state, then the computation's report.
// The session calls it; the front ends never see the state.

#include <string>
#include <vector>

#include "core/problem_state.h"
#include "form/press_result.h"

namespace kelmora {

struct CellText {
    std::string name;
    std::string text;  // as the cell shows it (UTF-8)
};

// Converts each cell's text and stores it in the slot its name gives, in
// order; the first cell that does not convert ends the press with its
// message, the values read before it kept in the state. Then checks the
// walk's domain and reports. Names that are not cells of the R by C grid
// are skipped.
PressResult PressInput(ProblemState& state, int R, int C, const std::vector<CellText>& cells);

}  // namespace kelmora
