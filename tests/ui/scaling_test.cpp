// At twice the pixel density the layout keeps its proportions. Runs with
// QT_SCALE_FACTOR=2.

#include "form_driver.h"
#include "ink.h"

using namespace driver;

// Checks sizes in two units: Qt's own coordinates, which must stay as they are at normal density,
// and the grabbed images, whose device pixels must be twice as many. The first check on the ratio
// makes a run without the scale setting fail at once.
class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void everyPlaceAndSizeDoubles()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        QCOMPARE(form.devicePixelRatio(), 2.0);
        CreateGrid(form, 3, 3);

        // Device pixels of the client area, as the screen shows it.
        const QImage client = ClientArea(form)->grab().toImage();
        QCOMPARE(client.size(), ClientArea(form)->size() * 2);
        for (TMaskEdit* cell : Cells(form)) {
            QCOMPARE(cell->size(), QSize(25, 21));
            QCOMPARE(cell->grab().toImage().size(), QSize(50, 42));
        }
        // Three cells of 25 by 21 lie before it each way, since row 0 and column 0 hold the
        // supplies and demands.
        QCOMPARE(Cell(form, "Matrix33")->pos(), QPoint(75, 63));
        QCOMPARE(Button(form, "Button2")->pos(), QPoint(50, 125));
        QCOMPARE(Memo(form)->grab().toImage().size(), QSize(370, 354));
    }

    void threeDigitsStillFit()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, 2, 2);
        TMaskEdit* cell = Cell(form, "Matrix11");
        TypeCell(cell, "888");
        // Focus moves away so that the caret is not drawn among the digits being examined.
        Cell(form, "Matrix12")->setFocus();

        const QString cut = ink::CutText(*cell, "888");
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
};

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
