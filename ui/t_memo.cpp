/*
 * Shows a read-only text and turns input into calls on model_, which holds the text, its rows, the
 * caret, the selection and the scroll position. Handlers convert viewport points to the model's
 * coordinates, which start a margin in, and those that change the caret or selection finish in
 * Moved, which schedules the repaint and tells assistive technology. Painting then reads the
 * visible rows back from the model. A new size or font has to be handed to the model, as it
 * measures text only through what it was given. Blinking, drag scrolling and the wait for a third
 * click are timers told apart in timerEvent.
 */
#include "ui/t_memo.h"

#include <algorithm>
#include <iterator>
#include <utility>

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

namespace kelmora::qt {

namespace {

// Space between the frame and the text, as a text edit leaves it.
constexpr int Margin = 4;

// The frame's width, in logical pixels.
constexpr int FrameWidth = 1;

// QString and the model are both UTF-16.
QString Shown(std::u16string_view text)
{
    // Copies the characters, so the result outlives the view it came from.
    return QString(
        reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
// Borrows the characters: the view is good only while the caller's text lives.
std::u16string_view ModelText(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

report::Point ModelPoint(QPoint point)
{
    // Viewport point (10, 4) becomes (6, 0); a point inside the left or top margin comes out
    // negative.
    return {static_cast<double>(point.x() - Margin), static_cast<double>(point.y() - Margin)};
}

}  // namespace

// FontMeasure runs here while the members are still being made. That works because it reads only
// font(), which the finished base class provides; it must not come to use a member declared after
// model_.
TMemo::TMemo(QWidget* parent)
    : QAbstractScrollArea(parent)
    , model_(report::LinuxPolicy, FontMeasure())
{
    InstallMemoAccessibility();
    viewport()->setCursor(Qt::IBeamCursor);
    // The style draws its frame half outside the widget, and at scales such
    // as 1.5 the half inside covers no whole device pixel: the frame is the
    // area's own, a full logical pixel wide.
    setFrameStyle(QFrame::NoFrame);
    // Leaves free the ring around the viewport that PaintFrame fills.
    setViewportMargins(FrameWidth, FrameWidth, FrameWidth, FrameWidth);
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this,
        &TMemo::RestartBlink);
    // Gives the model an area at once, so it has one before the first resize event.
    Resized();
}

// The metrics are captured by value, so a measure stays tied to the font it was made with. That is
// why changeEvent must make a new one when the font changes.
report::Measure TMemo::FontMeasure() const
{
    const QFontMetricsF metrics(font());
    // The height a text layout gives a line in this font.
    QTextLayout layout(QStringLiteral("x"), font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return report::RememberingMeasure(
        [metrics](std::u16string_view piece) { return metrics.horizontalAdvance(Shown(piece)); },
        std::max<qreal>(1, line.height()));
}

void TMemo::Resized()
{
    // The margin comes off both sides: a 200-pixel width leaves 192. A viewport of 8 pixels or
    // less still gives 1, never zero or a negative size.
    model_.SetArea(std::max(1, viewport()->width() - 2 * Margin),
        std::max(1, viewport()->height() - 2 * Margin), Margin);
}

void TMemo::Append(QStringView lines)
{
    // Read before the append, as it is the position where the new text begins for the event below.
    const std::size_t start = model_.Text().Size();
    model_.Append(ModelText(lines));
    viewport()->update();
    if (QAccessible::isActive()) {
        // The line break that joins the new lines to the old text is part of the insertion: with
        // "ab" there, appending "cd" reports "\ncd" at position 2. Into an empty text no break is
        // reported.
        const QString added = (start > 0 ? QStringLiteral("\n") : QString()) + lines.toString();
        QAccessibleTextInsertEvent inserted(this, start > 0 ? static_cast<int>(start) : 0, added);
        QAccessible::updateAccessibility(&inserted);
    }
}

int TMemo::LineCount() const
{
    // An empty text counts as no lines, whatever count the model gives for it.
    return model_.Text().Size() == 0 ? 0 : static_cast<int>(model_.Text().LineCount());
}

QString TMemo::toPlainText() const { return Shown(model_.Text().Text()); }

QString TMemo::SelectedText() const { return Shown(model_.SelectedText()); }

void TMemo::SetSelection(int anchor, int cursor)
{
    model_.Select(anchor, cursor);
    Moved();
}

void TMemo::selectAll()
{
    model_.SelectAll();
    Moved();
}

void TMemo::copy()
{
    // Without a selection the clipboard keeps what it holds instead of being emptied.
    if (model_.HasSelection())
        QGuiApplication::clipboard()->setText(SelectedText());
}

void TMemo::Moved()
{
    RestartBlink();
    viewport()->update();
    if (QAccessible::isActive()) {
        if (model_.HasSelection()) {
            QAccessibleTextSelectionEvent selected(this, static_cast<int>(model_.Selection().from),
                static_cast<int>(model_.Selection().to));
            // The event takes the span's end as the cursor by default. For a selection made
            // backwards, anchor 9 and caret 4, the span is 4 to 9 and the cursor must be put back
            // to 4.
            selected.setCursorPosition(CursorPosition());
            QAccessible::updateAccessibility(&selected);
        } else {
            QAccessibleTextCursorEvent moved(this, CursorPosition());
            QAccessible::updateAccessibility(&moved);
        }
    }
}

QRect TMemo::CharacterRect(int position) const
{
    const std::size_t size = model_.Text().Size();
    // The position just after the last character is allowed, since the caret can stand there.
    if (size == 0 || position < 0 || static_cast<std::size_t>(position) > size)
        return {};
    const auto at = static_cast<std::size_t>(position);
    const report::Point place = model_.PlaceOf(at);
    const double top = Margin + place.y;
    // A row that starts above the bottom edge counts as on screen even when its lower part is cut
    // off.
    if (place.y < 0 || top >= viewport()->height())
        return {};
    // At least a pixel wide, so a character of no width does not give an empty rectangle, which
    // callers read as off screen. Rounding goes outward, so the whole character stays covered.
    return QRectF(Margin + place.x, top, std::max(1.0, model_.CharWidth(at)), model_.RowHeight())
        .toAlignedRect();
}

int TMemo::PositionAt(QPoint point) const
{
    return static_cast<int>(model_.PositionAt(ModelPoint(point)));
}

void TMemo::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const QRectF clip(viewport()->rect());
    const report::Span selection = model_.Selection();
    const std::size_t caretRow = model_.RowOf(model_.Caret());
    const qreal height = model_.RowHeight();
    qreal y = Margin;
    for (std::size_t row = model_.Top(); row < model_.RowCount() && y < clip.bottom();
         ++row, y += height) {
        const std::size_t start = model_.RowStart(row);
        const std::size_t end = model_.RowEnd(row);
        QTextLayout layout(Shown(model_.RowText(row)), font());
        layout.beginLayout();
        // No line width is set, so the layout keeps the row on one line; the wrapping is already
        // the model's work.
        layout.createLine();
        layout.endLayout();
        QList<QTextLayout::FormatRange> selected;
        // The formats count from the row's start, so the selection is cut to the row and shifted:
        // for a row from 10 to 20 and a selection from 15 to 30, the range starts at 5 with length
        // 5.
        if (selection.from < end && selection.to > start) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(std::max(selection.from, start) - start);
            range.length = static_cast<int>(std::min(selection.to, end) - start) - range.start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selected.append(range);
        }
        const QPointF at(Margin, y);
        layout.draw(&painter, at, selected, clip);
        if (hasFocus() && caretOn_ && row == caretRow)
            layout.drawCursor(&painter, at, static_cast<int>(model_.Caret() - start));
    }
}

void TMemo::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    Resized();
}

void TMemo::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        model_.SetMeasure(FontMeasure());
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll)
        return selectAll();
    if (event == QKeySequence::Copy)
        return copy();
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The keyboard's way to the menu: at the caret when it is on screen.
        const QRect caret = CharacterRect(CursorPosition());
        // An empty rectangle means the caret is scrolled out of view; the menu then opens at the
        // text's top left corner.
        return ShowMenu(
            viewport()->mapToGlobal(caret.isEmpty() ? QPoint(Margin, Margin) : caret.bottomLeft()));
    }
    using report::Key;
    static constexpr std::pair<int, Key> keys[]
        = {{Qt::Key_Left, Key::Left}, {Qt::Key_Right, Key::Right}, {Qt::Key_Up, Key::Up},
            {Qt::Key_Down, Key::Down}, {Qt::Key_PageUp, Key::PageUp},
            {Qt::Key_PageDown, Key::PageDown}, {Qt::Key_Home, Key::Home}, {Qt::Key_End, Key::End}};
    const auto* key = std::find_if(std::begin(keys), std::end(keys),
        [event](const auto& k) { return k.first == event->key(); });
    // Left unaccepted, the key goes on to the parent widget.
    if (key == std::end(keys))
        return event->ignore();
    // Ctrl takes part in choosing the move; Shift is passed on separately.
    model_.MoveCaret(report::MoveOf(key->second, event->modifiers() & Qt::ControlModifier),
        event->modifiers() & Qt::ShiftModifier);
    Moved();
}

