// The input grid "Создать" builds: cells, their order, places and input
// rules. Runs twice: as grid_test, and as scaling_test at twice the pixel
// density.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "form/grid_screen.h"
#include "tests/support/grid_cases.h"
#include "tests/ui/compare_text.h"
#include "tests/ui/form_driver.h"
#include "tests/ui/ink.h"

using namespace kelmora::qt;
using namespace kelmora::testing;

namespace {

QStringList CellNames(const TForm1& form)
{
    QStringList names;
    for (const TMaskEdit* cell : Cells(form))
        names << cell->objectName();
    return names;
}

}  // namespace

class GridTest : public QObject {
    Q_OBJECT

private slots:
    // Every cell, the input button and the report area stand where the
    // window model places them; the setup controls are gone.
    void gridStandsWhereTheModelSays_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t k = 0; k < kelmora::testing::GridSizeCases.size(); ++k)
            QTest::newRow(kelmora::testing::GridSizeCases[k].name.data()) << static_cast<int>(k);
    }

    void gridStandsWhereTheModelSays()
    {
        QFETCH(int, row);
        const kelmora::testing::GridSizeCase& c
            = kelmora::testing::GridSizeCases[static_cast<std::size_t>(row)];
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, c.R, c.C);

        const kelmora::GridScreen screen = kelmora::DescribeGridScreen(c.R, c.C);
        QStringList expectedNames;
        for (const kelmora::GridCell& cell : screen.cells)
            expectedNames << Utf8(cell.name);
        QCOMPARE(CellNames(form), expectedNames);
        const QList<TMaskEdit*> cells = Cells(form);
        for (qsizetype k = 0; k < cells.size(); ++k) {
            const kelmora::GridCell& cell = screen.cells[static_cast<std::size_t>(k)];
            QCOMPARE(cells[k]->geometry(), QRect(cell.place.x, cell.place.y, 25, 21));
            KELMORA_COMPARE_TEXT(cells[k]->accessibleName(), Utf8(cell.spokenName));
            QVERIFY(cells[k]->isVisible());
            QVERIFY(cells[k]->text().isEmpty());
            // The table's own figures, apart from the model.
            if (cell.id.kind == kelmora::CellKind::Supply)
                QCOMPARE(cells[k]->x(), c.supplyX);
            if (cell.id.kind == kelmora::CellKind::Demand)
                QCOMPARE(cells[k]->y(), c.demandY);
        }
        QPushButton* input = Button(form, "Button2");
        QCOMPARE(input->geometry(), QRect(c.button.x, c.button.y, 50, 25));
        QCOMPARE(Memo(form)->geometry(), QRect(c.memo.x, c.memo.y, 185, 177));
        QVERIFY(input->isVisible());
        QVERIFY(Memo(form)->isVisible());
        for (const kelmora::Part setup : screen.hidden) {
            const std::string_view name = kelmora::FormControl(setup).name;
            QVERIFY2(!Find<QWidget>(form, Utf8(name))->isVisible(), name.data());
        }
        QCOMPARE(
            QApplication::focusWidget()->objectName(), Utf8(screen.cells[screen.firstFocus].name));
    }

    // At the pixel density QT_SCALE_FACTOR sets (1 unless set), sizes stay
    // in logical pixels and pictures have the density's device pixels.
    void picturesHaveTheScreensDensity()
    {
        const qreal ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
            : 1.0;
        ShownForm shown;
        TForm1& form = shown.form;
        QCOMPARE(form.devicePixelRatio(), ratio);
        CreateGrid(form, 3, 3);

        QCOMPARE(ClientArea(form)->grab().toImage().size(), ClientArea(form)->size() * ratio);
        for (TMaskEdit* cell : Cells(form)) {
            QCOMPARE(cell->size(), QSize(25, 21));
            QCOMPARE(cell->grab().toImage().size(), QSize(25, 21) * ratio);
        }
        QCOMPARE(Memo(form)->grab().toImage().size(), QSize(185, 177) * ratio);
    }

    // After "Ввод" and the report, Tab runs down each cost column in turn,
    // then down the supplies, then along the demands, and back to "Ввод".
    void tabOrder()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, 3, 2);

        QStringList expected = {"Button2", "Memo1"};
        expected << QStringList{"Matrix11", "Matrix21", "Matrix31", "Matrix12", "Matrix22",
            "Matrix32", "Matrix01", "Matrix02", "Matrix03", "Matrix10", "Matrix20", "Button2"};
        Button(form, "Button2")->setFocus(Qt::TabFocusReason);
        QStringList visited = {QApplication::focusWidget()->objectName()};
        for (qsizetype k = 1; k < expected.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    // What a cell keeps of what is typed into it after a click.
    void cellTakesThreeDigitsOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits") << "12"
                                << "12";
        QTest::newRow("three digits") << "999"
                                      << "999";
        QTest::newRow("fourth digit dropped") << "1234"
                                              << "123";
        QTest::newRow("letters dropped") << "1a2"
                                         << "12";
        QTest::newRow("sign dropped") << "-5"
                                      << "5";
        QTest::newRow("only letters") << "abc"
                                      << "";
    }

    void cellTakesThreeDigitsOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, 2, 2);
        TMaskEdit* cell = Cell(form, "Matrix11");
        TypeCell(cell, typed);
        KELMORA_COMPARE_TEXT(CellText(cell), kept);
    }

    // Wherever the click lands in an empty cell, the digits typed after it show.
    void typingAfterClickAnywhere_data()
    {
        QTest::addColumn<int>("x");
        QTest::newRow("left edge") << 2;
        QTest::newRow("middle") << 12;
        QTest::newRow("right of middle") << 18;
        QTest::newRow("right edge") << 23;
    }

    void typingAfterClickAnywhere()
    {
        QFETCH(int, x);
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, 2, 2);
        TMaskEdit* cell = Cell(form, "Matrix22");
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(x, 10));
        QTest::keyClicks(cell, "42");
        KELMORA_COMPARE_TEXT(CellText(cell), QString("42"));

        // A click after the digits continues them.
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(23, 10));
        QTest::keyClicks(cell, "7");
        KELMORA_COMPARE_TEXT(CellText(cell), QString("427"));
    }

    // Reached by Tab, typing replaces the cell's content.
    void tabSelectsContent()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, 2, 2);
        TypeCell(form, "Matrix21", "123");
        Cell(form, "Matrix11")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Matrix21"));
        QTest::keyClicks(QApplication::focusWidget(), "5");
        KELMORA_COMPARE_TEXT(CellText(Cell(form, "Matrix21")), QString("5"));
    }

    // Three digits fit in a 25-pixel cell: none is cut at either side.
    void threeDigitsFit()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, 2, 2);
        TMaskEdit* cell = Cell(form, "Matrix11");
        TypeCell(cell, "888");
        Cell(form, "Matrix12")->setFocus();  // no caret in the picture
        QCOMPARE(cell->size(), QSize(25, 21));

        const QString cut = ink::CutText(*cell, "888");
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // A window smaller than the grid scrolls its client area.
    // The setup controls are hidden for good and out of every reach: no
    // action for an assistive tool, no click; and "Создать" pressed again
    // by the window's own handler builds nothing over the grid.
    void setupControlsAreOutOfReachOnceHidden()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, 3, 4);
        const QList<TMaskEdit*> cells = Cells(form);
        const auto children = ClientArea(form)->children().size();
        for (const kelmora::Part part : kelmora::SetupControls) {
            const QString name = Utf8(kelmora::FormControl(part).name);
            QWidget* control = Find<QWidget>(form, name);
            QVERIFY2(!control->isEnabled(), qPrintable(name));
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            QVERIFY(face);
            QVERIFY2(face->state().disabled, qPrintable(name));
            if (QAccessibleActionInterface* actions = face->actionInterface())
                QVERIFY2(actions->actionNames().isEmpty(), qPrintable(name));
        }
        QPushButton* create = Button(form, "Button1");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(create);
        QVERIFY(face);
        QVERIFY(face->actionInterface());
        const QSignalSpy pressed(create, &QPushButton::pressed);
        for (int k = 0; k < 150; ++k) {
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            create->click();
            form.Button1Click();
        }
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(Cells(form), cells);
        QCOMPARE(ClientArea(form)->children().size(), children);
    }

    void smallWindowScrolls()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, 10, 10);
        auto* scroll = Find<QAbstractScrollArea>(form, "ScrollBox");
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        form.resize(200, 150);
        QTRY_VERIFY(scroll->horizontalScrollBar()->maximum() > 0);
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QVERIFY(ClientArea(form)->width() >= 325 + 185);
        QVERIFY(ClientArea(form)->height() >= 272 + 25);
    }
};

QTEST_MAIN(GridTest)
#include "grid_test.moc"
