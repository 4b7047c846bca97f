// The report area on its own: lines kept exactly, caret and selection by
// key and mouse, copy, wrapping at the width, following the end, and what
// the accessibility interface reads.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "tests/ui/ink.h"
#include "tests/ui/keyboard_user.h"
#include "ui/t_memo.h"

namespace {

// The report area's size in the window.
const QSize MemoSize(185, 177);

// A memo of the window's size, shown, holding the given appends.
struct ShownMemo {
    TMemo memo;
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

QString Numbers(int count)
{
    QStringList words;
    for (int k = 1; k <= count; ++k)
        words << QString::number(k * 7 % 1000);
    return words.join(u' ');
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
        QCOMPARE(shown.memo.toPlainText(), text);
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
            QCOMPARE(shown.memo.SelectedText(), line);
            start += static_cast<int>(line.size()) + 1;
        }
    }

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
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Right") << 1 << int(Qt::Key_Right) << none << 2 << "";
        QTest::newRow("Right over the line end") << 2 << int(Qt::Key_Right) << none << 3 << "";
        QTest::newRow("Left at the start stays") << 0 << int(Qt::Key_Left) << none << 0 << "";
        QTest::newRow("Right at the end stays") << 9 << int(Qt::Key_Right) << none << 9 << "";
        QTest::newRow("Down keeps the column") << 1 << int(Qt::Key_Down) << none << 4 << "";
        QTest::newRow("Down to an empty line") << 5 << int(Qt::Key_Down) << none << 7 << "";
        QTest::newRow("Up to a shorter line") << 6 << int(Qt::Key_Up) << none << 2 << "";
        QTest::newRow("Up on the first line stays") << 1 << int(Qt::Key_Up) << none << 1 << "";
        QTest::newRow("Down on the last line stays") << 8 << int(Qt::Key_Down) << none << 8 << "";
        QTest::newRow("Home") << 5 << int(Qt::Key_Home) << none << 3 << "";
        QTest::newRow("End") << 4 << int(Qt::Key_End) << none << 6 << "";
        QTest::newRow("Ctrl+Home") << 5 << int(Qt::Key_Home) << ctrl << 0 << "";
        QTest::newRow("Ctrl+End") << 1 << int(Qt::Key_End) << ctrl << 9 << "";
        QTest::newRow("Shift+Right") << 1 << int(Qt::Key_Right) << shift << 2 << "b";
        QTest::newRow("Shift+Down") << 1 << int(Qt::Key_Down) << shift << 4 << "b\nc";
        QTest::newRow("Shift+Home") << 5 << int(Qt::Key_Home) << shift << 3 << "cd";
        QTest::newRow("Ctrl+Shift+End")
            << 4 << int(Qt::Key_End) << (ctrl | shift) << 9 << "de\n\nf";
        QTest::newRow("PageDown to the last line") << 1 << int(Qt::Key_PageDown) << none << 9 << "";
        QTest::newRow("PageUp to the first line") << 8 << int(Qt::Key_PageUp) << none << 0 << "";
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
        QCOMPARE(shown.memo.SelectedText(), selected);
    }

    void copyPutsTheSelectionOnTheClipboard_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("selectAllKey");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("Ctrl+A, Ctrl+C") << 0 << 0 << true << Short + "\n" + Short;
        QTest::newRow("part, forward") << 1 << 5 << false << "b\ncd";
        QTest::newRow("part, backward") << 5 << 1 << false << "b\ncd";
        QTest::newRow("nothing selected leaves the clipboard") << 4 << 4 << false << "before";
    }
    void copyPutsTheSelectionOnTheClipboard()
    {
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(bool, selectAllKey);
        QFETCH(QString, clipboard);
        ShownMemo shown({Short, Short});
        QGuiApplication::clipboard()->setText("before");
        shown.memo.SetSelection(anchor, cursor);
        if (selectAllKey)
            QTest::keyClick(&shown.memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&shown.memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    }

    void editingChangesNothing()
    {
        ShownMemo shown({Short});
        shown.memo.setFocus();
        shown.memo.SetSelection(1, 5);
        user::TypeChars(&shown.memo, "12 ы");
        for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
            QTest::keyClick(&shown.memo, key);
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_Z, Qt::Key_Y})
            QTest::keyClick(&shown.memo, key, Qt::ControlModifier);
        user::Paste(&shown.memo, "34");
        QCOMPARE(shown.memo.toPlainText(), Short);
        QVERIFY(shown.memo.isReadOnly());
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
            const QRect at = memo.CharacterRect(k);
            QVERIFY2(!at.isEmpty(), qPrintable(QString("character %1 is not on screen").arg(k)));
            QVERIFY2(at.right() < width, qPrintable(QString("character %1 is cut off").arg(k)));
            if (at.top() > rowTop) {
                ++rows;
                rowTop = at.top();
                QCOMPARE(line[k - 1], u' ');
            }
        }
        QVERIFY(rows > 1);
        QCOMPARE(memo.LineCount(), 1);
    }

    void followsTheEndUnlessScrolledAway()
    {
        QStringList lines;
        for (int k = 1; k <= 40; ++k)
            lines << Numbers(k % 12 + 1);
        ShownMemo shown({lines.mid(0, 20).join(u'\n')});
        TMemo& memo = shown.memo;
        const auto lastOnScreen = [&memo] {
            const QRect at = memo.CharacterRect(static_cast<int>(memo.toPlainText().size()) - 1);
            return !at.isEmpty() && at.bottom() < memo.viewport()->height();
        };
        QVERIFY(lastOnScreen());
        QVERIFY(memo.CharacterRect(0).isEmpty());

        memo.Append(lines.mid(20).join(u'\n'));
        QVERIFY(lastOnScreen());

        QTest::keyClick(&memo, Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(!memo.CharacterRect(0).isEmpty());
        memo.Append(u"a");
        QVERIFY(!lastOnScreen());
        QVERIFY(!memo.CharacterRect(0).isEmpty());

        QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(lastOnScreen());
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
                QWheelEvent event(at, memo.viewport()->mapToGlobal(at), {}, QPoint(0, delta),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(memo.viewport(), &event);
            }
        };
        const int last = static_cast<int>(memo.toPlainText().size()) - 1;
        wheel(120, 100);
        QVERIFY(!memo.CharacterRect(0).isEmpty());
        QCOMPARE(memo.CharacterRect(0).top(), 4);
        wheel(-120, 1);
        QVERIFY(memo.CharacterRect(0).isEmpty());
        // One notch is three rows: the fourth line is now the first on screen.
        const int fourth = static_cast<int>(lines.mid(0, 3).join(u'\n').size()) + 1;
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
        QCOMPARE(memo.SelectedText(), QString("данные"));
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
        QCOMPARE(memo.SelectedText(), selected);
    }

    // The highlight lies behind exactly the selected characters.
    void highlightCoversTheSelection_data()
    {
        // "Начальные данные\n1 2 30": the second line starts at 17.
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::newRow("inside a word") << 2 << 5;
        QTest::newRow("one character") << 19 << 20;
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
            if (text[k] == u'\n')
                continue;
            // The box less a column each side, which a neighbour may share.
            const QRect box = memo.CharacterRect(k).adjusted(1, 0, -1, 0);
            bool lit = false;
            for (int x = box.left(); x <= box.right() && !lit; ++x)
                for (int y = box.top(); y <= box.bottom() && !lit; ++y)
                    lit = picture.pixel(x, y) == highlight;
            const bool selected = k >= std::min(anchor, cursor) && k < std::max(anchor, cursor);
            QVERIFY2(lit == selected,
                qPrintable(QString("character %1 '%2' %3 highlighted")
                               .arg(k)
                               .arg(text[k])
                               .arg(lit ? "is" : "is not")));
        }
    }

    // Only a focused report area draws its caret: here on an empty line,
    // where nothing else is drawn.
    void caretOnlyWhenFocused()
    {
        ShownMemo shown({Short});
        TMemo& memo = shown.memo;
        memo.SetSelection(7, 7);
        const QRect around = memo.CharacterRect(7).adjusted(-1, 0, 1, 0);
        const auto caretInk = [&memo, around] {
            return ink::DarkColumns(memo.viewport()->grab().toImage().copy(around), 0).columns;
        };
        QApplication::setActiveWindow(&memo);
        memo.setFocus();
        QTRY_VERIFY(memo.hasFocus());
        QTRY_VERIFY(caretInk() > 0);
        memo.clearFocus();
        QTRY_VERIFY(!memo.hasFocus());
        QCOMPARE(caretInk(), 0);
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
        const int firstHidden = memo.PositionAt(QPoint(1, view->height() - 1)) + 4;
        QVERIFY(memo.CharacterRect(firstHidden).isEmpty());

        QTest::mousePress(view, Qt::LeftButton, {}, memo.CharacterRect(0).center());
        const auto dragTo = [view](QPoint to) {
            QMouseEvent drag(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton,
                Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &drag);
        };
        for (int k = 0; k < 10; ++k)
            dragTo(QPoint(5, view->height() + 5));
        QCOMPARE(memo.AnchorPosition(), 0);
        QVERIFY(memo.CursorPosition() > firstHidden);
        QVERIFY(memo.CharacterRect(0).isEmpty());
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
        QCOMPARE(text->text(0, text->characterCount()), memo.toPlainText());
        QCOMPARE(text->text(3, 6), QString("cde"));

        QCOMPARE(text->selectionCount(), 0);
        text->setSelection(0, 7, 3);
        QCOMPARE(memo.SelectedText(), QString("cde\n"));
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
};

QTEST_MAIN(MemoTest)
#include "memo_test.moc"
