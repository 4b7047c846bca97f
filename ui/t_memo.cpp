/*
 * Shows appended text in a scroll area without scroll bars, wrapped to the viewport's width and
 * drawn by hand. The text is one string with an index of where its lines start; a view place is a
 * line plus a wrapped row inside it, and wrapping is worked out afresh by LayOut when needed, so
 * painting, hit tests and scrolling agree on the rows. Keys and mouse become text positions, which
 * go through MoveCursor: it clamps, scrolls the caret into view, restarts the blink, repaints and
 * tells assistive tools. The selection is what lies between anchor_ and cursor_, in either order.
 */
#include "ui/t_memo.h"

#include <algorithm>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QWheelEvent>

#include "ui/t_memo_accessible.h"

namespace {

// Space between the frame and the text, as a text edit leaves it.
constexpr int Margin = 4;

// Strict order of two view places: the line decides and the row only breaks a tie, so (2, 7) comes
// before (3, 0). Equal places are not before each other, so the scroll clamps leave a view exactly
// at the limit alone.
bool Before(int lineA, int subA, int lineB, int subB)
{
    return lineA < lineB || (lineA == lineB && subA < subB);
}

// Punctuation ends a word for the double click: in "12.5" it takes 12 or 5, not the whole number.
bool InWord(QChar ch) { return ch.isLetterOrNumber(); }

// The frame's width, in logical pixels.
constexpr int FrameWidth = 1;

// How often a drag held past an edge scrolls a row: faster the further the
// mouse is, as the toolkit's text views do.
int DragScrollInterval(int distance)
{
    // Milliseconds between rows: distances up to 7 give 4900 / 49 = 100, 14 gives 4900 / 196 = 25,
    // and 70 gives 1. Beyond that the integer division yields 0, which the outer max lifts back to
    // 1.
    distance = std::max(distance, 7);
    return std::max(1, 4900 / (distance * distance));
}

}  // namespace

TMemo::TMemo(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    InstallMemoAccessibility();
    viewport()->setCursor(Qt::IBeamCursor);
    // The style draws its frame half outside the widget, and at scales such
    // as 1.5 the half inside covers no whole device pixel: the frame is the
    // area's own, a full logical pixel wide.
    setFrameStyle(QFrame::NoFrame);
    // Keeps the viewport off the outer ring, which PaintFrame fills; otherwise the text area would
    // cover the frame.
    setViewportMargins(FrameWidth, FrameWidth, FrameWidth, FrameWidth);
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this,
        &TMemo::RestartBlink);
}

// Adds the lines as a block that starts on a line of its own; the separating break is written only
// when there is text before it. Appending "c\nd" to "ab" gives start 3 and the line starts 0, 3
// and 5.
void TMemo::Append(QStringView lines)
{
    // Asked before the text grows, since afterwards the new lines would count as off screen. A
    // reader who has scrolled up keeps his place; one at the end follows the new text.
    const bool follow = EndOnScreen();
    if (!text_.isEmpty())
        text_ += u'\n';
    const int start = static_cast<int>(text_.size());
    lineStarts_.push_back(start);
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (lines[k] == u'\n')
            lineStarts_.push_back(start + static_cast<int>(k) + 1);
    text_ += lines;
    if (follow)
        ScrollToEnd();
    viewport()->update();
    if (QAccessible::isActive()) {
        // The reported insertion includes the separating break and so begins one place before
        // start: in the example above, "\nc\nd" at position 2.
        const QString added = (start > 0 ? QStringLiteral("\n") : QString()) + lines.toString();
        QAccessibleTextInsertEvent inserted(this, start > 0 ? start - 1 : 0, added);
        QAccessible::updateAccessibility(&inserted);
    }
}

QString TMemo::SelectedText() const
{
    const int from = std::min(anchor_, cursor_);
    return text_.mid(from, std::max(anchor_, cursor_) - from);
}

// The anchor is set directly and first, because MoveCursor with select keeps it and reports the
// selection as it then stands. Both ends are clamped to the text.
void TMemo::SetSelection(int anchor, int cursor)
{
    const int size = static_cast<int>(text_.size());
    anchor_ = std::clamp(anchor, 0, size);
    MoveCursor(cursor, true);
}

void TMemo::selectAll() { SetSelection(0, static_cast<int>(text_.size())); }

