#include "ui/t_memo_accessible.h"

#include <algorithm>

#include <QAccessibleWidget>

#include "ui/t_memo.h"

namespace kelmora::qt {

namespace {

class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MemoAccessible(TMemo* memo)
        : QAccessibleWidget(memo, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex != 0 || selectionCount() == 0)
            return;
        *startOffset = std::min(Memo().AnchorPosition(), Memo().CursorPosition());
        *endOffset = std::max(Memo().AnchorPosition(), Memo().CursorPosition());
    }
    int selectionCount() const override
    {
        return Memo().AnchorPosition() != Memo().CursorPosition() ? 1 : 0;
    }
    void addSelection(int startOffset, int endOffset) override
    {
        Memo().SetSelection(startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Memo().SetSelection(Memo().CursorPosition(), Memo().CursorPosition());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            Memo().SetSelection(startOffset, endOffset);
    }

    int cursorPosition() const override { return Memo().CursorPosition(); }
    void setCursorPosition(int position) override { Memo().SetSelection(position, position); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Memo().toPlainText();
        return QAccessibleWidget::text(t);
    }
    QString text(int startOffset, int endOffset) const override
    {
        return Memo().toPlainText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Memo().toPlainText().size()); }

    QRect characterRect(int offset) const override
    {
        const QRect local = Memo().CharacterRect(offset);
        return local.isEmpty() ? QRect()
                               : local.translated(Memo().viewport()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = Memo().viewport()->mapFromGlobal(point);
        return Memo().viewport()->rect().contains(local) ? Memo().PositionAt(local) : -1;
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Memo().SetSelection(startIndex, endIndex);
    }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        // One font and colour throughout.
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    TMemo& Memo() const { return *static_cast<TMemo*>(widget()); }
};

QAccessibleInterface* MemoFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(TMemo::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new MemoAccessible(static_cast<TMemo*>(object));
    return nullptr;
}

}  // namespace

void InstallMemoAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(MemoFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace kelmora::qt
