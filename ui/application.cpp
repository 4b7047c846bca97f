#include "ui/application.h"

#include <QIcon>
#include <QLibraryInfo>

// Q_INIT_RESOURCE declares the resource's function where it stands, which
// must be the global namespace.
static void InitIcons() { Q_INIT_RESOURCE(icons); }

namespace kelmora::qt {
namespace {

char DefaultName[] = "kelmora";

QIcon ProgramIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/kelmora-48.png"));
    icon.addFile(QStringLiteral(":/icons/kelmora-128.png"));
    return icon;
}

}  // namespace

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
    if (qtTexts_.load(
            QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
    setWindowIcon(ProgramIcon());
    setDesktopFileName(QStringLiteral("kelmora"));
}

}  // namespace kelmora::qt
