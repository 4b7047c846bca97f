#pragma once
// The life of one window apart from its toolkit: the problem it works on and
// the grid's R and C, fixed when "Создать" builds the grid. Its two steps
// are plain functions over text; form/form_flow.h reads the texts from the
// view and draws what they return.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/grid_screen.h"
#include "form/press_result.h"

namespace kelmora {

struct ProblemState;

class Session {
public:
    Session();
    ~Session();
    Session(Session&&) noexcept;
    Session& operator=(Session&&) noexcept;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The counters' texts as they stand, read by the counter rule, to the
    // grid screen; R and C are fixed from then on. Nothing once the grid
    // exists: one window has one grid, and a press reads the cells it shows.
    std::optional<GridScreen> CreateGrid(std::string_view rowsText, std::string_view colsText);

    // The cells' shown texts, one for each cell in creation order, to the
    // report to append or the error to show. Before the grid exists there is
    // nothing to read and both are empty. Throws std::logic_error when the
    // count of texts is not CellCount().
    PressResult Press(const std::vector<std::string>& cellTexts);

    // While the window shows an error. The box is modal, yet a click can
    // still reach the window (a message sent to a button, a tool's press);
    // the flow takes none then, so boxes do not stack.
    bool Presenting() const { return presenting_; }
    void SetPresenting(bool presenting) { presenting_ = presenting; }

    bool HasGrid() const { return rows_ > 0; }
    int Rows() const { return rows_; }  // R, 0 before the grid
    int Cols() const { return cols_; }  // C, 0 before the grid
    // How many cells the grid has: R * C + R + C.
    std::size_t CellCount() const { return cells_.size(); }

private:
    // Behind a pointer so that the front ends, which hold a session, never
    // see the computation's types: a front end cannot reach into the state.
    std::unique_ptr<ProblemState> state_;
    int rows_ = 0;
    int cols_ = 0;
    std::vector<std::string> cells_;  // the cells' names, in creation order
    bool presenting_ = false;
};

}  // namespace kelmora
