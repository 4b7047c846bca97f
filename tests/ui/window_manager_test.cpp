// The main window under a real window manager: Xvfb with openbox, started by
// the test. The frame's geometry is read from the X server (xwininfo on the
// frame window openbox puts around the form) and from Qt. The primary
// selection too is the X server's, which the offscreen platform lacks.

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "tests/ui/compare_text.h"
#include "tests/ui/desktop_test_main.h"
#include "tests/ui/form_driver.h"
#include "ui/t_form1.h"

using kelmora::qt::TForm1;
using namespace kelmora::qt;
using namespace kelmora::testing;

namespace {

const QRect OuterBounds(192, 107, 522, 332);
constexpr int FrameTimeoutMs = 10000;

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
public:
    explicit WindowManagerTest(const desktop::PrivateDesktop& desktop)
        : desktop_(desktop)
    {
    }

private slots:
    // openbox reports its frame only after the window is mapped; the outer
    // bounds take it in however late it comes.
    void outerBoundsIncludeTheFrame()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const unsigned long window = form.winId();
        QTRY_COMPARE_WITH_TIMEOUT(
            desktop::FrameOnScreen(desktop_, window), OuterBounds, FrameTimeoutMs);
        QTRY_COMPARE(form.frameGeometry(), OuterBounds);
        QVERIFY(form.size().width() < OuterBounds.width());
        QVERIFY(form.size().height() < OuterBounds.height());
    }

    // Once fitted, a size or place the user gives the window stays. A place
    // is the client area's, as xdotool moves it; the frame goes with it.
    void userGeometryStays_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QPoint>("clientPlace");
        QTest::newRow("larger") << QStringList{"windowsize", "600", "400"} << QSize(600, 400)
                                << QPoint();
        QTest::newRow("smaller") << QStringList{"windowsize", "300", "200"} << QSize(300, 200)
                                 << QPoint();
        QTest::newRow("moved") << QStringList{"windowmove", "232", "137"} << QSize()
                               << QPoint(232, 137);
    }

    void userGeometryStays()
    {
        QFETCH(QStringList, command);
        QFETCH(QSize, clientSize);
        QFETCH(QPoint, clientPlace);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const unsigned long window = form.winId();
        QTRY_COMPARE_WITH_TIMEOUT(
            desktop::FrameOnScreen(desktop_, window), OuterBounds, FrameTimeoutMs);
        const QSize frame = OuterBounds.size() - form.size();
        const QPoint frameCorner = form.geometry().topLeft() - form.frameGeometry().topLeft();
        if (!clientSize.isValid())
            clientSize = form.size();
        const QPoint framePlace
            = clientPlace.isNull() ? OuterBounds.topLeft() : clientPlace - frameCorner;

        command.insert(1, QString::number(window));
        QVERIFY(desktop_.Run(QStringLiteral("xdotool"), command));
        const QRect expected(framePlace, clientSize + frame);
        QTRY_COMPARE_WITH_TIMEOUT(
            desktop::FrameOnScreen(desktop_, window), expected, FrameTimeoutMs);
        QTRY_COMPARE(form.frameGeometry(), expected);
        QCOMPARE(form.size(), clientSize);
    }

    // On X11 a mouse selection in the report is the primary selection,
    // which a middle click pastes elsewhere, here into a cell; the clipboard
    // stays as the user left it.
    void reportSelectionIsThePrimarySelection()
    {
        kelmora::testing::ShownForm shown;
        TForm1& form = shown.form;
        kelmora::testing::CreateGrid(form, 2, 2);
        kelmora::testing::TypeExample(form);
        kelmora::testing::Click(kelmora::testing::Button(form, "Button2"));
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(clipboard->supportsSelection());
        clipboard->setText(QStringLiteral("before"));
        clipboard->setText(QStringLiteral("none"), QClipboard::Selection);

        auto* memo = kelmora::testing::Memo(form);
        QWidget* view = memo->viewport();
        const int number = static_cast<int>(memo->toPlainText().lastIndexOf(u"115"));
        const QRect first = memo->CharacterRect(number);
        const QPoint from(first.left() + 1, first.center().y());
        const QPoint to(memo->CharacterRect(number + 2).right() + 5, first.center().y());
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QMouseEvent drag(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(view, &drag);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        KELMORA_COMPARE_TEXT(memo->SelectedText(), QStringLiteral("115"));
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("115"));
        KELMORA_COMPARE_TEXT(clipboard->text(), QStringLiteral("before"));

        kelmora::testing::TypeCell(form, "Matrix11", "");
        QTest::mouseClick(kelmora::testing::Cell(form, "Matrix11"), Qt::MiddleButton);
        KELMORA_COMPARE_TEXT(
            kelmora::testing::Cell(form, "Matrix11")->text(), QStringLiteral("115"));
        KELMORA_COMPARE_TEXT(clipboard->text(), QStringLiteral("before"));
    }

private:
    const desktop::PrivateDesktop& desktop_;
};

int main(int argc, char* argv[]) { return RunOnPrivateDesktop<WindowManagerTest>(argc, argv); }

#include "window_manager_test.moc"