void TMemo::copy()
{
    // With nothing selected the clipboard keeps what it holds.
    if (anchor_ != cursor_)
        QGuiApplication::clipboard()->setText(SelectedText());
}

int TMemo::LineEnd(int line) const
{
    return line + 1 < LineCount() ? LineStart(line + 1) - 1 : static_cast<int>(text_.size());
}

int TMemo::LineOf(int position) const
{
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
    return std::max(0, static_cast<int>(after - lineStarts_.begin()) - 1);
}

// Wraps one line, without its break, at the current viewport width. Offsets in the layout count
// from the line's start, not the text's, so callers convert with LineStart. The width is held to
// at least 1 for a viewport narrower than its margins.
void TMemo::LayOut(int line, QTextLayout& layout) const
{
    const int start = LineStart(line);
    layout.setText(text_.mid(start, LineEnd(line) - start));
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal width = std::max(1, viewport()->width() - 2 * Margin);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width);
        row.setPosition(QPointF(0, y));
        y += row.height();
    }
    layout.endLayout();
}

// Never below 1, so that RowsOf(line) - 1 is a usable row index.
int TMemo::RowsOf(int line) const
{
    QTextLayout layout;
    LayOut(line, layout);
    return std::max(1, layout.lineCount());
}

// Walks the rows downwards from the given one until visit returns false, passing each row's top in
// viewport coordinates as if from were the top row. Lines are laid out only when reached, so a
// visitor that stops at the bottom edge keeps the cost to what is on screen. The layout lives only
// for the visit; its rows must not be kept.
template <typename Visit>
void TMemo::ForRows(Row from, Visit visit) const
{
    qreal y = Margin;
    for (int line = from.line; line < LineCount(); ++line) {
        QTextLayout layout;
        LayOut(line, layout);
        for (int sub = line == from.line ? from.sub : 0; sub < layout.lineCount(); ++sub) {
            const QTextLine row = layout.lineAt(sub);
            if (!visit(line, layout, row, y))
                return;
            y += row.height();
        }
    }
}

TMemo::Row TMemo::Step(Row from, int n) const
{
    if (LineCount() == 0)
        return {};
    for (; n > 0; --n) {
        if (from.sub + 1 < RowsOf(from.line))
            ++from.sub;
        else if (from.line + 1 < LineCount())
            from = {from.line + 1, 0};
        else
            break;
    }
    for (; n < 0; ++n) {
        if (from.sub > 0)
            --from.sub;
        else if (from.line > 0)
            from = {from.line - 1, RowsOf(from.line - 1) - 1};
        else
            break;
    }
    return from;
}

// Finds the top row that puts the given row as low on screen as it fits whole, by adding up row
// heights upwards. With room for 50 pixels and rows of 16, the sums 16, 32 and 48 fit and 64 does
// not, so the top is two rows above last.
TMemo::Row TMemo::TopShowingLast(Row last) const
{
    const qreal room = viewport()->height() - 2 * Margin;
    Row top = last;
    qreal used = 0;
    for (int line = last.line; line >= 0; --line) {
        QTextLayout layout;
        LayOut(line, layout);
        for (int sub = line == last.line ? last.sub : layout.lineCount() - 1; sub >= 0; --sub) {
            used += layout.lineAt(sub).height();
            // The row asked for is accepted even when it alone is taller than the viewport, so
            // there is always a result.
            if (used > room && (line != last.line || sub != last.sub))
                return top;
            top = {line, sub};
        }
    }
    return top;
}

// The furthest the view may scroll: the last row at the bottom. ScrollBy and resizeEvent hold top_
// to it.
TMemo::Row TMemo::EndTop() const
{
    if (LineCount() == 0)
        return {};
    const int last = LineCount() - 1;
    return TopShowingLast({last, RowsOf(last) - 1});
}

// True when the walk from top_ reaches the text's end without a row crossing the bottom margin.
// With no text nothing is visited and the answer is true, so the first Append follows the end.
bool TMemo::EndOnScreen() const
{
    const qreal bottom = viewport()->height() - Margin;
    bool fits = true;
    ForRows(top_, [&](int, const QTextLayout&, const QTextLine& row, qreal y) {
        fits = y + row.height() <= bottom;
        return fits;
    });
    return fits;
}

void TMemo::ScrollToEnd() { top_ = EndTop(); }

