// What a user can put into a counter or a cell from the keyboard and the
// clipboard, and what the user then sees: the text kept, the count read and,
// for a cell, what a press of "Ввод" gives. The cells' shared keystroke
// table is a window scenario (Strokes/CellEditing).

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>

#include "tests/support/cell_edit_cases.h"
#include "tests/ui/compare_text.h"
#include "tests/ui/form_driver.h"
#include "tests/ui/keyboard_user.h"

using namespace kelmora::qt;
using namespace kelmora::testing;

namespace {

const QString ArabicThree(QChar(0x0663));  // ٣, a digit outside ASCII

// 10,000 digits, 1234567890 repeated.
QString LongDigits() { return QString("1234567890").repeated(1000); }

// A counter's state while it has focus, once focus has left it, and the
// number of rows "Создать" then builds.
QStringList CounterOutcome(const QString& focused, int value, const QString& left, int after)
{
    return {"shows '" + focused + "'", QString("reads %1").arg(value),
        "after leaving shows '" + left + "'", QString("then reads %1").arg(after),
        QString("grid of %1 rows").arg(after)};
}

// A cell's text, then the report of the 2 by 2 example (costs 1 2 / 3 4,
// supplies 30 20, demands 25 25) with the cell's number as cost (1, 1). The
// plan is 25 5 / 0 20 whatever that cost, so the total is 25 c + 90.
QStringList CellReport(const QString& text, int cost)
{
    return {"shows '" + text + "'", "Начальные данные", QString("%1 2 30").arg(cost), "3 4 20",
        "25 25 ", "", "25 5 ", "0 20 ", QString("Результат: %1").arg(25 * cost + 90)};
}

// A cell's text, then the error box a press shows instead of a report.
QStringList CellError(const QString& text)
{
    return {"shows '" + text + "'", "box: '" + text + "' is not a valid integer value."};
}

// Empties the widget as a user does (click, Ctrl+A, Delete), then types or
// pastes the input.
void Enter(QWidget* widget, bool pasted, const QString& input)
{
    user::ClickAt(widget, QPoint(6, widget->height() / 2));
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    if (pasted)
        user::Paste(widget, input);
    else
        user::TypeChars(widget, input);
}

QStringList CounterInput(bool pasted, const QString& input)
{
    ShownForm shown;
    TForm1& form = shown.form;
    TSpinEdit* rows = Counter(form, "SpinEdit1");
    Enter(rows, pasted, input);
    QStringList outcome = {"shows '" + rows->text() + "'", QString("reads %1").arg(rows->Value())};
    QTest::keyClick(rows, Qt::Key_Tab);
    outcome << "after leaving shows '" + rows->text() + "'"
            << QString("then reads %1").arg(rows->Value());
    Click(Button(form, "Button1"));
    const auto cells = Cells(form).size();
    outcome << QString("grid of %1 rows").arg((cells - 2) / 3);  // R * 2 + R + 2 cells
    return outcome;
}

QStringList CellInput(bool pasted, const QString& input)
{
    ShownForm shown;
    TForm1& form = shown.form;
    ErrorRecorder& errors = shown.errors;
    CreateGrid(form, 2, 2);
    TypeExample(form);
    TMaskEdit* cell = Cell(form, "Matrix11");
    Enter(cell, pasted, input);
    QTest::keyClick(cell, Qt::Key_Tab);
    QStringList outcome = {"shows '" + CellText(cell) + "'"};
    Click(Button(form, "Button2"));
    outcome << MemoLines(form);
    for (const QString& message : errors.messages)
        outcome << "box: " + message;
    return outcome;
}

}  // namespace

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void userInput_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("outcome");

        // A counter keeps a leading sign and ASCII digits, nine at most, and
        // clamps the number into 2..10 once focus leaves; while it has focus
        // it reads the clamped number already.
        for (const bool pasted : {false, true}) {
            const char* how = pasted ? "pasted" : "typed";
            auto row = [&](const char* name, const QString& input, const QStringList& outcome) {
                QTest::addRow("counter, %s %s", how, name)
                    << "SpinEdit1" << pasted << input << outcome;
            };
            row("12a", "12a", CounterOutcome("12", 10, "10", 10));
            row("-5", "-5", CounterOutcome("-5", 2, "2", 2));
            row("+5", "+5", CounterOutcome("+5", 5, "+5", 5));
            row("5-", "5-", CounterOutcome("5", 5, "5", 5));
            row("1 2", "1 2", CounterOutcome("12", 10, "10", 10));
            row("9999", "9999", CounterOutcome("9999", 10, "10", 10));
            row("arabic three", ArabicThree, CounterOutcome("", 2, "", 2));
            row("10000 digits", LongDigits(), CounterOutcome("123456789", 10, "10", 10));
            row("blank 7", " 7", CounterOutcome("7", 7, "7", 7));
            row("nothing", "", CounterOutcome("", 2, "", 2));
        }

        // A cell keeps ASCII digits and the blank, three places at most;
        // every other character is dropped. A press then reports or names
        // the text it cannot read.
        for (const bool pasted : {false, true}) {
            const char* how = pasted ? "pasted" : "typed";
            auto row = [&](const char* name, const QString& input, const QStringList& outcome) {
                QTest::addRow("cell, %s %s", how, name) << "Matrix11" << pasted << input << outcome;
            };
            row("12a", "12a", CellReport("12", 12));
            row("-5", "-5", CellReport("5", 5));
            row("1 2", "1 2", CellError("1 2"));
            row("9999", "9999", CellReport("999", 999));
            row("arabic three", ArabicThree, CellError(""));
            row("5 arabic three", "5" + ArabicThree, CellReport("5", 5));
            row("10000 digits", LongDigits(), CellReport("123", 123));
            row("blank 7", " 7", CellReport(" 7", 7));
            row("nothing", "", CellError(""));
            row("1.5", "1.5", CellReport("15", 15));
        }
    }

    // Text comes into a cell by other ways than keys too; each goes through
    // the cell rule: "1", NUL, "2", NUL, "3" gives 123. (The middle button's
    // paste needs an X server: selection_test.)
    void otherWaysIn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("context menu's Paste") << "menu";
        QTest::newRow("input method") << "input method";
    }

    void otherWaysIn()
    {
        QFETCH(QString, way);
        const QString withNuls = QString::fromUtf8("1\0"
                                                   "2\0"
                                                   "3",
            5);
        ShownForm shown;
        CreateGrid(shown.form, 2, 2);
        TMaskEdit* cell = Cell(shown.form, "Matrix12");
        Click(cell);
        if (way == "menu") {
            QGuiApplication::clipboard()->setText(withNuls);
            QContextMenuEvent open(
                QContextMenuEvent::Mouse, QPoint(5, 5), cell->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(cell, &open);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* paste = nullptr;
            for (QAction* action : menu->actions())
                if (action->text().startsWith("&Paste"))
                    paste = action;
            QVERIFY(paste);
            paste->trigger();
            menu->close();
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(withNuls);
            QApplication::sendEvent(cell, &commit);
        }
        KELMORA_COMPARE_TEXT(CellText(cell), QString("123"));
    }

    // Typing is undone as in any edit field.
    void undoTakesBackTheTyping()
    {
        ShownForm shown;
        CreateGrid(shown.form, 2, 2);
        TMaskEdit* cell = Cell(shown.form, "Matrix11");
        TypeCell(cell, "12");
        QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(CellText(cell) != "12");
        QTest::keyClick(cell, Qt::Key_Y, Qt::ControlModifier);
        KELMORA_COMPARE_TEXT(CellText(cell), QString("12"));
    }

    void userInput()
    {
        QFETCH(QString, widget);
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(QStringList, outcome);
        const QStringList seen
            = widget == "SpinEdit1" ? CounterInput(pasted, input) : CellInput(pasted, input);

        QCOMPARE(seen, outcome);
    }
};

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
