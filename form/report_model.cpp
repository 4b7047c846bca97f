/*
 * Wraps a report's text into rows and turns appends, resizes, keys and mouse presses into changes
 * of caret, selection and scroll. The shared index is rows_: ascending text offsets where rows
 * start, the first of them 0, rebuilt by Rewrap, extended by Append, and searched by RowOf to turn
 * an offset into a row. Keys, presses and drags end in Select, which snaps both ends to the text,
 * drops goalX_ and scrolls the caret into view, while Append and SetText place the caret
 * themselves.
 */
#include "form/report_model.h"

#include <algorithm>
#include <cmath>

#include "form/report_rows.h"

namespace kelmora::report {

// The policy's line end is a view, kept both here and in text_, so the characters behind it must
// outlive the model.
ReportModel::ReportModel(Policy policy, Measure measure)
    : policy_(policy)
    , measure_(std::move(measure))
    , text_(policy.lineEnd)
{
}

void ReportModel::Append(std::u16string_view lines)
{
    // Asked before the text grows: afterwards the new rows could already have pushed the end out
    // of view.
    const bool follow = EndInView();
    const std::size_t first = text_.Size() == 0 ? 0 : text_.LineCount();
    text_.Append(lines);
    rows_.erase(std::lower_bound(rows_.begin(), rows_.end(), text_.LineStart(first)), rows_.end());
    WrapFrom(first);
    if (policy_.appendMovesCaret) {
        anchor_ = caret_ = text_.Size();
        goalX_.reset();
        ShowCaret();
    } else if (follow) {
        // One past the last row, which ClampTop brings back to the last full view.
        top_ = rows_.size();
        ClampTop();
    }
}

void ReportModel::SetText(std::u16string_view text)
{
    text_.Set(text);
    Rewrap();
    // Comes after Rewrap, which sets top_ from an offset in the old text.
    anchor_ = caret_ = top_ = 0;
    goalX_.reset();
}

void ReportModel::SetMeasure(Measure measure)
{
    measure_ = std::move(measure);
    Rewrap();
}

void ReportModel::SetArea(double width, double height, double below)
{
    // Set before Rewrap, whose ClampTop counts the rows in view from it.
    height_ = height;
    below_ = below;
    if (width != width_) {
        width_ = width;
        Rewrap();
    }
    // A change of height alone skips Rewrap, yet a taller view can leave top_ too far down.
    ClampTop();
}

void ReportModel::Rewrap()
{
    // The row at the top keeps its text in view.
    const std::size_t topText = top_ < rows_.size() ? rows_[top_] : 0;
    rows_.clear();
    WrapFrom(0);
    top_ = RowOf(topText);
    ClampTop();
}

// Appends the rows of `line` and the lines after it, so rows_ must hold just the rows of the lines
// before.
void ReportModel::WrapFrom(std::size_t line)
{
    const std::u16string_view text = text_.Text();
    for (; line < text_.LineCount(); ++line) {
        const std::size_t start = text_.LineStart(line);
        WrapLine(
            text.substr(start, text_.LineEndAt(line) - start), start, width_, measure_.fit, rows_);
    }
}

// Tells a wrap from a line end by the text just before the next row. With "\n", rows 0 and 3 of
// "ab\ncd" have the line end at 2, so row 0 is not wrapped and RowEnd gives 2.
bool ReportModel::Wrapped(std::size_t row) const
{
    if (row + 1 >= rows_.size())
        return false;
    const std::u16string_view end = policy_.lineEnd;
    const std::size_t next = rows_[row + 1];
    return next < end.size() || text_.Text().substr(next - end.size(), end.size()) != end;
}

std::size_t ReportModel::RowEnd(std::size_t row) const
{
    if (row + 1 >= rows_.size())
        return text_.Size();
    return Wrapped(row) ? rows_[row + 1] : rows_[row + 1] - policy_.lineEnd.size();
}

std::u16string_view ReportModel::RowText(std::size_t row) const
{
    return text_.Text().substr(rows_[row], RowEnd(row) - rows_[row]);
}

// The last row starting at or before `at`: with rows at 0, 3 and 8, offset 3 gives row 1. The
// first row starts at 0, so the subtraction cannot go below zero.
std::size_t ReportModel::RowOf(std::size_t at) const
{
    return static_cast<std::size_t>(
               std::upper_bound(rows_.begin(), rows_.end(), at) - rows_.begin())
        - 1;
}

std::size_t ReportModel::RowsInView() const
{
    return static_cast<std::size_t>(std::max(1.0, std::floor(height_ / measure_.rowHeight)));
}

Span ReportModel::RowsToDraw() const
{
    // Rounds up where RowsInView rounds down: 50 pixels of 20-pixel rows hold 2 whole rows but
    // meet 3, and 15 more pixels below make it 4.
    const auto meeting = static_cast<std::size_t>(
        std::max(1.0, std::ceil((height_ + below_) / measure_.rowHeight)));
    return {top_, std::min(rows_.size(), top_ + meeting)};
}

void ReportModel::ClampTop()
{
    const std::size_t view = RowsInView();
    // With 10 rows and 4 in view, top_ is at most 6. The comparison keeps the unsigned subtraction
    // from wrapping when the text is shorter than the view.
    top_ = std::min(top_, rows_.size() > view ? rows_.size() - view : 0);
}

bool ReportModel::ScrollBy(long long rows)
{
    const std::size_t before = top_;
    // Signed, so that scrolling up past the first row stops at 0 instead of wrapping to a huge
    // row.
    top_ = static_cast<std::size_t>(std::max(0LL, static_cast<long long>(top_) + rows));
    ClampTop();
    return top_ != before;
}

Span ReportModel::Selection() const
{
    return {std::min(anchor_, caret_), std::max(anchor_, caret_)};
}

std::u16string_view ReportModel::SelectedText() const
{
    const Span s = Selection();
    return text_.Text().substr(s.from, s.to - s.from);
}

void ReportModel::ShowCaret()
{
    const std::size_t row = RowOf(caret_);
    const std::size_t view = RowsInView();
    // Scrolls no further than needed: with 5 rows in view, a caret on row 12 below the view puts
    // top_ at 8, showing rows 8 to 12.
    if (row < top_)
        top_ = row;
    else if (row >= top_ + view)
        top_ = row - view + 1;
    ClampTop();
}

void ReportModel::Select(long long anchor, long long caret)
{
    anchor_ = text_.Snap(anchor);
    caret_ = text_.Snap(caret);
    goalX_.reset();
    ShowCaret();
}

void ReportModel::SelectAll() { Select(0, static_cast<long long>(text_.Size())); }

void ReportModel::SelectWord(std::size_t at)
{
    const Span word = text_.WordAt(text_.Snap(static_cast<long long>(at)), policy_.words);
    Select(static_cast<long long>(word.from), static_cast<long long>(word.to));
}

void ReportModel::SelectLine(std::size_t at)
{
    const Span line = text_.WholeLine(text_.Snap(static_cast<long long>(at)));
    Select(static_cast<long long>(line.from), static_cast<long long>(line.to));
}

void ReportModel::MoveCaret(Move move, bool extend)
{
    const std::size_t row = RowOf(caret_);
    std::size_t to = caret_;
    switch (move) {
    case Move::CharLeft:
        to = text_.CharLeft(caret_);
        break;
    case Move::CharRight:
        to = text_.CharRight(caret_);
        break;
    case Move::WordLeft:
        to = text_.WordLeft(caret_, policy_.words);
        break;
    case Move::WordRight:
        to = text_.WordRight(caret_, policy_.words);
        break;
    case Move::RowUp:
    case Move::RowDown:
        return MoveRows(move == Move::RowUp ? -1 : 1, extend);
    case Move::PageUp:
    case Move::PageDown: {
        // The view moves by the rows wholly in it, and the caret with it, so
        // no row goes by unseen.
        const auto rows = static_cast<long long>(RowsInView()) * (move == Move::PageUp ? -1 : 1);
        ScrollBy(rows);
        return MoveRows(rows, extend);
    }
    case Move::RowStart:
        to = rows_[row];
        break;
    case Move::RowEnd:
        // A wrapped row's end is where the next row starts: the caret would
        // be drawn there, so such a row ends a place sooner.
        to = Wrapped(row) ? RowEnd(row) - 1 : RowEnd(row);
        break;
    case Move::TextStart:
        to = 0;
        break;
    case Move::TextEnd:
        to = text_.Size();
        break;
    }
    Select(static_cast<long long>(extend ? anchor_ : to), static_cast<long long>(to));
}

void ReportModel::MoveRows(long long rows, bool extend)
{
    // Read before Select, which clears goalX_, and stored again after it, so a run of vertical
    // moves keeps its column across shorter rows.
    const double x = goalX_.value_or(XOf(caret_));
    const long long last = static_cast<long long>(rows_.size()) - 1;
    const auto row = static_cast<std::size_t>(
        std::clamp(static_cast<long long>(RowOf(caret_)) + rows, 0LL, last));
    const std::size_t to = PositionInRow(row, x);
    Select(static_cast<long long>(extend ? anchor_ : to), static_cast<long long>(to));
    goalX_ = x;
}

std::size_t ReportModel::PositionInRow(std::size_t row, double x) const
{
    const std::u16string_view piece = RowText(row);
    std::size_t n = x > 0 ? std::min(measure_.fit(piece, x), piece.size()) : 0;
    // Picks the nearer edge of the character under x: between edges 20 and 30, 26 goes to the
    // right edge and 24 to the left. The exact middle stays left.
    if (n < piece.size()) {
        const double left = measure_.width(piece.substr(0, n));
        const double right = measure_.width(piece.substr(0, n + 1));
        if (x - left > right - x)
            ++n;
    }
    // The offset after a wrapped row's last character belongs to the next row, so the caret stops
    // one short of it.
    if (Wrapped(row) && n >= piece.size() && n > 0)
        n = piece.size() - 1;
    return text_.Snap(static_cast<long long>(rows_[row] + n));
}

std::size_t ReportModel::PositionAt(Point point) const
{
    const Span view = RowsToDraw();
    const double down = std::floor(point.y / measure_.rowHeight);
    // The floor makes a point just above the text row -1, not 0, before clamping to the rows
    // drawn. The inner max keeps the upper bound from falling below the lower, which std::clamp
    // requires.
    const auto row = static_cast<std::size_t>(
        std::clamp(static_cast<long long>(top_) + static_cast<long long>(down),
            static_cast<long long>(view.from),
            static_cast<long long>(std::max(view.from + 1, view.to)) - 1));
    return PositionInRow(row, point.x);
}

double ReportModel::XOf(std::size_t at) const
{
    const std::size_t row = RowOf(at);
    return measure_.width(text_.Text().substr(rows_[row], at - rows_[row]));
}

Point ReportModel::PlaceOf(std::size_t at) const
{
    at = std::min(at, text_.Size());
    // Subtracted as doubles, since a row above the view gives a negative place: row 3 with top_ at
    // 5 and 20-pixel rows is at -40.
    const double rows = static_cast<double>(RowOf(at)) - static_cast<double>(top_);
    return {XOf(at), rows * measure_.rowHeight};
}

double ReportModel::CharWidth(std::size_t at) const
{
    const std::size_t row = RowOf(at);
    if (at >= RowEnd(row))
        return 1;
    const std::u16string_view before = text_.Text().substr(rows_[row], at - rows_[row]);
    const std::u16string_view with = text_.Text().substr(rows_[row], at + 1 - rows_[row]);
    // A difference of two prefixes rather than the character measured alone, so kerning with the
    // one before it counts.
    return measure_.width(with) - measure_.width(before);
}

void ReportModel::PressAt(Point point, bool extend)
{
    const auto at = static_cast<long long>(PositionAt(point));
    Select(extend ? static_cast<long long>(anchor_) : at, at);
}

std::size_t ReportModel::DraggedTo(Point point) const
{
    // Past an edge, the row at that edge: not a row half out of view,
    // which would scroll the view once more.
    if (point.y < 0)
        point.y = 0;
    else if (point.y >= height_)
        point.y = static_cast<double>(RowsInView() - 1) * measure_.rowHeight;
    return PositionAt(point);
}

void ReportModel::DragTo(Point point)
{
    // Kept for DragStep, which repeats the drag while the mouse stays still.
    dragAt_ = point;
    if (point.y < 0)
        ScrollBy(-1);
    else if (point.y >= height_)
        ScrollBy(1);
    // After the scroll, so the position is looked up among the rows now in view.
    Select(static_cast<long long>(anchor_), static_cast<long long>(DraggedTo(point)));
}

bool ReportModel::DragStep()
{
    if (dragAt_.y >= 0 && dragAt_.y < height_)
        return false;
    const bool scrolled = ScrollBy(dragAt_.y < 0 ? -1 : 1);
    // Done even when nothing scrolled, so the selection still reaches the row at the edge.
    Select(static_cast<long long>(anchor_), static_cast<long long>(DraggedTo(dragAt_)));
    return scrolled;
}

Move MoveOf(Key key, bool ctrl)
{
    switch (key) {
    case Key::Left:
        return ctrl ? Move::WordLeft : Move::CharLeft;
    case Key::Right:
        return ctrl ? Move::WordRight : Move::CharRight;
    case Key::Up:
        return Move::RowUp;
    case Key::Down:
        return Move::RowDown;
    case Key::PageUp:
        return Move::PageUp;
    case Key::PageDown:
        return Move::PageDown;
    case Key::Home:
        return ctrl ? Move::TextStart : Move::RowStart;
    case Key::End:
        return ctrl ? Move::TextEnd : Move::RowEnd;
    }
    return Move::CharRight;
}

int DragScrollInterval(double distance)
{
    // Distances under 7 count as 7, which caps the wait at 4900 / 49 = 100 ms. At 14 it is 25 ms,
    // and from 70 on it stays at 1, as the quotient would otherwise truncate to 0.
    const double d = std::max(distance, 7.0);
    return std::max(1, static_cast<int>(4900 / (d * d)));
}

}  // namespace kelmora::report