// Positive rows scroll towards the end. Step stops at the first row, and the clamp to EndTop keeps
// blank space from opening below the last one; text that fits whole does not move.
void TMemo::ScrollBy(int rows)
{
    top_ = Step(top_, rows);
    const Row end = EndTop();
    if (Before(end.line, end.sub, top_.line, top_.sub))
        top_ = end;
    viewport()->update();
}

// Scrolls no more than needed: a caret above the view makes its row the top one, a caret below
// makes its row the last that fits, and one on screen leaves top_ alone. Repainting is left to the
// caller.
void TMemo::ShowCursor()
{
    if (LineCount() == 0)
        return;
    const int line = LineOf(cursor_);
    QTextLayout layout;
    LayOut(line, layout);
    const Row at{line, layout.lineForTextPosition(cursor_ - LineStart(line)).lineNumber()};
    if (Before(at.line, at.sub, top_.line, top_.sub)) {
        top_ = at;
        return;
    }
    const qreal bottom = viewport()->height() - Margin;
    bool shown = false;
    // The height test comes first, so a row cut off by the bottom margin counts as not shown.
    ForRows(top_, [&](int rowLine, const QTextLayout&, const QTextLine& row, qreal y) {
        if (y + row.height() > bottom)
            return false;
        shown = rowLine == at.line && row.lineNumber() == at.sub;
        return !shown;
    });
    if (!shown)
        top_ = TopShowingLast(at);
}

// The way the caret moves, whatever the input. Positions out of range are clamped, so callers may
// pass cursor_ - 1 at the start of the text. Without select the anchor joins the caret and the
// selection is gone.
void TMemo::MoveCursor(int position, bool select)
{
    cursor_ = std::clamp(position, 0, static_cast<int>(text_.size()));
    if (!select)
        anchor_ = cursor_;
    // Any move drops the column kept for Up and Down; MoveRows puts it back after its own call.
    goalX_.reset();
    ShowCursor();
    RestartBlink();
    viewport()->update();
    if (QAccessible::isActive()) {
        if (anchor_ != cursor_) {
            QAccessibleTextSelectionEvent selected(
                this, std::min(anchor_, cursor_), std::max(anchor_, cursor_));
            selected.setCursorPosition(cursor_);
            QAccessible::updateAccessibility(&selected);
        } else {
            QAccessibleTextCursorEvent moved(this, cursor_);
            QAccessible::updateAccessibility(&moved);
        }
    }
}

TMemo::Row TMemo::RowOf(int position) const
{
    if (LineCount() == 0)
        return {};
    const int line = LineOf(position);
    QTextLayout layout;
    LayOut(line, layout);
    return {line, std::max(0, layout.lineForTextPosition(position - LineStart(line)).lineNumber())};
}

// Measured from the text's left edge, without Margin, as PositionInRow expects it.
qreal TMemo::CaretX(int position) const
{
    if (LineCount() == 0)
        return 0;
    const int line = LineOf(position);
    QTextLayout layout;
    LayOut(line, layout);
    const int offset = position - LineStart(line);
    const QTextLine row = layout.lineForTextPosition(offset);
    return row.isValid() ? row.cursorToX(offset) : 0;
}

int TMemo::PositionInRow(Row at, qreal x) const
{
    if (LineCount() == 0)
        return 0;
    QTextLayout layout;
    LayOut(at.line, layout);
    const QTextLine row = layout.lineAt(std::min(at.sub, layout.lineCount() - 1));
    int offset = row.xToCursor(x);
    // A wrapped row's end is where the next row starts: the caret would be
    // drawn there, so a row that is not its line's last ends a place sooner.
    const int rowEnd = row.textStart() + row.textLength();
    if (row.lineNumber() + 1 < layout.lineCount() && offset >= rowEnd)
        offset = rowEnd - 1;
    return LineStart(at.line) + offset;
}

// A run of vertical moves keeps the x it began with: from x 80 through a line only 20 wide, the
// caret comes back to 80 on the next long one. MoveCursor resets goalX_, so it has to be stored
// after that call.
void TMemo::MoveRows(int n, bool select)
{
    const qreal x = goalX_.value_or(CaretX(cursor_));
    MoveCursor(PositionInRow(Step(RowOf(cursor_), n), x), select);
    goalX_ = x;
}

