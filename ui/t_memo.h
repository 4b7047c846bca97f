#pragma once
// The report area: a read-only, append-only multi-line text that wraps at
// its width and has no scroll bars. The user can select (mouse and
// keyboard), copy and scroll (wheel and keys), but not edit. Keys and mouse
// act as in the desktop's text views: the arrows and pages move by screen
// rows, a triple click takes the line, Shift+F10 opens the menu, a drag
// held past an edge keeps scrolling, and the caret blinks.
//
// The text is held once, as the lines joined by '\n', with the start of
// every line beside it; only the lines on screen are laid out, each time
// they are painted or hit. A text document would keep a block, a layout and
// undo records per line, many times the text itself.

#include <optional>
#include <vector>

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>

class QTextLayout;

class TMemo : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    // Adds the text's lines ('\n' between them) below the last line. The
    // view follows the end when it showed the end before.
    void Append(QStringView lines);

    int LineCount() const { return static_cast<int>(lineStarts_.size()); }
    QString toPlainText() const { return text_; }
    bool isReadOnly() const { return true; }

    // Positions are indices into toPlainText(); the cursor is where a
    // selection ends, the anchor where it started.
    int CursorPosition() const { return cursor_; }
    int AnchorPosition() const { return anchor_; }
    QString SelectedText() const;
    void SetSelection(int anchor, int cursor);

    // The rectangle of the character at the position, in viewport
    // coordinates; empty when it is not on screen.
    QRect CharacterRect(int position) const;
    // The position nearest a viewport point, among the rows on screen.
    int PositionAt(QPoint point) const;
    // The start of every line, in order.
    const std::vector<int>& LineStarts() const { return lineStarts_; }

public slots:
    void selectAll();
    void copy();

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A visual line: the sub-th line a logical line wraps into.
    struct Row {
        int line = 0;
        int sub = 0;
    };

    int LineStart(int line) const { return lineStarts_[static_cast<std::size_t>(line)]; }
    int LineEnd(int line) const;  // before its '\n'
    int LineOf(int position) const;
    void LayOut(int line, QTextLayout& layout) const;
    int RowsOf(int line) const;
    int RowHeight() const;
    // Calls visit(line, layout, row, top) for each row from the given one
    // down, top being the row's y in the viewport, until it returns false.
    template <typename Visit>
    void ForRows(Row from, Visit visit) const;
    // The row n rows after (or before, n < 0) the given one, clamped to the
    // text.
    Row Step(Row from, int n) const;
    // The first row on screen when the given row is the last one that fits.
    Row TopShowingLast(Row last) const;
    Row EndTop() const;  // the first row on screen when the end is shown
    bool EndOnScreen() const;
    void ScrollToEnd();
    void ScrollBy(int rows);
    void ShowCursor();
    void MoveCursor(int position, bool select);
    // The row the position's caret is drawn on, and its x there.
    Row RowOf(int position) const;
    qreal CaretX(int position) const;
    // The position nearest x on the row.
    int PositionInRow(Row row, qreal x) const;
    // Moves the caret n rows down (up when n < 0), keeping its x.
    void MoveRows(int n, bool select);
    int WholeRowsOnScreen() const;
    void ShowMenu(QPoint globalPos);
    void RestartBlink();
    void PaintFrame();

    QString text_;
    std::vector<int> lineStarts_;
    Row top_;  // the first row on screen
    int cursor_ = 0;
    int anchor_ = 0;
    bool selecting_ = false;  // a left-button drag is selecting
    // Where the caret goes on rows up and down: where it was before the
    // first of a run of vertical moves.
    std::optional<qreal> goalX_;
    QBasicTimer tripleClick_;  // runs for a double-click's time after one
    QPoint tripleClickAt_;
    QBasicTimer dragScroll_;  // runs while a drag is held past an edge
    QPoint dragAt_;
    QBasicTimer blink_;
    bool caretOn_ = true;
};
