#pragma once
// What a front end does for the window: the native controls it creates,
// places, shows and reads when the form's flow says so. Each toolkit
// implements it once; it holds no rule of its own.
//
// Places are the form's pixels at 96 pixels per inch in the client area; a
// front end scales them to its display. Texts are UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

#include "form/form_layout.h"
#include "form/grid_layout.h"
#include "form/grid_screen.h"

namespace kelmora {

class FormView {
public:
    // One of the seven design-time controls, of its kind, with its object
    // name, caption, bounds, visibility and spoken name.
    virtual void CreateControl(const ControlSpec& control) = 0;
    // An input cell, named, spoken for, at its place and shown; cells are
    // made in the grid's order and counted from 0 in it.
    virtual void CreateCell(const GridCell& cell) = 0;
    virtual void Show(Part part, bool shown) = 0;
    // For good: no user, assistive tool or message sent to it can use the
    // control again.
    virtual void Disable(Part part) = 0;
    // Moves the control's top left corner, its size kept.
    virtual void Move(Part part, Point place) = 0;
    // The content has changed: the area it scrolls over follows what is shown.
    virtual void FitContent() = 0;
    virtual void FocusCell(std::size_t index) = 0;

    // A counter's text as it stands, not yet clamped.
    virtual std::string CounterText(Part counter) const = 0;
    // A cell's text as it shows it, blanks included.
    virtual std::string CellText(std::size_t index) const = 0;

    // Lines joined by '\n', added at the report's end.
    virtual void AppendReport(std::string_view lines) = 0;
    // The finished message, full stop included, in the error box; returns
    // once the user has closed it.
    virtual void ShowError(std::string_view text) = 0;

protected:
    FormView() = default;
    ~FormView() = default;
    FormView(const FormView&) = default;
    FormView& operator=(const FormView&) = default;
};

}  // namespace kelmora
