// What a screen reader is told about the window's controls.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>

#include "tests/ui/compare_text.h"
#include "tests/ui/form_driver.h"

using namespace kelmora::qt;
using namespace kelmora::testing;

namespace {

// Reads the name through the accessible interface, as an assistive tool would, rather than from
// the widget's own properties. Qt keeps the interface in its own cache, so callers never delete
// it.
QString SpokenName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // A widget without an interface yields a marker text instead of a null dereference, so the
    // caller's comparison fails and prints the marker.
    return face ? face->text(QAccessible::Name) : QString("<no interface>");
}

}  // namespace

// Each slot builds its own form, so no text, focus or grid carries over from one case to the next.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void setupControlsCarryTheirLabels()
    {
        TForm1 form;
        KELMORA_COMPARE_TEXT(SpokenName(Counter(form, "SpinEdit1")), QString("Строки"));
        KELMORA_COMPARE_TEXT(SpokenName(Counter(form, "SpinEdit2")), QString("Столбцы"));
        KELMORA_COMPARE_TEXT(SpokenName(Button(form, "Button1")), QString("Создать"));
        KELMORA_COMPARE_TEXT(SpokenName(Button(form, "Button2")), QString("Ввод"));
        KELMORA_COMPARE_TEXT(SpokenName(Memo(form)), QString("Отчёт"));
    }

    // What an assistive tool reads as a counter's value is what "Создать"
    // reads, whatever set the text; the text a tool sets is kept as typed
    // text is.
    void counterValueFollowsItsText_data()
    {
        // Here `set` is what the tool writes, `shown` the text the counter keeps, and `value` the
        // count read from it, held within 2..10. Text and count may differ: "999999999" stays as
        // it is while the count reads 10.
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("value");
        QTest::newRow("nine digits") << "999999999"
                                     << "999999999" << 10;
        // The tenth digit is dropped, which leaves 214748364; that is still above the upper bound,
        // so the count is 10.
        QTest::newRow("ten digits") << "2147483647"
                                    << "214748364" << 10;
        QTest::newRow("leading zero") << "05"
                                      << "05" << 5;
        QTest::newRow("in range") << "7"
                                  << "7" << 7;
        // An emptied counter stays empty on show but reads as the lower bound, 2.
        QTest::newRow("emptied") << ""
                                 << "" << 2;
        QTest::newRow("letters") << "a4b"
                                 << "4" << 4;
    }

    void counterValueFollowsItsText()
    {
        QFETCH(QString, set);
        QFETCH(QString, shown);
        QFETCH(int, value);
        ShownForm window;
        TSpinEdit* rows = Counter(window.form, "SpinEdit1");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(rows);
        // These checks leave the slot on a null interface, so the calls below can use each pointer
        // without testing it again.
        QVERIFY(face);
        QVERIFY(face->editableTextInterface());
        QVERIFY(face->textInterface());
        QVERIFY(face->valueInterface());
        // The range runs from 0 to the current character count, so the new text replaces all the
        // counter held before rather than joining it.
        face->editableTextInterface()->replaceText(0, face->textInterface()->characterCount(), set);
        KELMORA_COMPARE_TEXT(rows->text(), shown);
        KELMORA_COMPARE_TEXT(face->text(QAccessible::Value), shown);
        // The count is read twice, through the value interface and through the form, so that a
        // tool and the form cannot disagree unnoticed.
        QCOMPARE(face->valueInterface()->currentValue().toInt(), value);
        QCOMPARE(window.form.RowCount(), value);
    }

    // A value a tool sets is the counter's text.
    void counterTakesAValueSetByATool()
    {
        ShownForm window;
        TSpinEdit* cols = Counter(window.form, "SpinEdit2");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(cols);
        QVERIFY(face);
        QVERIFY(face->valueInterface());
        face->valueInterface()->setCurrentValue(7);
        // Three readings must agree on 7: the text on show, the form's count and the value handed
        // back to the tool.
        KELMORA_COMPARE_TEXT(cols->text(), QString("7"));
        QCOMPARE(window.form.ColCount(), 7);
        QCOMPARE(face->valueInterface()->currentValue().toInt(), 7);
    }

    // The grid has unequal sides so that a swap of row and column shows up in the names.
    void everyCellOfThreeByFourNamesItsRoleAndPlace()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, 3, 4);
        QStringList expected;
        // The order matters, because the lists are compared place by place: costs go column by
        // column, then supplies, then demands. For 3 by 4 that is 12 + 3 + 4 = 19 names, so a
        // missing or extra cell fails too.
        for (int j = 1; j <= 4; ++j)
            for (int i = 1; i <= 3; ++i)
                expected << QString("Стоимость, строка %1, столбец %2").arg(i).arg(j);
        for (int i = 1; i <= 3; ++i)
            expected << QString("Запас, строка %1").arg(i);
        for (int j = 1; j <= 4; ++j)
            expected << QString("Потребность, столбец %1").arg(j);

        QStringList spoken;
        for (TMaskEdit* cell : Cells(form))
            spoken << SpokenName(cell);
        KELMORA_COMPARE_TEXT(spoken, expected);
        // In a cell's name the row digit comes before the column digit; a lookup by name checks
        // this apart from the order of the list.
        KELMORA_COMPARE_TEXT(
            SpokenName(Cell(form, "Matrix32")), QString("Стоимость, строка 3, столбец 2"));
    }

    // A screen reader reads a cell's places as the press will: with its
    // blanks, so a cell the press refuses ("1 2") reads apart from one it
    // takes (" 12"); and a place's rectangle is where it shows.
    void cellTextKeepsItsBlanks_data()
    {
        // `before` is typed first; a non-empty `after` is typed once the caret has moved one place
        // right. So "1" and "2" give "1 2", and an empty `before` with "12" gives " 12".
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("shown");
        QTest::newRow("blank between") << "1"
                                       << "2"
                                       << "1 2";
        QTest::newRow("blank first") << ""
                                     << "12"
                                     << " 12";
        QTest::newRow("digits") << "123"
                                << ""
                                << "123";
    }

    void cellTextKeepsItsBlanks()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, shown);
        ShownForm window;
        CreateGrid(window.form, 2, 2);
        TMaskEdit* cell = Cell(window.form, "Matrix12");
        TypeCell(cell, before);
        // The Right key passes over one place without filling it, and that place is the blank
        // under test.
        if (!after.isEmpty()) {
            QTest::keyClick(cell, Qt::Key_Right);
            QTest::keyClicks(cell, after);
        }
        // The cell shows three places, so the expected text is padded on the right to that length;
        // a row with fewer characters would need this.
        KELMORA_COMPARE_TEXT(cell->displayText(), shown.leftJustified(3, u' '));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(cell);
        QVERIFY(face);
        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(text);
        KELMORA_COMPARE_TEXT(face->text(QAccessible::Value), cell->displayText());
        QCOMPARE(text->characterCount(), 3);
        KELMORA_COMPARE_TEXT(text->text(0, 3), cell->displayText());
        KELMORA_COMPARE_TEXT(
            face->text(QAccessible::Name), QString("Стоимость, строка 1, столбец 2"));
        for (int place = 0; place < 3; ++place) {
            // Character rectangles are in screen coordinates, so the cell's own rectangle is moved
            // there before the check. The centre of each rectangle must then map back to the same
            // place.
            const QRect rect = text->characterRect(place);
            QVERIFY(cell->rect().translated(cell->mapToGlobal(QPoint(0, 0))).contains(rect));
            QCOMPARE(text->offsetAtPoint(rect.center()), place);
        }
        // Strictly less: the first two places may touch but must not share a pixel column.
        QVERIFY(text->characterRect(0).right() < text->characterRect(1).left());
    }

    void reportTextIsTheReport()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        ErrorRecorder& errors = shown.errors;
        CreateGrid(form, 2, 2);
        TypeExample(form);
        Click(Button(form, "Button2"));
        // Checked before the report, so that a refused press fails with its error messages rather
        // than with a puzzling difference in text.
        KELMORA_COMPARE_TEXT(errors.messages, QStringList());

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Memo(form));
        QVERIFY(face);
        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(text);
        // The tool's text is matched to the memo's lines first, and those lines to the expected
        // report after, so a failure tells which of the two is off.
        KELMORA_COMPARE_TEXT(text->text(0, text->characterCount()).split(u'\n'), MemoLines(form));
        KELMORA_COMPARE_TEXT(MemoLines(form), ExampleReportLines());
    }
};

// The test class is declared in a source file, so the moc output has to be included here after it.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
