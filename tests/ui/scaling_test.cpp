// At twice the pixel density the layout keeps its proportions. Runs with
// QT_SCALE_FACTOR=2.

#include "form_driver.h"
#include "ink.h"

using namespace driver;

class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void everyPlaceAndSizeDoubles()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.devicePixelRatio(), 2.0);
        CreateGrid(form, 3, 3);

        // Device pixels of the client area, as the screen shows it.
        const QImage client = ClientArea(form)->grab().toImage();
        QCOMPARE(client.size(), ClientArea(form)->size() * 2);
        for (TMaskEdit* cell : Cells(form)) {
            QCOMPARE(cell->size(), QSize(25, 21));
            QCOMPARE(cell->grab().toImage().size(), QSize(50, 42));
        }
        QCOMPARE(Cell(form, "Matrix33")->pos(), QPoint(75, 63));
        QCOMPARE(Button(form, "Button2")->pos(), QPoint(50, 125));
        QCOMPARE(Memo(form)->grab().toImage().size(), QSize(370, 354));
    }

    void threeDigitsStillFit()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        CreateGrid(form, 2, 2);
        TMaskEdit* cell = Cell(form, "Matrix11");
        TypeCell(cell, "888");
        Cell(form, "Matrix12")->setFocus();

        const ink::Span whole = ink::WholeText("888", cell->font(), 2);
        const ink::Span shown = ink::DarkColumns(cell->grab().toImage(), 2);
        QVERIFY(whole.columns > 0);
        QVERIFY2(qAbs(shown.Width() - whole.Width()) <= 2,
                 qPrintable(QString("ink %1..%2, whole text %3 wide").arg(shown.left).arg(shown.right).arg(whole.Width())));
        QVERIFY(shown.left >= 4);
        QVERIFY(shown.right <= 45);
    }
};

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
