/*
 * Answers an assistive tool's questions about the report area from the memo's text, cursor and
 * viewport, and keeps no state of its own. The lookups before, at and after an offset all meet in
 * Answer, which turns the boundary type into a report unit, lets report::UnitNear find the span
 * with QtBounds for the splits inside a piece, and reads it through text(). Selection calls go to
 * the memo's anchor and cursor. Offsets are UTF-16 units of the model's text.
 */
#include "ui/t_memo_accessible.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QTextBoundaryFinder>

#include "form/report_units.h"

#include "ui/t_memo.h"
#include "ui/text_accessible.h"

namespace kelmora::qt {

namespace {

// Where Qt's segmentation puts the units of a kind strictly inside a piece
// of the text, so that a screen reader reads words and sentences as in
// Qt's own text views.
std::vector<std::size_t> QtBounds(std::u16string_view piece, report::Unit unit)
{
    // The finder works on this piece alone, so the offsets found count from the piece's start, not
    // from the start of the whole text.
    const QString part(
        reinterpret_cast<const QChar*>(piece.data()), static_cast<qsizetype>(piece.size()));
    const auto kind = unit == report::Unit::Char ? QTextBoundaryFinder::Grapheme
        : unit == report::Unit::Word             ? QTextBoundaryFinder::Word
                                                 : QTextBoundaryFinder::Sentence;
    QTextBoundaryFinder finder(kind, part);
    std::vector<std::size_t> found;
    // Neither end of the piece is reported: the finder moves on before the first test, and the
    // loop ends at the piece's length or at the -1 that means no further boundary. By words, "ab
    // cd" gives 2, where an item ends, and 3, where the next one starts.
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < part.size();
         at = finder.toNextBoundary())
        if (finder.boundaryReasons()
            & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
            found.push_back(static_cast<std::size_t>(at));
    return found;
}

report::Unit UnitOf(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        return report::Unit::Char;
    case QAccessible::WordBoundary:
        return report::Unit::Word;
    case QAccessible::SentenceBoundary:
        return report::Unit::Sentence;
    // Lines and paragraphs are the same unit here, so a tool asking for either gets the same span.
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        return report::Unit::Line;
    default:
        return report::Unit::All;
    }
}

class MemoAccessible : public TextAccessible<TMemo> {
public:
    using TextAccessible::TextAccessible;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // TextAccessible gives the role EditableText, so this flag is what tells a tool that
        // nothing can be typed here.
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // The offsets come out in text order whichever way the selection was made: anchor 9 and cursor
    // 4 give 4 and 9. With nothing selected, or an index other than 0, both are 0.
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
    void removeSelection(int selectionIndex) override
    {
        // The selection collapses onto the cursor, which stays where it is.
        if (selectionIndex == 0)
            Memo().SetSelection(Memo().CursorPosition(), Memo().CursorPosition());
    }
    // The base's addSelection and scrollToSubstring end here too, so each of them replaces the one
    // selection there is.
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
        const std::u16string_view all = Memo().Model().Text().Text();
        // Clamped while still signed, since a negative offset cast to size_t would become huge. In
        // a text of 5, the range -1 to 2 reads 0 to 2, and 3 to 99 reads 3 to 5.
        const auto from = static_cast<std::size_t>(
            std::clamp<qsizetype>(startOffset, 0, static_cast<qsizetype>(all.size())));
        const auto to = static_cast<std::size_t>(
            std::clamp<qsizetype>(endOffset, 0, static_cast<qsizetype>(all.size())));
        if (to <= from)
            return {};
        return QString(
            reinterpret_cast<const QChar*>(all.data() + from), static_cast<qsizetype>(to - from));
    }
    int characterCount() const override { return static_cast<int>(Memo().Model().Text().Size()); }

    // Qt's own lookups read the whole text each time, and at its end some of
    // them never return.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
        int* endOffset) const override
    {
        return Answer(offset, type, report::Side::Before, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
        int* endOffset) const override
    {
        return Answer(offset, type, report::Side::At, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
        int* endOffset) const override
    {
        return Answer(offset, type, report::Side::After, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        const QRect local = Memo().CharacterRect(offset);
        // An empty rectangle is returned unmoved, so that it does not pick up a screen position.
        return local.isEmpty() ? QRect()
                               : local.translated(Memo().viewport()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = Memo().viewport()->mapFromGlobal(point);
        // A point outside the viewport gives -1 instead of the nearest character's offset.
        return Memo().viewport()->rect().contains(local) ? Memo().PositionAt(local) : -1;
    }

private:
    QString Answer(int offset, QAccessible::TextBoundaryType type, report::Side side,
        int* startOffset, int* endOffset) const
    {
        const std::optional<report::Span> unit
            = report::UnitNear(Memo().Model().Text(), offset, UnitOf(type), side, &QtBounds);
        *startOffset = unit ? static_cast<int>(unit->from) : -1;
        *endOffset = unit ? static_cast<int>(unit->to) : -1;
        return unit ? text(*startOffset, *endOffset) : QString();
    }

    TMemo& Memo() const { return Shown(); }
};

}  // namespace

void InstallMemoAccessibility() { InstallTextAccessible<TMemo, MemoAccessible>(); }

}  // namespace kelmora::qt
