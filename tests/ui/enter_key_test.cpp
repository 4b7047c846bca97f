// Enter and keypad Enter on a focused button click it, as Space does; in a
// counter or a cell they do nothing.

#include <QTest>

#include "tests/ui/form_driver.h"

using namespace kelmora::qt;
using namespace kelmora::testing;

// Sends one key press to a focused widget of a freshly shown form and checks what it set off:
// input cells built, report written, or nothing. Each data row names the widget, the key and the
// expected state afterwards, and the slot of the same name runs once per row on its own form, so
// no row sees another's grid or report.
class EnterKeyTest : public QObject {
    Q_OBJECT

private slots:
    void enterClicksOnlyAFocusedButton_data()
    {
        QTest::addColumn<bool>("onGrid");  // the 2 by 2 example typed first
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("cells");
        QTest::addColumn<bool>("report");
        // The counters are left as the form starts them, which gives a 2 by 2 grid: 4 costs, 2
        // supplies and 2 demands, 8 cells.
        QTest::newRow("Return on Создать")
            << false << "Button1" << int(Qt::Key_Return) << false << 8 << false;
        QTest::newRow("keypad Enter on Создать")
            << false << "Button1" << int(Qt::Key_Enter) << true << 8 << false;
        QTest::newRow("Space on Создать")
            << false << "Button1" << int(Qt::Key_Space) << false << 8 << false;
        QTest::newRow("Return in a counter")
            << false << "SpinEdit1" << int(Qt::Key_Return) << false << 0 << false;
        QTest::newRow("keypad Enter in a counter")
            << false << "SpinEdit2" << int(Qt::Key_Enter) << true << 0 << false;
        // With the grid already there, 8 is also the count before the key, so only the report
        // column tells a click from no click.
        QTest::newRow("Return on Ввод")
            << true << "Button2" << int(Qt::Key_Return) << false << 8 << true;
        QTest::newRow("keypad Enter on Ввод")
            << true << "Button2" << int(Qt::Key_Enter) << true << 8 << true;
        QTest::newRow("Return in a cell")
            << true << "Matrix11" << int(Qt::Key_Return) << false << 8 << false;
        QTest::newRow("keypad Enter in a cell")
            << true << "Matrix20" << int(Qt::Key_Enter) << true << 8 << false;
        QTest::newRow("Return in the report")
            << true << "Memo1" << int(Qt::Key_Return) << false << 8 << false;
    }

    void enterClicksOnlyAFocusedButton()
    {
        QFETCH(bool, onGrid);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(int, cells);
        QFETCH(bool, report);
        ShownForm shown;
        TForm1& form = shown.form;
        if (onGrid) {
            CreateGrid(form, 2, 2);
            TypeExample(form);
        }
        QWidget* target = Find<QWidget>(form, focus);
        target->setFocus(Qt::TabFocusReason);
        // keyClick hands the key to its target even without focus, so focus has to be checked
        // separately.
        QVERIFY(target->hasFocus());

        QTest::keyClick(target, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(Cells(form).size(), cells);
        // Matches a whole memo line, not part of one.
        QCOMPARE(MemoLines(form).contains(QStringLiteral("Результат: 115")), report);
        if (!onGrid)
            QCOMPARE(Button(form, "Button1")->isVisible(), cells == 0);
    }
};

QTEST_MAIN(EnterKeyTest)
#include "enter_key_test.moc"
