#pragma once
// The report area apart from its toolkit: the text, its rows at the area's
// width, the caret and the selection, the rows in view, and every move a
// user makes in them. A front end measures text for it, draws the rows in
// view, and turns its events into these calls.
//
// Coordinates are pixels from the top left of the text (the front end adds
// its margins); rows are all one height.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "form/report_measure.h"
#include "form/report_policy.h"
#include "form/report_text.h"

namespace kelmora::report {

enum class Move {
    CharLeft,
    CharRight,
    WordLeft,
    WordRight,
    RowUp,
    RowDown,
    PageUp,
    PageDown,
    RowStart,
    RowEnd,
    TextStart,
    TextEnd,
};

// The keys that move the caret, whatever the toolkit calls them.
enum class Key { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// The move a key makes; with Ctrl, by words, or to the text's ends.
Move MoveOf(Key key, bool ctrl);

struct Point {
    double x = 0;
    double y = 0;
};

class ReportModel {
public:
    ReportModel(Policy policy, Measure measure);

    const Policy& Rules() const { return policy_; }
    const ReportText& Text() const { return text_; }

    // A report at the end, wrapped at the cost of its own rows.
    void Append(std::u16string_view lines);
    // A whole new text: the caret and the view at its start.
    void SetText(std::u16string_view text);

    // A new font or a new size of the text's area: the rows made again at
    // the width, the view kept within the text.
    void SetMeasure(Measure measure);
    // Rows still show in `below` pixels under the area (a margin), though
    // only those wholly in its height count as in view.
    void SetArea(double width, double height, double below = 0);

    std::size_t RowCount() const { return rows_.size(); }
    std::size_t RowStart(std::size_t row) const { return rows_[row]; }
    // Where the row's shown text ends: at a wrap, or before its line end.
    std::size_t RowEnd(std::size_t row) const;
    // Whether the row ends at a wrap rather than at its line's end.
    bool Wrapped(std::size_t row) const;
    std::u16string_view RowText(std::size_t row) const;
    // The row that shows `at`; at a wrap, the row that begins there.
    std::size_t RowOf(std::size_t at) const;

    double RowHeight() const { return measure_.rowHeight; }
    std::size_t Top() const { return top_; }
    // The rows wholly in the area's height, at least one.
    std::size_t RowsInView() const;
    // The rows to draw: from the top, those that meet the area.
    Span RowsToDraw() const;
    bool EndInView() const { return rows_.size() <= top_ + RowsInView(); }
    // Scrolls by rows (up when negative), within the text; false when the
    // view was already at that end.
    bool ScrollBy(long long rows);

    std::size_t Caret() const { return caret_; }
    std::size_t Anchor() const { return anchor_; }
    Span Selection() const;
    bool HasSelection() const { return anchor_ != caret_; }
    std::u16string_view SelectedText() const;
    // The selection from `anchor` to `caret`, snapped to the text, the caret
    // shown.
    void Select(long long anchor, long long caret);
    void SelectAll();
    void MoveCaret(Move move, bool extend);
    void SelectWord(std::size_t at);
    void SelectLine(std::size_t at);

    // The position nearest the point among the rows in view (a point above
    // or below the view stands for its first or last row).
    std::size_t PositionAt(Point point) const;
    // The place of the position's left edge, its row's top; rows out of view
    // give places out of the area.
    Point PlaceOf(std::size_t at) const;
    // How wide the character at `at` is on its row (1 at a line's end).
    double CharWidth(std::size_t at) const;

    // A press at the point (the caret there, the selection from the anchor
    // when extending), a drag to it (the selection extended; past the top
    // or bottom edge, the view scrolled a row), and a step of a drag held
    // past an edge: false when nothing is left to scroll to.
    void PressAt(Point point, bool extend);
    void DragTo(Point point);
    bool DragStep();

private:
    void Rewrap();
    void WrapFrom(std::size_t line);
    void ClampTop();
    void ShowCaret();
    void MoveRows(long long rows, bool extend);
    std::size_t PositionInRow(std::size_t row, double x) const;
    std::size_t DraggedTo(Point point) const;
    double XOf(std::size_t at) const;

    Policy policy_;
    Measure measure_;
    ReportText text_;
    std::vector<std::uint32_t> rows_{0};
    double width_ = 1;
    double height_ = 1;
    double below_ = 0;
    std::size_t top_ = 0;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    // Where the caret goes on rows up and down: where it was before the
    // first of a run of vertical moves.
    std::optional<double> goalX_;
    Point dragAt_;
};

// How long a drag held past an edge waits between rows, in milliseconds:
// shorter the further the mouse is, as the desktops' text views scroll.
int DragScrollInterval(double distance);

}  // namespace kelmora::report
