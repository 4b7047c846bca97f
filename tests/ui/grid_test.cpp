// The input grid "Создать" builds, as only the Qt window has it: the
// pictures' density and the setup controls out of the accessibility
// actions' reach; the rest of the grid and its cells are shared scenarios
// (tests/support/scenarios). Runs twice: as grid_test, and as scaling_test
// at twice the pixel density.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "form/grid_screen.h"
#include "tests/support/grid_cases.h"
#include "tests/ui/compare_text.h"
#include "tests/ui/form_driver.h"

using namespace kelmora::qt;
using namespace kelmora::testing;

class GridTest : public QObject {
    Q_OBJECT

private slots:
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

    // The setup controls are hidden for good and out of every reach (also
    // Grid.SetupControlsAreOutOfReachOnceHidden): no action for an assistive
    // tool, no press by one, by the button's own click or by the window's
    // own handler builds anything over the grid.
    void setupControlsAreOutOfReachOnceHidden()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, 3, 4);
        const QList<TMaskEdit*> cells = Cells(form);
        const auto children = ClientArea(form)->children().size();
        for (const kelmora::Part part : kelmora::SetupControls) {
            const QString name = Utf8(kelmora::FormControl(part).name);
            QAccessibleInterface* face
                = QAccessible::queryAccessibleInterface(Find<QWidget>(form, name));
            QVERIFY(face);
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
};

QTEST_MAIN(GridTest)
#include "grid_test.moc"
