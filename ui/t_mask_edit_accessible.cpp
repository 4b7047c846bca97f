/*
 * Serves an assistive tool's reads and edits of an input cell, counting offsets in the places the
 * cell displays. Reads take the display text, caret and selection from the widget itself and turn
 * place rectangles into screen coordinates. The edits, whether a new value, an insertion, a
 * deletion or a replacement, all end in the cell's Replace, which does nothing on a read-only
 * cell.
 */
#include "ui/t_mask_edit_accessible.h"

#include <algorithm>

#include "ui/t_mask_edit.h"
#include "ui/text_accessible.h"

namespace kelmora::qt {

namespace {

// Qt's own interface for a line edit reads the text less the mask's blanks.
class CellAccessible : public TextAccessible<TMaskEdit>, public QAccessibleEditableTextInterface {
public:
    using TextAccessible::TextAccessible;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The editable interface is a second base at its own address, so the cast must adjust the
        // pointer before it turns into void*; a plain this would point the caller at the wrong
        // base.
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return TextAccessible::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Cell().displayText();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        // The range covers the whole cell, so an empty value takes Replace's erase branch.
        if (t == QAccessible::Value)
            Cell().Replace(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex != 0 || !Cell().hasSelectedText())
            return;
        *startOffset = Cell().selectionStart();
        *endOffset = Cell().selectionEnd();
    }
    int selectionCount() const override { return Cell().hasSelectedText() ? 1 : 0; }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Cell().deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit wants a length, not an end: offsets 1 and 3 become start 1, length 2.
        if (selectionIndex == 0)
            Cell().setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return Cell().cursorPosition(); }
    void setCursorPosition(int position) override { Cell().setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: on "1 2", offsets 1 to 3 give " 2".
        return Cell().displayText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Cell().displayText().size()); }

    QRect characterRect(int offset) const override
    {
        const QRect local = Cell().PlaceRect(offset);
        return local.isEmpty() ? QRect() : local.translated(Cell().mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = Cell().mapFromGlobal(point);
        // Tested first so that a place's rectangle reaching beyond the cell cannot match a point
        // outside it.
        if (!Cell().rect().contains(local))
            return -1;
        // The place under the point, not the caret position nearest to it.
        for (int place = 0; place < characterCount(); ++place)
            if (Cell().PlaceRect(place).contains(local))
                return place;
        // Inside the cell but beside, above or below the places.
        return -1;
    }

    void deleteText(int startOffset, int endOffset) override
    {
        Cell().Replace(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override
    {
        Cell().Replace(offset, offset, text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        Cell().Replace(startOffset, endOffset, text);
    }

private:
    TMaskEdit& Cell() const { return Shown(); }
};

}  // namespace

void InstallCellAccessibility() { InstallTextAccessible<TMaskEdit, CellAccessible>(); }

}  // namespace kelmora::qt
