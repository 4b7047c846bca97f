#pragma once
// The main window as its form describes it: outer bounds, caption, font and
// the seven design-time controls with their places, captions and visibility.
// Both front ends build the same window from this.

#include <array>
#include <stdexcept>
#include <string_view>

namespace kelmora {

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The window's outer bounds in screen coordinates, frame included.
inline constexpr Bounds FormBounds{192, 107, 522, 332};
inline constexpr std::string_view FormCaption = "Kelmora 1.0 Beta";
inline constexpr std::string_view FontName = "MS Sans Serif";
// Character height in pixels (8 points at 96 pixels per inch).
inline constexpr int FontPixels = 11;

enum class ControlKind { Counter, Label, Button, Report };

struct Control {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    Bounds bounds;  // in the client area
    std::string_view caption;
    bool visible = true;
    // What a screen reader says for it; a label is read by its caption.
    std::string_view spokenName;
};

// In the form's order, which is also the order of creation; the tab order of
// the counters, buttons and report follows it.
inline constexpr std::array<Control, 7> FormControls{{
    {"SpinEdit1", ControlKind::Counter, {8, 24, 49, 22}, "", true, "Строки"},
    {"SpinEdit2", ControlKind::Counter, {72, 24, 49, 22}, "", true, "Столбцы"},
    {"Label1", ControlKind::Label, {8, 8, 36, 13}, "Строки", true, ""},
    {"Label2", ControlKind::Label, {72, 8, 44, 13}, "Столбцы", true, ""},
    {"Button1", ControlKind::Button, {48, 56, 75, 25}, "Создать", true, "Создать"},
    {"Button2", ControlKind::Button, {144, 16, 50, 25}, "Ввод", false, "Ввод"},
    {"Memo1", ControlKind::Report, {144, 56, 185, 177}, "", false, "Отчёт"},
}};

// The controls that Button1Click hides for good.
inline constexpr std::array<std::string_view, 5> SetupControls{
    "Label1", "Label2", "SpinEdit1", "SpinEdit2", "Button1"};

constexpr const Control& FormControl(std::string_view name)
{
    for (const Control& control : FormControls)
        if (control.name == name)
            return control;
    throw std::out_of_range("no control of that name");
}

}  // namespace kelmora