// At least 1, so that the page keys still move in a viewport lower than a row.
int TMemo::WholeRowsOnScreen() const
{
    const qreal bottom = viewport()->height() - Margin;
    int rows = 0;
    ForRows(top_, [&](int, const QTextLayout&, const QTextLine& row, qreal y) {
        if (y + row.height() > bottom)
            return false;
        ++rows;
        return true;
    });
    return std::max(1, rows);
}

// The character's box in viewport coordinates, or an empty rectangle when its row is off screen or
// there is no text. At a line's end there is no character to measure, and the box is one pixel
// wide.
QRect TMemo::CharacterRect(int position) const
{
    if (LineCount() == 0)
        return {};
    const int line = LineOf(position);
    const int offset = position - LineStart(line);
    const qreal bottom = viewport()->height();
    QRect found;
    ForRows(top_, [&](int rowLine, const QTextLayout& layout, const QTextLine& row, qreal y) {
        if (y >= bottom || rowLine > line)
            return false;
        // A row's end is the next row's start; only the last row owns it.
        const int rowEnd = row.textStart() + row.textLength();
        const bool lastRow = row.lineNumber() + 1 == layout.lineCount();
        // The line is compared first because offset only has meaning within its own line. For a
        // wrapped row holding offsets 0 to 9, offset 10 is passed on to the next row.
        if (rowLine < line || offset < row.textStart() || offset > rowEnd
            || (offset == rowEnd && !lastRow))
            return true;
        const qreal left = row.cursorToX(offset);
        const qreal right
            = offset < LineEnd(line) - LineStart(line) ? row.cursorToX(offset + 1) : left + 1;
        found = QRectF(Margin + left, y, std::max<qreal>(1, right - left), row.height())
                    .toAlignedRect();
        return false;
    });
    return found;
}

// Each visited row sets the result before the walk decides to stop, so a point above the text
// lands in the top row and one below in the last row visited, including a row cut off by the
// bottom edge. A drag outside the viewport relies on this. With no text the result is 0.
int TMemo::PositionAt(QPoint point) const
{
    int found = static_cast<int>(text_.size());
    const qreal bottom = viewport()->height();
    ForRows(top_, [&](int line, const QTextLayout&, const QTextLine& row, qreal y) {
        found = LineStart(line) + row.xToCursor(point.x() - Margin);
        return point.y() >= y + row.height() && y + row.height() < bottom;
    });
    return found;
}

void TMemo::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const QRectF clip(viewport()->rect());
    const int selectFrom = std::min(anchor_, cursor_);
    const int selectTo = std::max(anchor_, cursor_);
    ForRows(top_, [&](int line, const QTextLayout& layout, const QTextLine& row, qreal y) {
        if (y >= clip.bottom())
            return false;
        // The layout draws all rows of its line at once, so each line is drawn only on the visit
        // to its first row on screen; drawing on every visit would paint the text over itself.
        const bool firstOnScreen
            = line != top_.line ? row.lineNumber() == 0 : row.lineNumber() == top_.sub;
        if (!firstOnScreen)
            return true;
        // Puts the layout's origin where this row lands at y. If the view starts at a line's third
        // row of 16 pixels, row.y() is 32 and the origin is at 4 - 32 = -28, leaving the first two
        // rows above the margin.
        const QPointF at(Margin, y - row.y());
        const int start = LineStart(line);
        const int end = LineEnd(line);
        QList<QTextLayout::FormatRange> selection;
        // The selection is cut to this line and made relative to it; breaks are not highlighted.
        // In "ab\nc\nd" a selection from 1 to 5 marks "b" and "c", and nothing in the last line,
        // which starts at 5.
        if (selectFrom < end && selectTo > start) {
            QTextLayout::FormatRange range;
            range.start = std::max(selectFrom, start) - start;
            range.length = std::min(selectTo, end) - start - range.start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selection.append(range);
        }
        layout.draw(&painter, at, selection, clip);
        // Both ends count, yet only one line matches, since the next line starts one place after
        // this one's end.
        if (hasFocus() && caretOn_ && cursor_ >= start && cursor_ <= end)
            layout.drawCursor(&painter, at, cursor_ - start);
        return true;
    });
}

