#pragma once
// One press of "Ввод", apart from the widgets: the front end gathers every
// cell's name and shown text in creation order, this reads them into the
// problem state and has the computation report, and the front end shows the
// report or the error.

#include <string>
#include <vector>

#include "core/problem_state.h"

namespace kelmora {

struct CellText {
    std::string name;
    std::string text;  // as the cell shows it (UTF-8)
};

// Exactly one of the two is non-empty.
struct PressResult {
    std::string report;  // lines joined by '\n', to append at the report's end
    std::string error;  // the message for the error box, without its full stop
};

// Converts each cell's text and stores it in the slot its name gives, in
// order; the first cell that does not convert ends the press with its
// message, the values read before it kept in the state. Then checks the
// walk's domain and reports. Names that are not cells of the R by C grid
// are skipped.
PressResult PressInput(ProblemState& state, int R, int C, const std::vector<CellText>& cells);

}  // namespace kelmora
