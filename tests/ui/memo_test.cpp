// The report area on its own: lines kept exactly, caret and selection by
// key and mouse, wrapping at the width, the wheel, the context menu, the
// caret's blinking, and what the accessibility interface reads. What the
// Win32 area does alike (typing, the caret keys, copying, following the end)
// is in the window's report scenarios.

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTimer>

#include "tests/ui/compare_text.h"
#include "ui/t_memo.h"

using kelmora::qt::TMemo;
using namespace kelmora::qt;

namespace {

// The report area's size in the window.
const QSize MemoSize(185, 177);

// A memo of the window's size, shown, holding the given appends.
struct ShownMemo {
    TMemo memo;
    // Sized and shown before the appends, so that wrapping and following the end work on the real
    // area. An unexposed memo ends the program through qFatal: QVERIFY would just return from the
    // constructor and let the test go on. An empty list appends nothing, while a list holding an
    // empty string appends an empty line.
    explicit ShownMemo(const QStringList& appends = {})
    {
        memo.resize(MemoSize);
        memo.show();
        if (!QTest::qWaitForWindowExposed(&memo))
            qFatal("the memo was not exposed");
        for (const QString& text : appends)
            memo.Append(text);
    }
};

const QString Short = QStringLiteral("ab\ncde\n\nf");

// The first multiples of 7, kept to three digits by the remainder: Numbers(3) is "7 14 21", and a
// 143rd word would be 1 (1001 % 1000). The text is the same on each run; Numbers(40) is 144
// characters long.
QString Numbers(int count)
{
    QStringList words;
    for (int k = 1; k <= count; ++k)
        words << QString::number(k * 7 % 1000);
    return words.join(u' ');
}

// A header, a line that wraps into several rows, an empty line and a short
// one, as a report has them.
QString Wrapped()
{
    return QStringLiteral("Начальные данные\n") + Numbers(40) + QStringLiteral("\n\n1 2 30");
}

// The tops of the rows on screen, from the characters' boxes.
std::vector<int> RowTops(const TMemo& memo)
{
    // The set drops the repeats of a row's characters and sorts the tops from the highest row
    // down. A position off screen has an empty box and adds nothing, so a caller that wants all
    // rows must first make the memo tall enough.
    std::set<int> tops;
    // Runs to the size itself: the place after the last character has a box too, for the caret.
    for (int k = 0; k <= memo.toPlainText().size(); ++k)
        if (const QRect at = memo.CharacterRect(k); !at.isEmpty())
            tops.insert(at.top());
    return {tops.begin(), tops.end()};
}

// Whether the caret is drawn in the box of the position, from a picture.
bool CaretDrawn(TMemo& memo, int position)
{
    // Boxes are in logical pixels and the grabbed picture in device pixels, so each sampled point
    // is scaled by the ratio. One column to each side of the box's left edge is looked at as well,
    // so a caret a pixel off is still found. A dark glyph there would count too, so ask about a
    // position with no ink beside it.
    const QRect box = memo.CharacterRect(position);
    const QImage picture = memo.viewport()->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left() - 1; x <= box.left() + 1; ++x)
            if (qGray(picture.pixel(QPointF(x * ratio, y * ratio).toPoint())) < 128)
                return true;
    return false;
}

// Sends a press with the left button held to the viewport's point.
void DragTo(QWidget* view, QPoint to)
{
    // A move names no button as its cause but reports the left one as held, which tells a drag
    // from hovering. The point may lie outside the view, as when dragging past an edge. sendEvent
    // delivers it before returning, with no pass through the event loop.
    QMouseEvent drag(
        QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &drag);
}

// The values matter: they index Lookups, and less 1 they are the step (-1, 0 or 1) that Expected
// takes from the unit at the offset. Reordering them breaks both.
enum class Side { Before, At, After };

// The three lookup methods share one signature; kept here in the order of Side, they can be chosen
// by a loop or a data column.
QString (QAccessibleTextInterface::*const Lookups[])(int, QAccessible::TextBoundaryType, int*,
    int*) const = {&QAccessibleTextInterface::textBeforeOffset,
    &QAccessibleTextInterface::textAtOffset, &QAccessibleTextInterface::textAfterOffset};

