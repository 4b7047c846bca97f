#include "form/session.h"

#include <stdexcept>

#include "core/problem_state.h"
#include "form/counter_rule.h"
#include "form/press.h"

namespace kelmora {

Session::Session()
    : state_(std::make_unique<ProblemState>())
{
}

Session::~Session() = default;
Session::Session(Session&&) noexcept = default;
Session& Session::operator=(Session&&) noexcept = default;

std::optional<GridScreen> Session::CreateGrid(std::string_view rowsText, std::string_view colsText)
{
    if (HasGrid())
        return std::nullopt;
    rows_ = CounterValue(rowsText);
    cols_ = CounterValue(colsText);
    GridScreen screen = DescribeGridScreen(rows_, cols_);
    cells_.clear();
    for (const GridCell& cell : screen.cells)
        cells_.push_back(cell.name);
    return screen;
}

PressResult Session::Press(const std::vector<std::string>& cellTexts)
{
    if (!HasGrid())
        return {};
    // A cell left unread would keep its last value and the report would
    // look right: a front end that loses a cell is a fault, not a press.
    if (cellTexts.size() != cells_.size())
        throw std::logic_error("a press reads one text for every cell of the grid");
    std::vector<CellText> cells;
    cells.reserve(cells_.size());
    for (std::size_t k = 0; k < cells_.size(); ++k)
        cells.push_back({cells_[k], cellTexts[k]});
    return PressInput(*state_, rows_, cols_, cells);
}

}  // namespace kelmora
