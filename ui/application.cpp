#include "ui/application.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include "ui/icon_pixels.h"

namespace kelmora::qt {
namespace {

char DefaultName[] = "kelmora";

QIcon ProgramIcon()
{
    QIcon icon;
    for (const IconPixels& picture : ProgramIconPixels) {
        // The image reads the pixels where they are; the pixmap takes them
        // in the format it keeps them in, without converting.
        const QImage image(reinterpret_cast<const uchar*>(picture.argb), picture.size, picture.size,
            QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

const char NoGraphicalSessionMessage[]
    = "Kelmora — оконная программа, ей нужен графический сеанс (X11 или Wayland): "
      "не задан ни DISPLAY, ни WAYLAND_DISPLAY.\n"
      "Kelmora is a window program and needs a graphical session (X11 or Wayland): "
      "neither DISPLAY nor WAYLAND_DISPLAY is set.\n";

bool NoGraphicalSession()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    // Any other platform (offscreen, vnc, eglfs, one with options) may well
    // start: Qt is left to try it.
    const QStringList platforms
        = qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts);
    return std::all_of(platforms.begin(), platforms.end(),
        [](const QString& platform) { return platform.trimmed() == QLatin1String("xcb"); });
}

std::string PlatformsToTry(std::string_view asked, std::string_view sessionType,
    std::string_view waylandDisplay, std::string_view display)
{
    if (!asked.empty())
        return std::string(asked);
    const bool wayland
        = sessionType == "wayland" || (sessionType != "x11" && !waylandDisplay.empty());
    if (!wayland)
        return "xcb";
    // Qt's X11 platform stays the fallback: a Wayland session without Qt's
    // Wayland platform installed still has XWayland's display.
    return display.empty() ? "wayland" : "wayland;xcb";
}

std::string NoPlatformMessage(
    std::string_view display, std::string_view waylandDisplay, std::string_view platforms)
{
    std::string tried;
    for (const auto& [name, value] : {std::pair{"DISPLAY", display},
             std::pair{"WAYLAND_DISPLAY", waylandDisplay}, std::pair{"QT_QPA_PLATFORM", platforms}})
        if (!value.empty())
            tried += (tried.empty() ? "" : ", ") + std::string(name) + "=" + std::string(value);
    return "Kelmora — оконная программа, ей нужен графический сеанс (X11 или Wayland), "
           "но открыть его не удалось ("
        + tried
        + ").\n"
          "Kelmora is a window program and needs a graphical session (X11 or Wayland), "
          "but none could be opened ("
        + tried + ").\n";
}

namespace {

std::string Environment(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// Qt ends the program with abort() and a core dump when its platform does
// not start, saying that reinstalling might help. While the platform starts
// that is the only fatal message there is, so it is answered with what the
// user can do about it, and exit code 1.
void PlatformStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        std::fputs(qPrintable(qFormatLogMessage(type, context, text) + u'\n'), stderr);
        return;
    }
    const std::string said = NoPlatformMessage(
        Environment("DISPLAY"), Environment("WAYLAND_DISPLAY"), Environment("QT_QPA_PLATFORM"));
    std::fputs(said.c_str(), stderr);
    std::fflush(stderr);
    // Nothing is left half made that the system does not tidy: no file is
    // open and no window shown.
    std::_Exit(1);
}

}  // namespace

detail::ProgramOnly::ProgramOnly(char* programName)
    : argv{programName ? programName : DefaultName, nullptr}
{
    // Qt reads its platform from the environment alone: the program hands
    // Qt no command line.
    const std::string platforms = PlatformsToTry(Environment("QT_QPA_PLATFORM"),
        Environment("XDG_SESSION_TYPE"), Environment("WAYLAND_DISPLAY"), Environment("DISPLAY"));
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platforms));
    qInstallMessageHandler(PlatformStartMessage);
}

Application::Application(char* programName)
    : ProgramOnly(programName)
    , QApplication(argc, argv.data())
{
    // The platform has started: Qt's own messages as Qt prints them.
    qInstallMessageHandler(nullptr);
    // Russian is written left to right. Said here, Qt does not read the
    // translation to learn it when the translator is installed, so the
    // translation stays unread until one of Qt's texts is shown.
    setLayoutDirection(Qt::LeftToRight);
    installTranslator(&qtTexts_);
    setWindowIcon(ProgramIcon());
    setDesktopFileName(QStringLiteral("kelmora"));
}

}  // namespace kelmora::qt
