#include "ui/t_memo_accessible.h"

#include <algorithm>
#include <vector>

#include <QAccessibleWidget>
#include <QTextBoundaryFinder>

#include "ui/t_memo.h"

namespace {

// A span of the text, none when start is -1.
struct Unit {
    int start = -1;
    int end = -1;
};

enum class Side { Before, At, After };

// Where the characters, words, sentences or lines of text[from, to) begin
// and end, from and to included. The span is whole lines: every kind of
// unit breaks after a line break, so the boundaries strictly inside are
// those of the whole text.
std::vector<int> Boundaries(
    const QString& text, int from, int to, QAccessible::TextBoundaryType type)
{
    std::vector<int> found{from};
    const QStringView part = QStringView(text).mid(from, to - from);
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
        for (qsizetype k = 0; k + 1 < part.size(); ++k)
            if (part[k] == u'\n')
                found.push_back(from + static_cast<int>(k) + 1);
    } else {
        const auto kind = type == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
            : type == QAccessible::WordBoundary             ? QTextBoundaryFinder::Word
                                                            : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(kind, part);
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < part.size();
             at = finder.toNextBoundary())
            if (finder.boundaryReasons()
                & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
                found.push_back(from + static_cast<int>(at));
    }
    if (found.back() != to)
        found.push_back(to);
    return found;
}

// The unit at the offset (-1: the end of the text), or the one before or
// after it. Only whole lines around the offset are read, more of them only
// while the unit may reach past them (a run of blanks and empty lines is
// one word-boundary unit), so a lookup in a long report costs what its
// neighbourhood does.
Unit UnitNear(const TMemo& memo, int offset, QAccessible::TextBoundaryType type, Side side)
{
    const QString text = memo.toPlainText();
    const int size = static_cast<int>(text.size());
    if (offset == -1)
        offset = size;
    if (offset < 0 || offset > size || size == 0)
        return {};
    if (type == QAccessible::NoBoundary)
        return side == Side::At ? Unit{0, size} : Unit{};
    const std::vector<int>& starts = memo.LineStarts();
    const int lines = static_cast<int>(starts.size());
    const int line
        = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin())
        - 1;
    for (int above = 1, below = 1;;) {
        const int first = std::max(0, line - above);
        const int last = std::min(lines - 1, line + below);
        const int from = starts[static_cast<std::size_t>(first)];
        const int to = last + 1 < lines ? starts[static_cast<std::size_t>(last) + 1] : size;
        const std::vector<int> b = Boundaries(text, from, to, type);
        const int count = static_cast<int>(b.size());
        // The unit at the offset starts at b[i]. At the end of the text it
        // is the last unit, but there is no character there.
        int i = static_cast<int>(std::upper_bound(b.begin(), b.end(), offset) - b.begin()) - 1;
        if (offset == size)
            i = type == QAccessible::CharBoundary ? count - 1 : std::max(0, count - 2);
        const int lo = side == Side::Before ? i - 1 : side == Side::At ? i : i + 1;
        const int hi = lo + 1;
        // Before the text's own start or past its end there is no unit.
        if ((lo < 0 && from == 0) || (hi >= count && to == size))
            return {};
        const bool lowInside
            = lo >= 0 && lo < count && (b[static_cast<std::size_t>(lo)] > from || from == 0);
        const bool highInside = hi < count && (b[static_cast<std::size_t>(hi)] < to || to == size);
        if (lowInside && highInside)
            return {b[static_cast<std::size_t>(lo)], b[static_cast<std::size_t>(hi)]};
        if (!lowInside)
            above *= 2;
        if (!highInside)
            below *= 2;
    }
}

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

    // Qt's own lookups read the whole text each time, and at its end some of
    // them never return.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
        int* endOffset) const override
    {
        return Answer(UnitNear(Memo(), offset, type, Side::Before), startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
        int* endOffset) const override
    {
        return Answer(UnitNear(Memo(), offset, type, Side::At), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
        int* endOffset) const override
    {
        return Answer(UnitNear(Memo(), offset, type, Side::After), startOffset, endOffset);
    }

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
    QString Answer(Unit unit, int* startOffset, int* endOffset) const
    {
        *startOffset = unit.start;
        *endOffset = unit.end;
        return unit.start < 0 ? QString() : text(unit.start, unit.end);
    }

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
