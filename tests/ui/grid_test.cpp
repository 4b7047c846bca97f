// The input grid "Создать" builds: cells, their order, places and input rules.

#include <QApplication>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include "form_driver.h"
#include "ink.h"

using namespace driver;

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
    void twoByTwo()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, 2, 2);

        QCOMPARE(CellNames(form),
            (QStringList{"Matrix11", "Matrix21", "Matrix12", "Matrix22", "Matrix01", "Matrix02",
                "Matrix10", "Matrix20"}));
        const QList<QPoint> places
            = {{25, 21}, {25, 42}, {50, 21}, {50, 42}, {85, 21}, {85, 42}, {25, 73}, {50, 73}};
        const QList<TMaskEdit*> cells = Cells(form);
        for (qsizetype k = 0; k < cells.size(); ++k) {
            QCOMPARE(cells[k]->geometry(), QRect(places[k], QSize(25, 21)));
            QVERIFY(cells[k]->isVisible());
            QVERIFY(cells[k]->text().isEmpty());
        }
        QCOMPARE(Button(form, "Button2")->geometry(), QRect(25, 104, 50, 25));
        QCOMPARE(Memo(form)->geometry(), QRect(125, 21, 185, 177));
        QVERIFY(Button(form, "Button2")->isVisible());
        QVERIFY(Memo(form)->isVisible());
        for (const char* setup : {"Label1", "Label2", "SpinEdit1", "SpinEdit2", "Button1"})
            QVERIFY2(!Find<QWidget>(form, setup)->isVisible(), setup);
    }

    void edgesOfTheGrid_data()
    {
        QTest::addColumn<int>("R");
        QTest::addColumn<int>("C");
        QTest::addColumn<int>("supplyX");
        QTest::addColumn<int>("demandY");
        QTest::addColumn<QPoint>("button");
        QTest::addColumn<QPoint>("memo");
        QTest::newRow("2x2") << 2 << 2 << 85 << 73 << QPoint(25, 104) << QPoint(125, 21);
        QTest::newRow("3x7") << 3 << 7 << 210 << 94 << QPoint(150, 125) << QPoint(250, 21);
        QTest::newRow("10x10") << 10 << 10 << 285 << 241 << QPoint(225, 272) << QPoint(325, 21);
        QTest::newRow("10x2") << 10 << 2 << 85 << 241 << QPoint(25, 272) << QPoint(125, 21);
    }

    void edgesOfTheGrid()
    {
        QFETCH(int, R);
        QFETCH(int, C);
        QFETCH(int, supplyX);
        QFETCH(int, demandY);
        QFETCH(QPoint, button);
        QFETCH(QPoint, memo);
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, R, C);

        const QStringList names = CellNames(form);
        QCOMPARE(names.size(), R * C + R + C);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        for (int i = 1; i <= R; ++i) {
            QCOMPARE(Cell(form, QString("Matrix0%1").arg(i))->pos(), QPoint(supplyX, 21 * i));
            for (int j = 1; j <= C; ++j)
                QCOMPARE(
                    Cell(form, QString("Matrix%1%2").arg(i).arg(j))->pos(), QPoint(25 * j, 21 * i));
        }
        for (int j = 1; j <= C; ++j)
            QCOMPARE(Cell(form, QString("Matrix%1").arg(j) + "0")->pos(), QPoint(25 * j, demandY));
        QCOMPARE(Button(form, "Button2")->pos(), button);
        QCOMPARE(Memo(form)->geometry(), QRect(memo, QSize(185, 177)));
        QVERIFY(Memo(form)->isVisible());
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
        QCOMPARE(cell->Text(), kept);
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
        QCOMPARE(cell->Text(), QString("42"));

        // A click after the digits continues them.
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(23, 10));
        QTest::keyClicks(cell, "7");
        QCOMPARE(cell->Text(), QString("427"));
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
        QCOMPARE(Cell(form, "Matrix21")->Text(), QString("5"));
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