void TMemo::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (LineCount() == 0)
        return;
    // A new width wraps the line differently, so the top row may no longer exist. It is brought
    // back into its line before being compared with the end; the second clamp then fills a
    // viewport that has grown taller.
    top_.sub = std::min(top_.sub, RowsOf(top_.line) - 1);
    const Row end = EndTop();
    if (Before(end.line, end.sub, top_.line, top_.sub))
        top_ = end;
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll)
        return selectAll();
    if (event == QKeySequence::Copy)
        return copy();
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The keyboard's way to the menu: at the caret when it is on screen.
        const QRect caret = CharacterRect(cursor_);
        return ShowMenu(
            viewport()->mapToGlobal(caret.isEmpty() ? QPoint(Margin, Margin) : caret.bottomLeft()));
    }
    // Shift extends the selection from the anchor; Ctrl makes Home and End go to the ends of the
    // text.
    const bool select = event->modifiers() & Qt::ShiftModifier;
    const bool whole = event->modifiers() & Qt::ControlModifier;
    const int line = LineOf(cursor_);
    switch (event->key()) {
    case Qt::Key_Left:
        return MoveCursor(cursor_ - 1, select);
    case Qt::Key_Right:
        return MoveCursor(cursor_ + 1, select);
    case Qt::Key_Up:
        return MoveRows(-1, select);
    case Qt::Key_Down:
        return MoveRows(1, select);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // The view moves by the rows that were wholly on screen, and the
        // caret with it, so no row goes by unseen.
        const int rows = WholeRowsOnScreen() * (event->key() == Qt::Key_PageUp ? -1 : 1);
        // ScrollBy stops once the last row is in view, but the caret still moves by the full
        // count, so the last PageDown carries it on towards the end.
        ScrollBy(rows);
        return MoveRows(rows, select);
    }
    // Home and End go by the text's lines, not by wrapped rows.
    case Qt::Key_Home:
        return MoveCursor(whole || LineCount() == 0 ? 0 : LineStart(line), select);
    case Qt::Key_End:
        return MoveCursor(
            whole || LineCount() == 0 ? static_cast<int>(text_.size()) : LineEnd(line), select);
    default:
        // Keys not handled here are left to the parent widget.
        event->ignore();
    }
}

void TMemo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    const QPoint at = event->position().toPoint();
    // The timer runs only after a double click, so a press close to it in time and place is the
    // third click.
    if (tripleClick_.isActive()
        && (at - tripleClickAt_).manhattanLength()
            < QGuiApplication::styleHints()->startDragDistance()) {
        // The third click: the whole line, with its line break.
        tripleClick_.stop();
        const int line = LineOf(PositionAt(at));
        if (LineCount() > 0)
            SetSelection(
                LineStart(line), line + 1 < LineCount() ? LineStart(line + 1) : LineEnd(line));
        return;
    }
    // Not reached by a double or triple click, so small mouse moves before the release leave the
    // selected word or line whole.
    selecting_ = true;
    MoveCursor(PositionAt(at), event->modifiers() & Qt::ShiftModifier);
}

void TMemo::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    // Without scroll bars, dragging past an edge is how a selection reaches
    // text off screen: a row per move.
    // Held still there, the mouse keeps it scrolling.
    const QPoint at = event->position().toPoint();
    // Kept for timerEvent, which goes on scrolling from here when no further moves arrive.
    dragAt_ = at;
    if (at.y() < 0) {
        ScrollBy(-1);
        dragScroll_.start(DragScrollInterval(-at.y()), this);
    } else if (at.y() >= viewport()->height()) {
        ScrollBy(1);
        dragScroll_.start(DragScrollInterval(at.y() - viewport()->height() + 1), this);
    } else {
        dragScroll_.stop();
    }
    // Has to follow the scroll, as PositionAt reads the new top_.
    MoveCursor(PositionAt(at), true);
}

void TMemo::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    selecting_ = false;
    dragScroll_.stop();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Where the platform has a selection clipboard, as X11 does, selected text is offered for
    // middle-button pasting; a release with no selection leaves it unchanged.
    if (anchor_ != cursor_ && clipboard->supportsSelection())
        clipboard->setText(SelectedText(), QClipboard::Selection);
}

// Grows the click position both ways over letters and digits. In "x1 = 25" a click at 6 selects 5
// to 7. Where neither neighbour is in a word, both ends stay put and only the caret moves.
void TMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    const int at = PositionAt(event->position().toPoint());
    int from = at;
    int to = at;
    while (from > 0 && InWord(text_[from - 1]))
        --from;
    while (to < text_.size() && InWord(text_[to]))
        ++to;
    SetSelection(from, to);
    tripleClickAt_ = event->position().toPoint();
    tripleClick_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
}

