/*
 * Starts an X server and a window manager as child processes, then asks the X command-line tools
 * about the windows on that display. Start() fixes the order: tools looked up, server started,
 * display number read, window manager started with that number. A step that fails leaves its
 * reason in error_, which is what Ready() tests. Run() and the window manager share Environment(),
 * so both reach the same display. The two free functions at the end parse what Run() returns and
 * treat a failed run as empty text.
 */
#include "tests/support/private_desktop.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace kelmora::testing::desktop {

namespace {

// Each of the four waits in Start() gets this limit for itself, so a slow start can take up to 80
// seconds in all.
constexpr int StartTimeoutMs = 20000;

// Polls `ready` every 50 ms until it holds or the deadline passes.
template <typename Ready>
bool PollUntil(int timeoutMs, Ready ready)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!ready()) {
        // The deadline is looked at only after ready() has said no, so the condition is tested at
        // least once, even with a timeout of 0.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// A label that is absent gives 0, the same as a real 0. The sign is accepted because a window can
// lie partly off the left or top edge.
int NumberAfter(const QString& text, const QString& label)
{
    const QRegularExpression pattern(
        QRegularExpression::escape(label) + QStringLiteral(R"(\s*(-?\d+))"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Empty text gives 0 for all four numbers, which is an empty rectangle; FrameOnScreen relies on
// this when its second query fails.
QRect WindowRect(const QString& info)
{
    return {NumberAfter(info, QStringLiteral("Absolute upper-left X:")),
        NumberAfter(info, QStringLiteral("Absolute upper-left Y:")),
        NumberAfter(info, QStringLiteral("Width:")), NumberAfter(info, QStringLiteral("Height:"))};
}

// The title as an extended regular expression matching exactly it, as
// xdotool's search takes it.
QString ExactPattern(const QString& title)
{
    // The anchors keep longer titles that merely contain this one from matching: "Plan (1)"
    // becomes "^Plan \(1\)$".
    QString pattern = QStringLiteral("^");
    for (const QChar ch : title) {
        if (QStringLiteral(R"(.[]()*+?{}|^$\)").contains(ch))
            pattern += u'\\';
        pattern += ch;
    }
    return pattern + u'$';
}

}  // namespace

PrivateDesktop::PrivateDesktop()
{
    if (!Start()) {
        Stop(windowManager_);
        Stop(server_);
    }
}

// The window manager is a client of the server, so it ends first. Both are gone before the members
// are destroyed, and with them the temporary folder they use.
PrivateDesktop::~PrivateDesktop()
{
    Stop(windowManager_);
    Stop(server_);
}

bool PrivateDesktop::Start()
{
    // Tools needed only by later queries are looked up here too, so a missing one shows before
    // anything is started.
    for (const char* tool : {"Xvfb", "openbox", "xprop", "xwininfo", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            error_
                = QStringLiteral("%1 not found (Debian packages xvfb, openbox, x11-utils, xdotool)")
                      .arg(QString::fromLatin1(tool));
            toolMissing_ = true;
            return false;
        }
    }
    if (!home_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }

    // Xvfb picks a free display and writes its number to the descriptor
    // given, here its own output.
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start(QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp")});
    if (!server_.waitForStarted(StartTimeoutMs)) {
        error_ = QStringLiteral("Xvfb did not start: ") + server_.errorString();
        return false;
    }
    QByteArray number;
    // The number can arrive in pieces, and only the newline proves it whole: "1" may be the start
    // of "12\n". A server that has ended stops the wait early, hence the second look for the
    // newline below.
    const bool gotNumber = PollUntil(StartTimeoutMs, [&] {
        server_.waitForReadyRead(50);
        number += server_.readAllStandardOutput();
        return number.contains('\n') || server_.state() != QProcess::Running;
    });
    if (!gotNumber || !number.contains('\n')) {
        error_ = QStringLiteral("Xvfb gave no display number");
        return false;
    }
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

    // Environment() reads display_, so this must come after the display number is known.
    windowManager_.setProcessEnvironment(Environment());
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.setStandardErrorFile(QProcess::nullDevice());
    // openbox runs its start-up command once it manages the screen; a window
    // mapped before that may never be exposed.
    const QString started = home_.filePath(QStringLiteral("openbox-started"));
    windowManager_.start(QStringLiteral("openbox"),
        {QStringLiteral("--startup"), QStringLiteral("touch ") + started});
    if (!windowManager_.waitForStarted(StartTimeoutMs)) {
        error_ = QStringLiteral("openbox did not start: ") + windowManager_.errorString();
        return false;
    }
    const bool managing = PollUntil(StartTimeoutMs,
        [&] { return windowManager_.state() != QProcess::Running || QFileInfo::exists(started); });
    if (!managing || windowManager_.state() != QProcess::Running) {
        error_ = QStringLiteral("openbox did not take charge of ") + display_;
        return false;
    }
    return true;
}

// Asks first and kills only after five seconds. A process that was never started is passed over,
// so the constructor can call this after any failed step.
void PrivateDesktop::Stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QProcessEnvironment PrivateDesktop::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.path() + QStringLiteral("/cache"));
    // A toolkit that finds this variable could open its windows on the user's own Wayland session.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

std::optional<QString> PrivateDesktop::Run(
    const QString& program, const QStringList& arguments, int timeoutMs) const
{
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(program, arguments);
    // This is also false when the program could not be started, so that case and a timeout both
    // return nothing. A successful run that writes nothing returns an empty string instead.
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(1000);
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

QRect FrameOnScreen(const PrivateDesktop& desktop, unsigned long window)
{
    const QString tree
        = desktop
              .Run(QStringLiteral("xwininfo"),
                  {QStringLiteral("-tree"), QStringLiteral("-id"), QString::number(window)})
              .value_or(QString());
    const QRegularExpressionMatch parent
        = QRegularExpression(QStringLiteral(R"(Parent window id: (0x[0-9a-fA-F]+))")).match(tree);
    const QRegularExpressionMatch root
        = QRegularExpression(QStringLiteral(R"(Root window id: (0x[0-9a-fA-F]+))")).match(tree);
    // A window manager frames a window by making it the child of a frame window. A parent equal to
    // the root therefore means no frame yet.
    if (!parent.hasMatch() || (root.hasMatch() && root.captured(1) == parent.captured(1)))
        return {};
    return WindowRect(
        desktop.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), parent.captured(1)})
            .value_or(QString()));
}

unsigned long FindWindow(const PrivateDesktop& desktop, const QString& title)
{
    const QString found
        = desktop
              .Run(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--name"), ExactPattern(title)})
              .value_or(QString());
    // The ids come one to a line in decimal: "4194311\n4194320\n" gives 4194311. With no line at
    // all, value(0) is an empty string, which converts to 0.
    return found.split(u'\n', Qt::SkipEmptyParts).value(0).toULong();
}

}  // namespace kelmora::testing::desktop
