#pragma once
// A private X desktop for tests that need a real window system: Xvfb on a
// display of its own and Debian's openbox managing it, both ended when the
// object goes. Tools missing (Debian packages xvfb, openbox, x11-utils,
// xdotool) leave it not ready, with the reason in Error().

#include <optional>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kelmora::testing::desktop {

// Exit status CTest reads as "skipped".
constexpr int SkipStatus = 77;

class PrivateDesktop {
public:
    PrivateDesktop();
    ~PrivateDesktop();
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    bool Ready() const { return error_.isEmpty(); }
    QString Error() const { return error_; }
    // A tool this desktop cannot start without: the test is skipped, not failed.
    bool ToolMissing() const { return toolMissing_; }
    QString Display() const { return display_; }

    // The environment for a program on this desktop: DISPLAY set, the xcb
    // platform, and the window manager's settings out of the user's home.
    QProcessEnvironment Environment() const;

    // Runs an X tool (xdotool, xwininfo, xprop) on this desktop and returns
    // what it wrote; nothing when it failed.
    std::optional<QString> Run(
        const QString& program, const QStringList& arguments, int timeoutMs = 10000) const;

private:
    bool Start();
    void Stop(QProcess& process);

    QTemporaryDir home_;
    QProcess server_;
    QProcess windowManager_;
    QString display_;
    QString error_;
    bool toolMissing_ = false;
};

// The window manager's frame around a top-level window, on the X server
// itself; an empty rectangle when the window has no frame (yet).
QRect FrameOnScreen(const PrivateDesktop& desktop, unsigned long window);

// The first window whose title is `title`, 0 when there is none.
unsigned long FindWindow(const PrivateDesktop& desktop, const QString& title);

}  // namespace kelmora::testing::desktop
