#pragma once
// The report area: the report model (form/report_model.h) drawn with Qt. A
// read-only, append-only text that wraps at its width and has no scroll
// bars; the user selects (mouse and keyboard), copies and scrolls (wheel
// and keys), but cannot edit. This widget measures and paints the rows in
// view, turns events into the model's calls, and owns the clipboard, the
// context menu, the caret's blinking and the drag timer.

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>

#include "form/report_model.h"

namespace kelmora::qt {

class TMemo : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    // Adds the text's lines ('\n' between them) below the last line. The
    // view follows the end when it showed the end before.
    void Append(QStringView lines);

    int LineCount() const;
    QString toPlainText() const;
    const report::ReportModel& Model() const { return model_; }

    // Positions are indices into toPlainText(); the cursor is where a
    // selection ends, the anchor where it started.
    int CursorPosition() const { return static_cast<int>(model_.Caret()); }
    int AnchorPosition() const { return static_cast<int>(model_.Anchor()); }
    QString SelectedText() const;
    void SetSelection(int anchor, int cursor);

    // The rectangle of the character at the position, in viewport
    // coordinates; empty when it is not on screen.
    QRect CharacterRect(int position) const;
    // The position nearest a viewport point, among the rows on screen.
    int PositionAt(QPoint point) const;

public slots:
    void selectAll();
    void copy();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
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
    report::Measure FontMeasure() const;
    void Resized();
    // The caret or the selection changed: drawn, told to assistive
    // technology, the caret shown at once.
    void Moved();
    void ShowMenu(QPoint globalPos);
    void RestartBlink();
    void PaintFrame();

    report::ReportModel model_;
    bool selecting_ = false;  // a left-button drag is selecting
    QBasicTimer tripleClick_;  // runs for a double-click's time after one
    QPoint tripleClickAt_;
    QBasicTimer dragScroll_;  // runs while a drag is held past an edge
    QBasicTimer blink_;
    bool caretOn_ = true;
};

}  // namespace kelmora::qt
