#pragma once
// The program's application object.
//
// The program takes no command line: Qt sees only the program's name, so
// none of Qt's own options (-reverse, -style, -platform, ...) act; the
// environment still does. Qt's own texts (context menus, the error box's
// button) are in Russian like the rest of the interface, whatever the
// user's locale. The windows carry the program's icon, and the desktop ties
// them to the menu entry kelmora.desktop.

#include <array>
#include <string>
#include <string_view>

#include <QApplication>

#include "ui/qt_texts.h"

namespace kelmora::qt {

// Whether Qt would look for an X display and find none: no DISPLAY and no
// WAYLAND_DISPLAY, and no platform asked for that draws without one
// (QT_QPA_PLATFORM unset or xcb). Qt would abort there with a core dump.
bool NoGraphicalSession();

// What the program says then on standard error, in Russian and English.
extern const char NoGraphicalSessionMessage[];

// The platforms Qt is to try, in order, as QT_QPA_PLATFORM lists them: the
// one the user asked for; in a Wayland session Wayland itself, then X11
// where XWayland gives a display; else X11.
std::string PlatformsToTry(std::string_view asked, std::string_view sessionType,
    std::string_view waylandDisplay, std::string_view display);

// What the program says on standard error when no platform could start,
// in Russian and English, naming what it tried (each non-empty one of
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM as set).
std::string NoPlatformMessage(
    std::string_view display, std::string_view waylandDisplay, std::string_view platforms);

namespace detail {

// The argument count and vector Qt keeps references to for its lifetime.
// Made before Qt starts its platform, so it also chooses the platform and
// stands ready to say, instead of Qt's abort, that none could start.
struct ProgramOnly {
    explicit ProgramOnly(char* programName);
    int argc = 1;
    std::array<char*, 2> argv{};
};

}  // namespace detail

class Application : private detail::ProgramOnly, public QApplication {
public:
    // programName: argv[0] as main() got it, or null.
    explicit Application(char* programName);

private:
    QtTexts qtTexts_;
};

}  // namespace kelmora::qt
