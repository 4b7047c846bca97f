#include "ui/application.h"

#include <algorithm>

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStringList>

// Q_INIT_RESOURCE declares the resource's function where it stands, which
// must be the global namespace.
static void InitIcons() { Q_INIT_RESOURCE(icons); }

namespace kelmora::qt {
namespace {

char DefaultName[] = "kelmora";

// The icons are PNG, which Qt reads by itself. QIcon::addFile asks every
// image format plugin whether it reads the file, which loads all of them
// (and libjpeg with one) into a program that never shows another image; a
// reader told the format uses Qt's own PNG reader alone.
QPixmap PngIcon(const QString& file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon ProgramIcon()
{
    QIcon icon;
    icon.addPixmap(PngIcon(QStringLiteral(":/icons/kelmora-48.png")));
    icon.addPixmap(PngIcon(QStringLiteral(":/icons/kelmora-128.png")));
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

detail::ProgramOnly::ProgramOnly(char* programName)
    : argv{programName ? programName : DefaultName, nullptr}
{
}

Application::Application(char* programName)
    : ProgramOnly(programName)
    , QApplication(argc, argv.data())
{
    // The icons live in the window library, a static one: its resources are
    // registered by hand.
    InitIcons();
    // Russian is written left to right. Said here, Qt does not read the
    // translation to learn it when the translator is installed, so the
    // translation stays unread until one of Qt's texts is shown.
    setLayoutDirection(Qt::LeftToRight);
    installTranslator(&qtTexts_);
    setWindowIcon(ProgramIcon());
    setDesktopFileName(QStringLiteral("kelmora"));
}

}  // namespace kelmora::qt
