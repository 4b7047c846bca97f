#pragma once
// An input cell: a line edit under the mask "000; " (three places, each a
// digit or a blank, typing overwrites) sized 25 by the font's line height
// plus 8. Whatever puts text in (a key, a paste, a drop, an input method)
// and Backspace and Delete change the cell by the window model's cell rule;
// the caret moves as the masked edit moves it, which is the rule's too.

#include <QClipboard>
#include <QLineEdit>

#include "form/cell_edit.h"

namespace kelmora::qt {

class TMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget* parent);

    // What an assistive tool does: the places from start to end replaced
    // by the text through the cell rule, at start when they are none; no
    // text blanks them.
    void Replace(int start, int end, const QString& text);
    // Where the place shows, in the cell's coordinates; empty past the last.
    QRect PlaceRect(int place) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The cell as the rule sees it, and back.
    CellEdit Edit() const;
    void Show(const CellEdit& edit);
    void Put(const QString& text);
    void Paste(QClipboard::Mode mode);
};

}  // namespace kelmora::qt
