// The program in a Wayland session with no X display: a private compositor
// (weston, headless) in a runtime folder of the test's own, the program's
// own application object choosing the platform, and the window shown and
// used on Wayland itself.

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "tests/ui/compare_text.h"
#include "tests/ui/form_driver.h"
#include "ui/application.h"

using namespace kelmora::testing;

namespace {

constexpr int SkipStatus = 77;
const QString Socket = QStringLiteral("kelmora-test");

// weston on the headless back end, ended with the test.
class PrivateCompositor {
public:
    PrivateCompositor()
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty() || !runtime_.isValid()) {
            error_ = QStringLiteral("weston is not installed");
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(weston,
            {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + Socket,
                QStringLiteral("--idle-time=0"), QStringLiteral("--no-config")});
        if (!server_.waitForStarted(10000)) {
            error_ = QStringLiteral("weston did not start: ") + server_.errorString();
            return;
        }
        // The socket is there once the compositor takes clients.
        const QString socket = runtime_.filePath(Socket);
        for (QDeadlineTimer deadline(20000); !QFileInfo::exists(socket);) {
            if (deadline.hasExpired() || server_.state() != QProcess::Running) {
                error_ = QStringLiteral("weston made no socket");
                return;
            }
            QThread::msleep(10);
        }
        ready_ = true;
    }
    ~PrivateCompositor()
    {
        server_.terminate();
        if (!server_.waitForFinished(10000))
            server_.kill();
    }
    PrivateCompositor(const PrivateCompositor&) = delete;
    PrivateCompositor& operator=(const PrivateCompositor&) = delete;

    bool Ready() const { return ready_; }
    bool ToolMissing() const { return !ready_ && server_.state() == QProcess::NotRunning; }
    const QString& Error() const { return error_; }
    QString RuntimeDir() const { return runtime_.path(); }

private:
    QTemporaryDir runtime_;
    QProcess server_;
    QString error_;
    bool ready_ = false;
};

}  // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnWaylandItself()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    }

    void exampleReportsAsOnX11()
    {
        ShownForm s;
        KELMORA_COMPARE_TEXT(s.form.windowTitle(), Utf8(kelmora::FormCaption));
        CreateGrid(s.form, 2, 2);
        QCOMPARE(Cells(s.form).size(), 8);
        TypeExample(s.form);
        Click(Button(s.form, "Button2"));
        KELMORA_COMPARE_TEXT(MemoLines(s.form), ExampleReportLines());
        KELMORA_COMPARE_TEXT(s.errors.messages, QStringList());
    }
};

int main(int argc, char* argv[])
{
    const PrivateCompositor compositor;
    if (!compositor.Ready()) {
        qWarning("%s", qPrintable(compositor.Error()));
        return compositor.ToolMissing() ? SkipStatus : 1;
    }
    qputenv("XDG_RUNTIME_DIR", compositor.RuntimeDir().toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", Socket.toLatin1());
    qputenv("XDG_SESSION_TYPE", "wayland");
    qunsetenv("DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    // The headless compositor has no seat, and Qt 6.4's Wayland input
    // method then reads the missing keyboard on any focus change and
    // crashes; a session with a keyboard never meets that.
    qputenv("QT_IM_MODULE", "compose");
    kelmora::qt::Application app(argc > 0 ? argv[0] : nullptr);
    WaylandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_test.moc"
