// Closing the main window ends the program, whatever else is open: the real
// executable on a private Xvfb with openbox, its window destroyed by another
// X client while the error box shows.

#include <QProcess>
#include <QTest>

#include "form/form_caption.h"
#include "tests/ui/desktop_test_main.h"

using namespace kelmora::testing;

namespace {

const QString Title
    = QString::fromUtf8(kelmora::FormCaption.data(), qsizetype(kelmora::FormCaption.size()));
constexpr int TimeoutMs = 30000;

}  // namespace

class WindowCloseTest : public QObject {
    Q_OBJECT
public:
    explicit WindowCloseTest(const desktop::PrivateDesktop& desktop)
        : desktop_(desktop)
    {
    }

private slots:
    void closedUnderTheErrorBoxEndsTheProgram()
    {
        QProcess app;
        app.setProcessEnvironment(desktop_.Environment());
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(KELMORA_EXE), QStringList{});
        QVERIFY2(app.waitForStarted(TimeoutMs), qPrintable(app.errorString()));

        // xdotool's --sync waits until the window is there.
        const auto xdotool = [&](const QStringList& arguments) {
            return desktop_.Run(QStringLiteral("xdotool"), arguments, TimeoutMs);
        };
        const std::optional<QString> found = xdotool(
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--name"), Title});
        QVERIFY(found);
        const QString window = found->split(u'\n', Qt::SkipEmptyParts).value(0);
        QVERIFY(!window.isEmpty());
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}));
        // From the first counter: Tab to "Создать", Space; back from the
        // first cell past the report to "Ввод", Enter: every cell is empty,
        // so the error box shows, titled with the program's name.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20"),
            QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space"),
            QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"), QStringLiteral("Return")}));
        QVERIFY(xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
            QStringLiteral("--name"), QStringLiteral("^kelmora$")}));
        QVERIFY(app.state() == QProcess::Running);

        QVERIFY(xdotool({QStringLiteral("windowclose"), window}));
        const bool ended = app.waitForFinished(TimeoutMs);
        const QString said = QString::fromLocal8Bit(app.readAll());
        if (!ended) {
            app.kill();
            app.waitForFinished(TimeoutMs);
        }
        QVERIFY2(ended, qPrintable("still running: " + said));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QVERIFY2(app.exitCode() == 0, qPrintable(said));
    }

private:
    const desktop::PrivateDesktop& desktop_;
};

int main(int argc, char* argv[]) { return RunOnPrivateDesktop<WindowCloseTest>(argc, argv); }

#include "window_close_test.moc"
