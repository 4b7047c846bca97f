#pragma once
// main() of a window test that needs a real X server and window manager: a
// private Xvfb with openbox for the test's own windows and the programs it
// starts, the xcb platform on it, then the test object made on the desktop.

#include <QApplication>
#include <QTest>

#include "tests/support/private_desktop.h"

template <typename Test>
int RunOnPrivateDesktop(int argc, char* argv[])
{
    const kelmora::testing::desktop::PrivateDesktop desktop;
    if (!desktop.Ready()) {
        qWarning("%s", qPrintable(desktop.Error()));
        return desktop.ToolMissing() ? kelmora::testing::desktop::SkipStatus : 1;
    }
    qputenv("DISPLAY", desktop.Display().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    Test test(desktop);
    return QTest::qExec(&test, argc, argv);
}