// Where the units of a kind begin and end in the whole text, found from its
// start: 0, the ends of the characters, words or sentences Qt's boundary
// finder marks, or the line starts, and the text's size.
std::vector<int> AllBoundaries(const QString& text, QAccessible::TextBoundaryType type)
{
    // Neighbouring entries delimit a half-open unit, so n boundaries make n - 1 units. For the
    // lines of "ab\ncde\n\nf" the result is 0, 3, 7, 8, 9: four lines, each break belonging to the
    // line it ends. Empty text gives 0 alone and so no unit.
    std::vector<int> found{0};
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
        // A break that is the last character starts no further line: "a\n" gives 0 and 2, one line
        // with its break.
        for (int k = 0; k + 1 < text.size(); ++k)
            if (text[k] == u'\n')
                found.push_back(k + 1);
    } else {
        // Whatever is neither a character nor a word is taken as a sentence here, so NoBoundary
        // has to be dealt with before the call, as Expected does.
        QTextBoundaryFinder finder(type == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
                : type == QAccessible::WordBoundary                  ? QTextBoundaryFinder::Word
                                                    : QTextBoundaryFinder::Sentence,
            text);
        for (int at = 0; at < text.size(); ++at) {
            finder.setPosition(at);
            // A place where the finder could break but where no item starts or ends is passed over
            // and does not split a unit.
            if (at > 0 && finder.isAtBoundary()
                && finder.boundaryReasons()
                    & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
                found.push_back(at);
        }
    }
    // Closes the last unit. For empty text the list already ends with the size, 0, and a second 0
    // would make an empty unit.
    if (found.back() != text.size())
        found.push_back(static_cast<int>(text.size()));
    return found;
}

// The span a lookup answers over the whole text; -1, -1 for none. The unit
// at the end of the text is its last, except that no character is there.
std::pair<int, int> Expected(
    const QString& text, int offset, QAccessible::TextBoundaryType type, Side side)
{
    const int size = static_cast<int>(text.size());
    // An offset of -1 stands for the end of the text. Other negative offsets and those past the
    // size have no unit, nor has an empty text; the size itself is a valid offset.
    offset = offset == -1 ? size : offset;
    if (offset < 0 || offset > size || size == 0)
        return {-1, -1};
    // Without a boundary the whole text is the one unit, so nothing lies before or after it.
    if (type == QAccessible::NoBoundary)
        return side == Side::At ? std::pair{0, size} : std::pair{-1, -1};
    const std::vector<int> b = AllBoundaries(text, type);
    const int count = static_cast<int>(b.size());
    // Finds the unit holding the offset: i stops at the last boundary not past it. For "Начальные
    // данные" by words the boundaries are 0, 9, 10, 16; offset 12 gives i = 2, the unit from 10 to
    // 16.
    int i = 0;
    while (i + 1 < count && b[static_cast<std::size_t>(i + 1)] <= offset)
        ++i;
    // At the end the loop has stopped on the last boundary, where no unit starts. Stepping back to
    // count - 2 makes the last word, line or sentence the unit there. For characters i stays put,
    // so At finds none and Before finds the last character.
    if (offset == size)
        i = type == QAccessible::CharBoundary ? count - 1 : count - 2;
    // In the example above, Before turns i = 2 into lo = 1, the blank from 9 to 10. A unit also
    // needs the boundary that ends it, hence the check of lo + 1.
    const int lo = i + static_cast<int>(side) - 1;
    if (lo < 0 || lo + 1 >= count)
        return {-1, -1};
    return {b[static_cast<std::size_t>(lo)], b[static_cast<std::size_t>(lo) + 1]};
}

}  // namespace

class MemoTest : public QObject {
    Q_OBJECT

private slots:
    void appendsKeepEveryLine_data()
    {
        QTest::addColumn<QStringList>("appends");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("nothing") << QStringList() << QString() << 0;
        QTest::newRow("one line") << QStringList{"Результат: 115"} << "Результат: 115" << 1;
        QTest::newRow("empty line inside") << QStringList{Short} << Short << 4;
        QTest::newRow("trailing blanks kept") << QStringList{"25 25 "} << "25 25 " << 1;
        QTest::newRow("two appends, a line each") << QStringList{"a", "b"} << "a\nb" << 2;
        QTest::newRow("two reports") << QStringList{Short, Short} << Short + "\n" + Short << 8;
        QTest::newRow("an empty append is an empty line")
            << QStringList{"a", "", "b"} << "a\n\nb" << 3;
    }
    void appendsKeepEveryLine()
    {
        QFETCH(QStringList, appends);
        QFETCH(QString, text);
        QFETCH(int, lines);
        ShownMemo shown(appends);
        KELMORA_COMPARE_TEXT(shown.memo.toPlainText(), text);
        QCOMPARE(shown.memo.LineCount(), lines);
    }

    // Shift+End from the start of each line selects exactly that line:
    // where every line starts and ends is right.
    void eachLineSelectsAsItself()
    {
        ShownMemo shown({Short, "Начальные данные"});
        const QStringList lines = shown.memo.toPlainText().split(u'\n');
        int start = 0;
        for (const QString& line : lines) {
            shown.memo.SetSelection(start, start);
            QTest::keyClick(&shown.memo, Qt::Key_End, Qt::ShiftModifier);
            KELMORA_COMPARE_TEXT(shown.memo.SelectedText(), line);
            start += static_cast<int>(line.size()) + 1;
        }
    }

