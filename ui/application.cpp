#include "ui/application.h"

#include <algorithm>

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

detail::ProgramOnly::ProgramOnly(char* programName)
    : argv{programName ? programName : DefaultName, nullptr}
{
}

Application::Application(char* programName)
    : ProgramOnly(programName)
    , QApplication(argc, argv.data())
{
    // Russian is written left to right. Said here, Qt does not read the
    // translation to learn it when the translator is installed, so the
    // translation stays unread until one of Qt's texts is shown.
    setLayoutDirection(Qt::LeftToRight);
    installTranslator(&qtTexts_);
    setWindowIcon(ProgramIcon());
    setDesktopFileName(QStringLiteral("kelmora"));
}

}  // namespace kelmora::qt
