#pragma once
// The main window as its form describes it: outer bounds, caption, font and
// the seven design-time controls with their places, captions and visibility.
// Both front ends build the same window from this.

#include <array>
#include <stdexcept>
#include <string_view>

#include "form/form_caption.h"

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
inline constexpr std::string_view FontName = "MS Sans Serif";
// Character height in pixels (8 points at 96 pixels per inch).
inline constexpr int FontPixels = 11;

enum class ControlKind { Counter, Label, Button, Report };

// What each of the seven controls is for; the front ends keep their controls
// by it.
enum class Part {
    RowsCounter,
    ColsCounter,
    RowsLabel,
    ColsLabel,
    CreateButton,
    InputButton,
    Report
};

// One design-time control as the form describes it.
struct ControlSpec {
    Part part = Part::RowsLabel;
    std::string_view name;  // the control's object name
    ControlKind kind = ControlKind::Label;
    Bounds bounds;  // in the client area
    std::string_view caption;
    bool visible = true;
    // What a screen reader says for it; a label is read by its caption.
    std::string_view spokenName;
};

// In the form's order, which is also the order of creation and of Part; the
// tab order of the counters, buttons and report follows it.
inline constexpr std::array<ControlSpec, 7> FormControls{{
    {Part::RowsCounter, "SpinEdit1", ControlKind::Counter, {8, 24, 49, 22}, "", true, "Строки"},
    {Part::ColsCounter, "SpinEdit2", ControlKind::Counter, {72, 24, 49, 22}, "", true, "Столбцы"},
    {Part::RowsLabel, "Label1", ControlKind::Label, {8, 8, 36, 13}, "Строки", true, ""},
    {Part::ColsLabel, "Label2", ControlKind::Label, {72, 8, 44, 13}, "Столбцы", true, ""},
    {Part::CreateButton, "Button1", ControlKind::Button, {48, 56, 75, 25}, "Создать", true,
        "Создать"},
    {Part::InputButton, "Button2", ControlKind::Button, {144, 16, 50, 25}, "Ввод", false, "Ввод"},
    {Part::Report, "Memo1", ControlKind::Report, {144, 56, 185, 177}, "", false, "Отчёт"},
}};

// The controls that Button1Click hides for good, in this order.
inline constexpr std::array<Part, 5> SetupControls{
    Part::RowsLabel, Part::ColsLabel, Part::RowsCounter, Part::ColsCounter, Part::CreateButton};

constexpr const ControlSpec& FormControl(Part part)
{
    return FormControls[static_cast<std::size_t>(part)];
}

constexpr const ControlSpec& FormControl(std::string_view name)
{
    for (const ControlSpec& control : FormControls)
        if (control.name == name)
            return control;
    throw std::out_of_range("no control of that name");
}

// The control each label names. A toolkit that ties a label to its control
// (HTML's <label for>) ties these; the control is spoken by the label's
// caption.
struct LabelledControl {
    Part label;
    Part control;
};

inline constexpr std::array<LabelledControl, 2> LabelledControls{
    {{Part::RowsLabel, Part::RowsCounter}, {Part::ColsLabel, Part::ColsCounter}}};

// The name of the control the label names, "" for a part that names none.
constexpr std::string_view LabelledControlName(Part label)
{
    for (const LabelledControl& pair : LabelledControls)
        if (pair.label == label)
            return FormControl(pair.control).name;
    return {};
}

// FormControls stands in the order of Part, so a part finds its control by
// its index.
static_assert([] {
    for (std::size_t k = 0; k < FormControls.size(); ++k)
        if (static_cast<std::size_t>(FormControls[k].part) != k)
            return false;
    return true;
}());

}  // namespace kelmora
