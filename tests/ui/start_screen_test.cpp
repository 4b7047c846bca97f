// The window as it starts, and its two counters.

#include <QLabel>
#include <QTest>

#include "form/form_caption.h"
#include "tests/ui/form_driver.h"

using namespace driver;

class StartScreenTest : public QObject {
    Q_OBJECT

private slots:
    void showsSetupScreen()
    {
        ShownForm shown;
        TForm1& form = shown.form;

        QCOMPARE(form.windowTitle(),
            QString::fromUtf8(kelmora::FormCaption.data(), qsizetype(kelmora::FormCaption.size())));
        QCOMPARE(form.frameGeometry(), QRect(192, 107, 522, 332));
        QCOMPARE(form.font().family(), QString("MS Sans Serif"));
        QCOMPARE(form.font().pixelSize(), 11);
        QCOMPARE(form.RowCount(), 2);
        QCOMPARE(form.ColCount(), 2);
        QCOMPARE(Counter(form, "SpinEdit1")->text(), QString("2"));
        QCOMPARE(Counter(form, "SpinEdit2")->text(), QString("2"));
        QVERIFY(Find<QLabel>(form, "Label1")->isVisible());
        QVERIFY(Find<QLabel>(form, "Label2")->isVisible());
        QVERIFY(Button(form, "Button1")->isVisible());
        QVERIFY(!Button(form, "Button2")->isVisible());
        QVERIFY(!Memo(form)->isVisible());
        QVERIFY(Cells(form).isEmpty());
    }

    void controlsInFormOrder()
    {
        TForm1 form;
        QStringList names;
        for (const QObject* child : ClientArea(form)->children())
            names << child->objectName();
        QCOMPARE(names,
            (QStringList{
                "SpinEdit1", "SpinEdit2", "Label1", "Label2", "Button1", "Button2", "Memo1"}));
    }

    void controlsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("SpinEdit1") << "SpinEdit1" << QRect(8, 24, 49, 22);
        QTest::newRow("SpinEdit2") << "SpinEdit2" << QRect(72, 24, 49, 22);
        QTest::newRow("Button1") << "Button1" << QRect(48, 56, 75, 25);
        QTest::newRow("Button2") << "Button2" << QRect(144, 16, 50, 25);
        QTest::newRow("Memo1") << "Memo1" << QRect(144, 56, 185, 177);
    }

    void controlsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        TForm1 form;
        QCOMPARE(Find<QWidget>(form, name)->geometry(), geometry);
    }

    // Labels keep their place and height and grow to show the whole caption.
    void labelsShowWholeCaption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label1") << "Label1" << QPoint(8, 8) << QString("Строки");
        QTest::newRow("Label2") << "Label2" << QPoint(72, 8) << QString("Столбцы");
    }

    void labelsShowWholeCaption()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, position);
        QFETCH(QString, caption);
        TForm1 form;
        const QLabel* label = Find<QLabel>(form, name);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->pos(), position);
        QCOMPARE(label->height(), 13);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(caption));
    }

    void buttonsHaveCaptionsWithoutAccelerators()
    {
        TForm1 form;
        QCOMPARE(Button(form, "Button1")->text(), QString("Создать"));
        QCOMPARE(Button(form, "Button2")->text(), QString("Ввод"));
        QVERIFY(Memo(form)->isReadOnly());
        QVERIFY(Memo(form)->toPlainText().isEmpty());
    }

    // What a counter reads once focus has left it, for what the user typed.
    void typedCountIsClampedOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("in range") << "7" << 7 << "7";
        QTest::newRow("above the range") << "25" << 10 << "10";
        QTest::newRow("below the range") << "1" << 2 << "2";
        QTest::newRow("zero") << "0" << 2 << "2";
        QTest::newRow("emptied") << "" << 2 << "2";
        QTest::newRow("letters refused") << "x" << 2 << "2";
        QTest::newRow("a hundred") << "100" << 10 << "10";
    }

    void typedCountIsClampedOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(QString, shown);
        ShownForm window;
        TForm1& form = window.form;
        TSpinEdit* rows = Counter(form, "SpinEdit1");
        TypeCount(rows, typed);
        QCOMPARE(rows->Value(), value);  // read before focus leaves, too
        Counter(form, "SpinEdit2")->setFocus(Qt::TabFocusReason);
        QCOMPARE(rows->Value(), value);
        QCOMPARE(rows->text(), shown);
        QCOMPARE(form.RowCount(), value);
    }

    void emptyCounterReadsMinimum()
    {
        TForm1 form;
        TSpinEdit* cols = Counter(form, "SpinEdit2");
        cols->setFocus(Qt::MouseFocusReason);
        cols->selectAll();
        QTest::keyClick(cols, Qt::Key_Backspace);
        QCOMPARE(cols->text(), QString());
        QCOMPARE(cols->Value(), 2);
        QCOMPARE(form.ColCount(), 2);
    }

    void arrowsStepByOne()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        TSpinEdit* rows = Counter(form, "SpinEdit1");
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Up);
        QCOMPARE(rows->Value(), 3);
        QTest::keyClick(rows, Qt::Key_Up);
        QTest::keyClick(rows, Qt::Key_Down);
        QCOMPARE(rows->Value(), 3);
        for (int k = 0; k < 12; ++k)
            QTest::keyClick(rows, Qt::Key_Up);
        QCOMPARE(rows->Value(), 10);
        for (int k = 0; k < 12; ++k)
            QTest::keyClick(rows, Qt::Key_Down);
        QCOMPARE(rows->Value(), 2);
        rows->stepBy(1);  // what the up button does
        QCOMPARE(rows->Value(), 3);
    }

    // "Создать" takes the focus from a counter before its handler reads it.
    void createReadsTypedCounts()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        TypeCount(Counter(form, "SpinEdit1"), "25");
        TypeCount(Counter(form, "SpinEdit2"), "1");
        Click(Button(form, "Button1"));
        QCOMPARE(Cells(form).size(), 10 * 2 + 10 + 2);
    }
};

QTEST_MAIN(StartScreenTest)
#include "start_screen_test.moc"