void TMemo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    const QPoint at = event->position().toPoint();
    // Qt reports the second press as a double-click and the third as a plain press, so a running
    // timer and a near position are what mark the third. Nearness is the sum of both offsets: with
    // a drag distance of 10, 4 across and 5 down still counts.
    if (tripleClick_.isActive()
        && (at - tripleClickAt_).manhattanLength()
            < QGuiApplication::styleHints()->startDragDistance()) {
        // The third click: the whole line, with its line break.
        tripleClick_.stop();
        // Returns without setting selecting_, so moving the mouse before the release does not
        // alter the selected line.
        model_.SelectLine(model_.PositionAt(ModelPoint(at)));
        return Moved();
    }
    selecting_ = true;
    model_.PressAt(ModelPoint(at), event->modifiers() & Qt::ShiftModifier);
    Moved();
}

void TMemo::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    // Without scroll bars, dragging past an edge is how a selection reaches
    // text off screen: a row per move, and held still there, the mouse
    // keeps it scrolling.
    const QPoint at = event->position().toPoint();
    model_.DragTo(ModelPoint(at));
    // How many pixels the mouse is beyond the top or bottom edge. In a viewport 100 high, y of -3
    // gives 3, y of 99 gives 0 and y of 100 gives 1.
    const int past = at.y() < 0 ? -at.y() : at.y() - viewport()->height() + 1;
    if (past > 0)
        dragScroll_.start(report::DragScrollInterval(past), this);
    else
        dragScroll_.stop();
    Moved();
}