    // Up, Down and Page Down keep the caret's column; the other caret keys,
    // copying and typing are the window's report scenarios
    // (tests/support/scenarios/report_scenarios.cpp).
    void keysMoveTheCaret_data()
    {
        // "ab\ncde\n\nf": lines start at 0, 3, 7 and 8.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("selected");
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Down keeps the column") << 1 << int(Qt::Key_Down) << none << 4 << "";
        QTest::newRow("Down to an empty line") << 5 << int(Qt::Key_Down) << none << 7 << "";
        QTest::newRow("Up to a shorter line") << 6 << int(Qt::Key_Up) << none << 2 << "";
        QTest::newRow("Up on the first line stays") << 1 << int(Qt::Key_Up) << none << 1 << "";
        QTest::newRow("Down on the last line stays") << 8 << int(Qt::Key_Down) << none << 8 << "";
        QTest::newRow("Shift+Down") << 1 << int(Qt::Key_Down) << shift << 4 << "b\nc";
        QTest::newRow("PageDown to the last line") << 1 << int(Qt::Key_PageDown) << none << 9 << "";
    }
    void keysMoveTheCaret()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, cursor);
        QFETCH(QString, selected);
        ShownMemo shown({Short});
        shown.memo.SetSelection(from, from);
        QTest::keyClick(&shown.memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shown.memo.CursorPosition(), cursor);
        KELMORA_COMPARE_TEXT(shown.memo.SelectedText(), selected);
    }

    // A line wider than the area breaks at a blank into rows that all fit.
    void longLinesWrapAtTheWidth()
    {
        const QString line = Numbers(30);
        ShownMemo shown({line});
        TMemo& memo = shown.memo;
        const int width = memo.viewport()->width();
        const int firstRowTop = memo.CharacterRect(0).top();
        int rows = 1;
        int rowTop = firstRowTop;
        for (int k = 0; k < line.size(); ++k) {
            // All 104 characters of the line must be on screen together, since one scrolled away
            // has an empty box and fails the next check.
            const QRect at = memo.CharacterRect(k);
            QVERIFY2(!at.isEmpty(), qPrintable(QString("character %1 is not on screen").arg(k)));
            QVERIFY2(at.right() < width, qPrintable(QString("character %1 is cut off").arg(k)));
            if (at.top() > rowTop) {
                ++rows;
                rowTop = at.top();
                // A new row starts at k, so k - 1 ends the row above. It must be a blank: the
                // break may neither split a number nor carry the blank down to open the next row.
                QCOMPARE(line[k - 1], u' ');
            }
        }
        QVERIFY(rows > 1);
        // Wrapping makes rows, not lines: the count follows the breaks in the text.
        QCOMPARE(memo.LineCount(), 1);
    }

    void wheelScrollsWithinTheText()
    {
        QStringList lines;
        for (int k = 1; k <= 60; ++k)
            lines << QString::number(k);
        ShownMemo shown({lines.join(u'\n')});
        TMemo& memo = shown.memo;
        const auto wheel = [&memo](int delta, int times) {
            for (int k = 0; k < times; ++k) {
                const QPoint at = memo.viewport()->rect().center();
                // An angle delta of 120 is one notch of a common wheel; a positive one scrolls up,
                // towards the start.
                QWheelEvent event(at, memo.viewport()->mapToGlobal(at), {}, QPoint(0, delta),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(memo.viewport(), &event);
            }
        };
        const int last = static_cast<int>(memo.toPlainText().size()) - 1;
        // Far more notches than the text has room for: the surplus must stop at the first row. Its
        // top is then 4, the same height the fourth line has to reach after one notch down.
        wheel(120, 100);
        QVERIFY(!memo.CharacterRect(0).isEmpty());
        QCOMPARE(memo.CharacterRect(0).top(), 4);
        wheel(-120, 1);
        QVERIFY(memo.CharacterRect(0).isEmpty());
        // One notch is three rows: the fourth line is now the first on screen.
        const int fourth = static_cast<int>(lines.mid(0, 3).join(u'\n').size()) + 1;
        // "1\n2\n3" has 5 characters and its break makes 6, so the 4 stands at position 6.
        // Position 4, the 3 on the row above, must have left the screen.
        QVERIFY(memo.CharacterRect(fourth - 2).isEmpty());
        QCOMPARE(memo.CharacterRect(fourth).top(), 4);
        wheel(-120, 100);
        QVERIFY(!memo.CharacterRect(last).isEmpty());
        QVERIFY(memo.CharacterRect(last).bottom() < memo.viewport()->height());
        // Scrolled to the end, the last row sits at the bottom, not above it.
        QVERIFY(memo.CharacterRect(last).bottom() > memo.viewport()->height() - 30);
    }

    void mouseSelects()
    {
        ShownMemo shown({"Начальные данные\n1 2 30"});
        TMemo& memo = shown.memo;
        QWidget* view = memo.viewport();
        const QPoint from = memo.CharacterRect(2).center();
        const QPoint to = memo.CharacterRect(19).center();
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QMouseEvent drag(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(view, &drag);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        const int a = memo.AnchorPosition();
        const int b = memo.CursorPosition();
        QVERIFY(a == 2 || a == 3);
        QVERIFY(b == 19 || b == 20);

        QTest::mouseDClick(view, Qt::LeftButton, {}, memo.CharacterRect(12).center());
        KELMORA_COMPARE_TEXT(memo.SelectedText(), QString("данные"));
    }

    // A double-click selects the number under it as it selects a word.
    void doubleClickSelectsAWordOrNumber_data()
    {
        // "Начальные данные\n1 2 30\nРезультат: 115": the lines start at 0,
        // 17 and 24.
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("selected");
        QTest::newRow("the first word") << 2 << "Начальные";
        QTest::newRow("a one-digit number") << 19 << "2";
        QTest::newRow("a number at a line's end") << 22 << "30";
        QTest::newRow("a number after a colon, at the text's end") << 36 << "115";
    }
    void doubleClickSelectsAWordOrNumber()
    {
        QFETCH(int, at);
        QFETCH(QString, selected);
        ShownMemo shown({"Начальные данные\n1 2 30", "Результат: 115"});
        TMemo& memo = shown.memo;
        QTest::mouseDClick(memo.viewport(), Qt::LeftButton, {}, memo.CharacterRect(at).center());
        KELMORA_COMPARE_TEXT(memo.SelectedText(), selected);
    }

    // The highlight lies behind exactly the selected characters.
    void highlightCoversTheSelection_data()
    {
        // "Начальные данные\n1 2 30": the second line starts at 17.
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::newRow("inside a word") << 2 << 5;
        QTest::newRow("one character") << 19 << 20;
        // 23 is the size of the text, so this selection includes its last character.
        QTest::newRow("a whole line, backward") << 23 << 17;
        QTest::newRow("across the line end") << 10 << 19;
    }
    void highlightCoversTheSelection()
    {
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        ShownMemo shown({"Начальные данные\n1 2 30"});
        TMemo& memo = shown.memo;
        memo.SetSelection(anchor, cursor);
        const QImage picture = memo.viewport()->grab().toImage();
        const QRgb highlight = memo.palette().color(QPalette::Highlight).rgb();
        const QString text = memo.toPlainText();
        for (int k = 0; k < text.size(); ++k) {
            // Breaks are left out: the check is about characters that are drawn.
            if (text[k] == u'\n')
                continue;
            // The box less a column each side, which a neighbour may share.
            const QRect box = memo.CharacterRect(k).adjusted(1, 0, -1, 0);
            // One pixel of exactly the highlight's colour is enough, since the glyph itself covers
            // part of the box.
            bool lit = false;
            for (int x = box.left(); x <= box.right() && !lit; ++x)
                for (int y = box.top(); y <= box.bottom() && !lit; ++y)
                    lit = picture.pixel(x, y) == highlight;
            // Half open: anchor 2 and cursor 5 select characters 2, 3 and 4. Taking the smaller
            // and the larger makes a backward pair such as 23 and 17 behave the same.
            const bool selected = k >= std::min(anchor, cursor) && k < std::max(anchor, cursor);
            QVERIFY2(lit == selected,
                qPrintable(QString("character %1 '%2' %3 highlighted")
                               .arg(k)
                               .arg(text[k])
                               .arg(lit ? "is" : "is not")));
        }
    }

    // Dragging below the area scrolls, so the selection can reach lines that
    // were off screen, and back up again.
    void dragPastAnEdgeScrolls()
    {
        QStringList lines;
        for (int k = 1; k <= 60; ++k)
            lines << QString::number(k);
        ShownMemo shown({lines.join(u'\n')});
        TMemo& memo = shown.memo;
        QWidget* view = memo.viewport();
        QTest::keyClick(&memo, Qt::Key_Home, Qt::ControlModifier);
        // The point at the lower left gives the start of the bottom row. With two-digit lines the
        // next one starts 3 further on, so 4 further is its second digit, just below the view; the
        // check after this confirms it is hidden.
        const int firstHidden = memo.PositionAt(QPoint(1, view->height() - 1)) + 4;
        QVERIFY(memo.CharacterRect(firstHidden).isEmpty());

        QTest::mousePress(view, Qt::LeftButton, {}, memo.CharacterRect(0).center());
        const auto dragTo = [view](QPoint to) {
            QMouseEvent drag(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton,
                Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &drag);
        };
        // The events are sent without running the event loop, so no timer can help: each move past
        // the edge has to scroll by itself.
        for (int k = 0; k < 10; ++k)
            dragTo(QPoint(5, view->height() + 5));
        QCOMPARE(memo.AnchorPosition(), 0);
        QVERIFY(memo.CursorPosition() > firstHidden);
        QVERIFY(memo.CharacterRect(0).isEmpty());
        // Many more moves than the 10 that went down, so the way back is sure to reach the start;
        // surplus moves must leave the cursor at 0.
        for (int k = 0; k < 60; ++k)
            dragTo(QPoint(5, -5));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(5, -5));
        QVERIFY(!memo.CharacterRect(0).isEmpty());
        QCOMPARE(memo.CursorPosition(), 0);
    }

    void accessibleTextIsTheText()
    {
        ShownMemo shown({Short, "Результат: 115"});
        TMemo& memo = shown.memo;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&memo);
        QVERIFY(face);
        QVERIFY(face->state().readOnly);
        QVERIFY(face->state().multiLine);
        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), memo.toPlainText().size());
        KELMORA_COMPARE_TEXT(text->text(0, text->characterCount()), memo.toPlainText());
        KELMORA_COMPARE_TEXT(text->text(3, 6), QString("cde"));

        QCOMPARE(text->selectionCount(), 0);
        text->setSelection(0, 7, 3);
        KELMORA_COMPARE_TEXT(memo.SelectedText(), QString("cde\n"));
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 3);
        QCOMPARE(end, 7);
        QCOMPARE(text->cursorPosition(), 3);
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);

        // A point on a character's box reads back as that character.
        for (const int offset : {0, 4, 8, 12, 19}) {
            const QRect box = text->characterRect(offset);
            QVERIFY(!box.isEmpty());
            QCOMPARE(text->offsetAtPoint(box.topLeft() + QPoint(1, box.height() / 2)), offset);
        }
    }
    // Down from inside the header walks every row of the text in turn,
    // wrapped rows included, and Up walks them back. The caret keeps its
    // horizontal place: near it on rows that reach it, at the end of
    // shorter ones (the empty line, the last), and back to it after them.
    void upAndDownMoveByScreenRows_data()
    {
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("select");
        QTest::newRow("Down") << true << false;
        QTest::newRow("Up") << false << false;
        QTest::newRow("Shift+Down") << true << true;
        QTest::newRow("Shift+Up") << false << true;
    }
    void upAndDownMoveByScreenRows()
    {
        QFETCH(bool, down);
        QFETCH(bool, select);
        const QString text = Wrapped() + QStringLiteral("\n") + Wrapped();
        ShownMemo shown({text});
        TMemo& memo = shown.memo;
        memo.resize(MemoSize.width(), 600);  // every row on screen, none scrolled
        std::vector<int> rows = RowTops(memo);
        QVERIFY(rows.size() >= 12);
        // Where each row ends on the right.
        std::map<int, int> rowRight;
        for (int k = 0; k <= text.size(); ++k) {
            const QRect at = memo.CharacterRect(k);
            rowRight[at.top()] = std::max(rowRight[at.top()], at.right());
        }
        const int start = down ? 12 : static_cast<int>(text.lastIndexOf(u'\n')) - 30;
        if (!down)
            std::reverse(rows.begin(), rows.end());
        memo.SetSelection(start, start);
        const QRect from = memo.CharacterRect(start);
        const int goal = from.left();
        const int slack = memo.fontMetrics().horizontalAdvance(u'Ш');
        auto row = static_cast<std::size_t>(
            std::find(rows.begin(), rows.end(), from.top()) - rows.begin());
        QVERIFY(row < rows.size());
        for (++row; row < rows.size(); ++row) {
            QTest::keyClick(&memo, down ? Qt::Key_Down : Qt::Key_Up,
                select ? Qt::ShiftModifier : Qt::NoModifier);
            const QRect at = memo.CharacterRect(memo.CursorPosition());
            const QString where = QString("row %1 at %2, caret at %3,%4 (position %5)")
                                      .arg(row)
                                      .arg(rows[row])
                                      .arg(at.left())
                                      .arg(at.top())
                                      .arg(memo.CursorPosition());
            QVERIFY2(at.top() == rows[row], qPrintable(where));
            if (rowRight[rows[row]] > goal + slack)
                QVERIFY2(std::abs(at.left() - goal) <= slack, qPrintable(where));
            else
                QVERIFY2(at.left() >= rowRight[rows[row]] - slack, qPrintable(where));
        }
        QCOMPARE(memo.AnchorPosition(), select ? start : memo.CursorPosition());
    }

    // Page Down and Page Up scroll the view by the rows wholly in it, and
    // the caret goes with the view: it stays at its place on the screen, a
    // page of rows further on, rather than a row at a time with the view
    // following behind. Shift extends the selection by the page.
    void pageKeysScrollAPageWithTheCaret()
    {
        QStringList lines;
        for (int k = 0; k < 40; ++k)
            lines << QString::number(k);
        ShownMemo shown({lines.join(u'\n')});
        TMemo& memo = shown.memo;
        const auto lineStart = [&](int line) {
            return static_cast<int>(lines.mid(0, line).join(u'\n').size()) + (line > 0 ? 1 : 0);
        };
        QTest::keyClick(&memo, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(memo.Model().Top(), 0u);
        const QRect before = memo.CharacterRect(0);
        const auto page = static_cast<int>(memo.Model().RowsInView());
        QVERIFY2(page > 2 && 3 * page < lines.size(), qPrintable(QString("%1 rows").arg(page)));

        QTest::keyClick(&memo, Qt::Key_PageDown, Qt::ShiftModifier);
        QCOMPARE(memo.CursorPosition(), lineStart(page));
        QCOMPARE(memo.AnchorPosition(), 0);
        QCOMPARE(static_cast<int>(memo.Model().Top()), page);
        QCOMPARE(memo.CharacterRect(memo.CursorPosition()).topLeft(), before.topLeft());

        QTest::keyClick(&memo, Qt::Key_PageDown);
        QCOMPARE(memo.CursorPosition(), lineStart(2 * page));
        QCOMPARE(memo.AnchorPosition(), memo.CursorPosition());
        QCOMPARE(static_cast<int>(memo.Model().Top()), 2 * page);
        QCOMPARE(memo.CharacterRect(memo.CursorPosition()).top(), before.top());

        QTest::keyClick(&memo, Qt::Key_PageUp);
        QCOMPARE(memo.CursorPosition(), lineStart(page));
        QCOMPARE(static_cast<int>(memo.Model().Top()), page);
        QTest::keyClick(&memo, Qt::Key_PageUp);
        QCOMPARE(memo.CursorPosition(), 0);
        QCOMPARE(memo.Model().Top(), 0u);
        QCOMPARE(memo.CharacterRect(0), before);
    }

    // Page Down from the top, and Page Up from the end, show every row on
    // the way: no wrapped row is skipped, and the caret stays on screen.
    void pagesShowEveryRow_data()
    {
        QTest::addColumn<bool>("down");
        QTest::newRow("Page Down from the top") << true;
        QTest::newRow("Page Up from the end") << false;
    }
    void pagesShowEveryRow()
    {
        QFETCH(bool, down);
        QStringList reports;
        // Each round adds a report and a line of 1 to 5 numbers, so short rows, empty lines and
        // wrapped rows meet the page edges at varying places.
        for (int k = 1; k <= 12; ++k)
            reports << Wrapped() << Numbers(k % 5 + 1);
        ShownMemo shown({reports.join(u'\n')});
        TMemo& memo = shown.memo;
        const int size = static_cast<int>(memo.toPlainText().size());
        QTest::keyClick(&memo, down ? Qt::Key_Home : Qt::Key_End, Qt::ControlModifier);
        std::vector<bool> seen(static_cast<std::size_t>(size), false);
        int pages = 0;
        // Ends when a page key no longer moves the caret. No caret is at -1, so the first screen
        // is looked at too; the limit of 200 keeps a caret that never settles from hanging the
        // test.
        for (int before = -1; memo.CursorPosition() != before && pages < 200; ++pages) {
            for (int k = 0; k < size; ++k) {
                const QRect at = memo.CharacterRect(k);
                // A row cut by the upper or lower edge does not count as shown on this page; it
                // has to appear whole on another one.
                if (!at.isEmpty() && at.top() >= 0 && at.bottom() < memo.viewport()->height())
                    seen[static_cast<std::size_t>(k)] = true;
            }
            QVERIFY(!memo.CharacterRect(memo.CursorPosition()).isEmpty());
            before = memo.CursorPosition();
            QTest::keyClick(&memo, down ? Qt::Key_PageDown : Qt::Key_PageUp);
        }
        // Makes sure that the text took several pages, since on one or two hardly anything could
        // be skipped.
        QVERIFY(pages > 3);
        const auto missed = std::find(seen.begin(), seen.end(), false);
        QVERIFY2(missed == seen.end(),
            qPrintable(QString("character %1 never shown").arg(missed - seen.begin())));
        // On the last row at the first's x, or on the first at the last's.
        if (down)
            QCOMPARE(memo.CursorPosition(), memo.toPlainText().lastIndexOf(u'\n') + 1);
        else
            QCOMPARE(memo.CharacterRect(memo.CursorPosition()).top(), memo.CharacterRect(0).top());
    }

    // A third click soon after a double-click, at its place, selects the
    // whole line with its line break; elsewhere it only moves the caret.
    void tripleClickSelectsTheLine_data()
    {
        const QString text = Wrapped();
        const int numbers = static_cast<int>(text.indexOf(u'\n')) + 1;
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("third");
        QTest::addColumn<QString>("selected");
        QTest::newRow("header") << 3 << 3 << "Начальные данные\n";
        QTest::newRow("a wrapped line's second row")
            << numbers + 80 << numbers + 80 << Numbers(40) + "\n";
        QTest::newRow("empty line")
            << static_cast<int>(text.size()) - 7 << static_cast<int>(text.size()) - 7 << "\n";
        QTest::newRow("last line, no break after it")
            << static_cast<int>(text.size()) - 3 << static_cast<int>(text.size()) - 3 << "1 2 30";
        QTest::newRow("third click on another line") << 3 << numbers + 2 << "";
    }
    void tripleClickSelectsTheLine()
    {
        QFETCH(int, position);
        QFETCH(int, third);
        QFETCH(QString, selected);
        ShownMemo shown({Wrapped()});
        TMemo& memo = shown.memo;
        memo.resize(MemoSize.width(), 400);
        QWidget* view = memo.viewport();
        const QPoint at = memo.CharacterRect(position).center();
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        QTest::mouseDClick(view, Qt::LeftButton, {}, at);
        QTest::mouseRelease(view, Qt::LeftButton, {}, at);
        QVERIFY(!memo.SelectedText().contains(u'\n'));  // a word first
        QTest::mouseClick(view, Qt::LeftButton, {}, memo.CharacterRect(third).center());
        KELMORA_COMPARE_TEXT(memo.SelectedText(), selected);
    }

    // Shift+F10 opens the context menu, as the Menu key does, over the area.
    void shiftF10OpensTheContextMenu_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Shift+F10") << int(Qt::ShiftModifier) << true;
        QTest::newRow("F10 alone") << int(Qt::NoModifier) << false;
    }
    void shiftF10OpensTheContextMenu()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        ShownMemo shown({Short});
        TMemo& memo = shown.memo;
        memo.SetSelection(1, 5);
        // Tells that the callback has run. Without it the row for F10 alone, which expects no
        // menu, could pass before anyone had looked.
        bool looked = false;
        bool opened = false;
        QPoint where;
        // Queued before the key press, because a menu that runs its own event loop would hold
        // keyClick until it is closed. The callback then runs inside that loop, notes the menu and
        // closes it. Checking the parent keeps some other popup from counting.
        QTimer::singleShot(0, &memo, [&] {
            looked = true;
            QWidget* popup = QApplication::activePopupWidget();
            if (auto* menu = qobject_cast<QMenu*>(popup); menu && menu->parentWidget() == &memo) {
                opened = true;
                where = menu->pos();
                menu->close();
            }
        });
        QTest::keyClick(&memo, Qt::Key_F10, Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(looked);
        QCOMPARE(opened, opens);
        // The menu's position is global, so the area is mapped to global coordinates before the
        // two are compared.
        if (opens)
            QVERIFY2(QRect(memo.mapToGlobal(QPoint(0, 0)), memo.size()).contains(where),
                qPrintable(QString("menu at %1,%2").arg(where.x()).arg(where.y())));
    }

    // The mouse held still past an edge, its button down, keeps the text
    // scrolling and the selection growing, a row at a time, to the end and
    // back to the start.
    void dragHeldPastAnEdgeKeepsScrolling()
    {
        QStringList lines;
        for (int k = 1; k <= 60; ++k)
            lines << QString::number(k);
        ShownMemo shown({lines.join(u'\n')});
        TMemo& memo = shown.memo;
        QWidget* view = memo.viewport();
        // Start of the line "60", position 168 of 170 characters.
        const int lastLine = static_cast<int>(memo.toPlainText().lastIndexOf(u'\n')) + 1;
        QTest::keyClick(&memo, Qt::Key_Home, Qt::ControlModifier);
        QTest::mousePress(view, Qt::LeftButton, {}, memo.CharacterRect(0).center());
        // One move, then no more input: QTRY_COMPARE runs the event loop while it waits, so any
        // further scrolling has to come from the memo itself. With x = 2, at the left edge, the
        // cursor ends at the start of the last line and not behind it.
        DragTo(view, QPoint(2, view->height() + 40));
        QTRY_COMPARE(memo.CursorPosition(), lastLine);
        QVERIFY(memo.CharacterRect(0).isEmpty());
        // The button is still down, so the same drag turns round: the anchor must stay at 0 while
        // the cursor comes back to it.
        DragTo(view, QPoint(2, -40));
        QTRY_COMPARE(memo.CursorPosition(), 0);
        QVERIFY(!memo.CharacterRect(0).isEmpty());
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(2, -40));
        QCOMPARE(memo.AnchorPosition(), 0);
    }

    // Focused, the caret blinks at the system's cursor flash time; at 0 it
    // stays drawn and no timer runs for it.
    void caretBlinksAtTheSystemsTime_data()
    {
        QTest::addColumn<int>("flashTime");
        QTest::newRow("a 200 ms cycle") << 200;
        QTest::newRow("0: no blinking") << 0;
    }
    void caretBlinksAtTheSystemsTime()
    {
        QFETCH(int, flashTime);
        QStyleHints* hints = QGuiApplication::styleHints();
        const int before = hints->cursorFlashTime();
        hints->setCursorFlashTime(flashTime);
        // The hint belongs to the whole application, and a failing QVERIFY returns early; the
        // guard puts the old time back on either way out.
        const auto restore = qScopeGuard([&] { hints->setCursorFlashTime(before); });
        // Made after the flash time is set, so the memo starts out with the new value.
        ShownMemo shown({"ab\n\ncd"});
        TMemo& memo = shown.memo;
        memo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&memo));
        memo.setFocus();
        QTRY_VERIFY(memo.hasFocus());
        memo.SetSelection(3, 3);  // on the empty line, where nothing else is drawn
        // Checked without a wait: the caret must be drawn as soon as it has been placed.
        QVERIFY(CaretDrawn(memo, 3));
        if (flashTime > 0) {
            // Both changes are waited for, so a caret that went out and never came back fails on
            // the second line.
            QTRY_VERIFY(!CaretDrawn(memo, 3));
            QTRY_VERIFY(CaretDrawn(memo, 3));
        } else {
            // Counts the timers registered for the memo object itself, with the caret focused and
            // drawn.
            QCOMPARE(QAbstractEventDispatcher::instance()->registeredTimers(&memo).size(), 0);
        }
        memo.clearFocus();
        // No wait here either: without focus the caret must be gone at once, blinking or not.
        QVERIFY(!CaretDrawn(memo, 3));
    }

    // What the text interface answers for a unit around an offset.
    void lookupsAnswerTheUnitAround_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("unit");
        // "Начальные данные\n1 2 30\n\nРезультат: 115. Да." (lines at 0, 17, 24, 25).
        const int word = QAccessible::WordBoundary;
        const int line = QAccessible::LineBoundary;
        const int sentence = QAccessible::SentenceBoundary;
        const int character = QAccessible::CharBoundary;
        const int before = static_cast<int>(Side::Before);
        const int at = static_cast<int>(Side::At);
        const int after = static_cast<int>(Side::After);
        QTest::newRow("the word at an offset inside it") << 3 << word << at << "Начальные";
        QTest::newRow("the blank between words") << 9 << word << at << " ";
        QTest::newRow("the word after") << 3 << word << after << " ";
        QTest::newRow("the word before") << 12 << word << before << " ";
        QTest::newRow("a line with its break") << 19 << line << at << "1 2 30\n";
        QTest::newRow("the empty line") << 24 << line << at << "\n";
        QTest::newRow("the line after the last: none") << 30 << line << after << "";
        QTest::newRow("the line at the end") << -1 << line << at << "Результат: 115. Да.";
        QTest::newRow("the sentence at the end") << -1 << sentence << at << "Да.";
        QTest::newRow("the word before the end") << -1 << word << before << "Да";
        QTest::newRow("no character at the end") << -1 << character << at << "";
        QTest::newRow("the character before the end") << -1 << character << before << ".";
        QTest::newRow("past the end: nothing") << 100 << word << at << "";
    }
    void lookupsAnswerTheUnitAround()
    {
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(int, side);
        QFETCH(QString, unit);
        ShownMemo shown({"Начальные данные\n1 2 30\n\nРезультат: 115. Да."});
        QAccessibleTextInterface* text
            = QAccessible::queryAccessibleInterface(&shown.memo)->textInterface();
        int start = -2;
        int end = -2;
        const QString found
            = (text->*Lookups[side])(offset, QAccessible::TextBoundaryType(boundary), &start, &end);
        QCOMPARE(found, unit);
        if (unit.isEmpty()) {
            QCOMPARE(start, -1);
            QCOMPARE(end, -1);
        } else {
            KELMORA_COMPARE_TEXT(text->text(start, end), unit);
        }
    }

    // Looked up around the offset only, every unit is the one the whole
    // text has there: at every offset, for every kind, with runs of blanks
    // and empty lines that span lines, and a line that wraps.
    void lookupsMatchTheWholeText()
    {
        const QString text = QStringLiteral("Начальные данные\n1 2 30\n25 25 \n\n\n0 20\n"
                                            "Результат: 115. Дальше, да.\n  ")
            + Numbers(40) + QStringLiteral("\n \n\n");
        ShownMemo shown({text});
        QAccessibleTextInterface* memoText
            = QAccessible::queryAccessibleInterface(&shown.memo)->textInterface();
        QVERIFY(memoText);
        for (const auto boundary :
            {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary})
            for (const Side side : {Side::Before, Side::At, Side::After})
                for (int offset = -2; offset <= text.size() + 1; ++offset) {
                    int start = -2;
                    int end = -2;
                    const QString found = (memoText->*Lookups[static_cast<int>(side)])(
                        offset, boundary, &start, &end);
                    const auto [wholeStart, wholeEnd] = Expected(text, offset, boundary, side);
                    const QString where = QString("side %1 offset %2, boundary %3: %4..%5, "
                                                  "expected %6..%7")
                                              .arg(static_cast<int>(side))
                                              .arg(offset)
                                              .arg(int(boundary))
                                              .arg(start)
                                              .arg(end)
                                              .arg(wholeStart)
                                              .arg(wholeEnd);
                    QVERIFY2(start == wholeStart && end == wholeEnd, qPrintable(where));
                    KELMORA_COMPARE_TEXT(
                        found, start < 0 ? QString() : text.mid(start, end - start));
                }
    }
};

QTEST_MAIN(MemoTest)
#include "memo_test.moc"