void TMemo::wheelEvent(QWheelEvent* event)
{
    // Three rows a notch, as the platform's text views scroll.
    const int notches = event->angleDelta().y();
    if (notches == 0)
        return event->ignore();
    // A notch is 120 units, so 120 gives -3, three rows up. A fine wheel's 30 would round to 0;
    // the next line turns that into one row in the same direction.
    const int rows = -notches * 3 / 120;
    ScrollBy(rows != 0 ? rows : (notches > 0 ? -1 : 1));
}

void TMemo::contextMenuEvent(QContextMenuEvent* event) { ShowMenu(event->globalPos()); }

void TMemo::ShowMenu(QPoint globalPos)
{
    QMenu menu(this);
    // Looked up in the translation context of Qt's own text control, so Qt's translations supply
    // the words.
    QAction* copyAction = menu.addAction(
        QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, &TMemo::copy);
    copyAction->setEnabled(anchor_ != cursor_);
    menu.addSeparator();
    menu.addAction(
        QCoreApplication::translate("QWidgetTextControl", "Select All"), this, &TMemo::selectAll);
    menu.exec(globalPos);
}

void TMemo::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
    viewport()->update();
}

void TMemo::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // caretOn_ may stay set; paintEvent hides the caret by checking the focus, and RestartBlink
    // sets it anew when the focus returns.
    blink_.stop();
    viewport()->update();
}

void TMemo::RestartBlink()
{
    // The caret shows at once after it moves, then blinks at the system's
    // cursor flash time (a whole on and off cycle); 0 means no blinking.
    caretOn_ = true;
    const int cycle = QGuiApplication::styleHints()->cursorFlashTime();
    // The timer toggles the caret, so it runs at half the cycle: a flash time of 1000 ms means 500
    // on and 500 off. Without focus it does not run.
    if (hasFocus() && cycle > 0)
        blink_.start(std::max(1, cycle / 2), this);
    else
        blink_.stop();
    viewport()->update();
}

void TMemo::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == blink_.timerId()) {
        caretOn_ = !caretOn_;
        viewport()->update();
    } else if (event->timerId() == dragScroll_.timerId()) {
        if (!selecting_)
            return dragScroll_.stop();
        // Remembered so that a step which left the view where it was can end the repetition.
        const Row before = top_;
        ScrollBy(dragAt_.y() < 0 ? -1 : 1);
        MoveCursor(PositionAt(dragAt_), true);
        // At the text's start or end there is nothing more to scroll to.
        if (top_.line == before.line && top_.sub == before.sub)
            dragScroll_.stop();
    } else if (event->timerId() == tripleClick_.timerId()) {
        // A basic timer repeats until stopped; ending it at its first tick closes the time for a
        // third click.
        tripleClick_.stop();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

bool TMemo::event(QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QAbstractScrollArea::event(event);
    // This paint event is for the area's own ring round the viewport; the scroll area hands the
    // viewport's painting to paintEvent.
    PaintFrame();
    return true;
}

void TMemo::PaintFrame()
{
    // The colour the style gives a text field's frame, read from its drawing
    // at one device pixel a point, where it is whole.
    QImage sample(8, 8, QImage::Format_RGB32);
    // A style that draws nothing here leaves the base colour, and the frame then blends into the
    // field.
    sample.fill(palette().color(QPalette::Base));
    {
        // Scoped so that painting on the sample has ended before its pixel is read.
        QPainter painter(&sample);
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = sample.rect();
        option.frameShape = QFrame::StyledPanel;
        option.state |= QStyle::State_Sunken;
        option.lineWidth = FrameWidth;
        style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
    }
    // Taken halfway down the left edge, away from corners a style may round.
    const QColor frame = sample.pixelColor(0, sample.height() / 2);

    // Filled, not stroked: every edge covers at least one device pixel at
    // any scale, and the ground under it leaves no gap against the text.
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, palette().brush(QPalette::Base));
    painter.fillRect(QRect(0, 0, all.width(), FrameWidth), frame);
    painter.fillRect(QRect(0, all.height() - FrameWidth, all.width(), FrameWidth), frame);
    painter.fillRect(QRect(0, 0, FrameWidth, all.height()), frame);
    painter.fillRect(QRect(all.width() - FrameWidth, 0, FrameWidth, all.height()), frame);
}