void TMemo::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    selecting_ = false;
    dragScroll_.stop();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Also reached on the release after a double or triple click, so a word or line selected that
    // way is offered for middle-button pasting too.
    if (model_.HasSelection() && clipboard->supportsSelection())
        clipboard->setText(SelectedText(), QClipboard::Selection);
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    model_.SelectWord(model_.PositionAt(ModelPoint(event->position().toPoint())));
    Moved();
    // Kept for mousePressEvent, which compares the next press with this place while the timer
    // runs.
    tripleClickAt_ = event->position().toPoint();
    tripleClick_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
}

void TMemo::wheelEvent(QWheelEvent* event)
{
    // Three rows a notch, as the platform's text views scroll.
    const int notches = event->angleDelta().y();
    if (notches == 0)
        return event->ignore();
    // A usual notch is 120 units, and a positive angle scrolls up: 120 gives -3 rows. Finer
    // devices send less, and the division drops the fraction, so 30 gives 0; the next line makes
    // that one row, so that small turns still scroll.
    const int rows = -notches * 3 / 120;
    model_.ScrollBy(rows != 0 ? rows : (notches > 0 ? -1 : 1));
    viewport()->update();
}

void TMemo::contextMenuEvent(QContextMenuEvent* event) { ShowMenu(event->globalPos()); }

void TMemo::ShowMenu(QPoint globalPos)
{
    QMenu menu(this);
    // The label is looked up in Qt's own text control context, so it follows Qt's translations.
    QAction* copyAction = menu.addAction(
        QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, &TMemo::copy);
    copyAction->setEnabled(model_.HasSelection());
    menu.addSeparator();
    menu.addAction(
        QCoreApplication::translate("QWidgetTextControl", "Select All"), this, &TMemo::selectAll);
    // Blocks until the menu closes, which lets the menu live on the stack. Events still run
    // meanwhile, so text may be appended while it is open.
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
    // May leave caretOn_ false; RestartBlink sets it again when the focus returns, and paintEvent
    // draws no caret without focus.
    blink_.stop();
    viewport()->update();
}

void TMemo::RestartBlink()
{
    // The caret shows at once after it moves, then blinks at the system's
    // cursor flash time (a whole on and off cycle); 0 means no blinking.
    caretOn_ = true;
    const int cycle = QGuiApplication::styleHints()->cursorFlashTime();
    // The timer flips the caret, so it runs at half the cycle: 1000 ms gives a flip every 500. The
    // lower bound keeps a cycle of 1 from becoming a zero interval, which would fire without
    // pause.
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
        // At the text's start or end there is nothing more to scroll to.
        if (!selecting_ || !model_.DragStep())
            dragScroll_.stop();
        // This also restarts the blink, so the caret stays lit while the drag scrolls.
        Moved();
    } else if (event->timerId() == tripleClick_.timerId()) {
        // A basic timer repeats until stopped; stopping it on its first tick is what ends the wait
        // for a third click.
        tripleClick_.stop();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

// A paint event arriving here is for the area itself, outside the viewport; the viewport's own
// painting reaches paintEvent by another way. Taking it here keeps the base class from drawing its
// frame.
bool TMemo::event(QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QAbstractScrollArea::event(event);
    PaintFrame();
    return true;
}

void TMemo::PaintFrame()
{
    // The colour the style gives a text field's frame, read from its drawing
    // at one device pixel a point, where it is whole.
    QImage sample(8, 8, QImage::Format_RGB32);
    sample.fill(palette().color(QPalette::Base));
    {
        // The block ends this painter before the image is read.
        QPainter painter(&sample);
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = sample.rect();
        option.frameShape = QFrame::StyledPanel;
        option.state |= QStyle::State_Sunken;
        option.lineWidth = FrameWidth;
        style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
    }
    // Halfway down the left edge, away from the corners, where a style may round the frame.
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

}  // namespace kelmora::qt
