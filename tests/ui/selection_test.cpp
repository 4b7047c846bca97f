// The X selection pasted into a cell with the middle button goes through
// the cell rule, on a real X server (the headless platform has no selection).

#include <QClipboard>
#include <QTest>

#include "tests/ui/compare_text.h"
#include "tests/ui/desktop_test_main.h"
#include "tests/ui/form_driver.h"

using namespace kelmora::qt;
using namespace kelmora::testing;

// Puts text into the X selection, middle-clicks one cell and compares what the cell then holds
// with what the data row expects. Each row gets its own window with a 2 by 2 grid. The main
// function hands the class to RunOnPrivateDesktop; the constructor takes the desktop it is given
// and ignores it, since the test only needs the application to run there.
class SelectionTest : public QObject {
    Q_OBJECT
public:
    explicit SelectionTest(const desktop::PrivateDesktop&) { }

private slots:
    void middleButtonPastesByTheCellRule_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << "42"
                                << "42";
        // The literal is split so that \0 and the digit after it are not read as one octal escape.
        // The length 5 is given because a length taken from the C string would end at the first
        // NUL.
        QTest::newRow("NULs take no place") << QString::fromUtf8("1\0"
                                                                 "2\0"
                                                                 "3",
            5) << "123";
        QTest::newRow("lines") << "4\r\n5\r\n6"
                               << "456";
    }

    void middleButtonPastesByTheCellRule()
    {
        QFETCH(QString, selected);
        QFETCH(QString, shown);
        QVERIFY(QGuiApplication::clipboard()->supportsSelection());
        ShownForm window;
        CreateGrid(window.form, 2, 2);
        TMaskEdit* cell = Cell(window.form, "Matrix12");
        QGuiApplication::clipboard()->setText(selected, QClipboard::Selection);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), selected);
        QTest::mouseClick(cell, Qt::MiddleButton, {}, QPoint(20, cell->height() / 2));
        KELMORA_COMPARE_TEXT(CellText(cell), shown);
    }
};

int main(int argc, char* argv[]) { return RunOnPrivateDesktop<SelectionTest>(argc, argv); }

#include "selection_test.moc"
