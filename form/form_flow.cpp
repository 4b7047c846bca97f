#include "form/form_flow.h"

#include <optional>
#include <string>
#include <vector>

#include "form/error_text.h"

namespace kelmora {
void CreateForm(FormView& view)
{
    for (const ControlSpec& control : FormControls)
        view.CreateControl(control);
}

void CreateGrid(Session& session, FormView& view)
{
    const std::optional<GridScreen> screen = session.CreateGrid(
        view.CounterText(Part::RowsCounter), view.CounterText(Part::ColsCounter));
    if (!screen)
        return;
    for (const Part part : screen->hidden) {
        view.Show(part, false);
        // Hidden is not out of reach: an assistive tool or a message sent
        // to the control still finds a hidden one.
        view.Disable(part);
    }
    for (const GridCell& cell : screen->cells)
        view.CreateCell(cell);
    for (const PlacedControl& placed : {screen->inputButton, screen->report}) {
        view.Move(placed.part, placed.place);
        view.Show(placed.part, true);
    }
    view.FitContent();
    // The create button had the focus and is hidden now.
    view.FocusCell(screen->firstFocus);
}

void EnterData(Session& session, FormView& view)
{
    std::vector<std::string> texts;
    texts.reserve(session.CellCount());
    for (std::size_t k = 0; k < session.CellCount(); ++k)
        texts.push_back(view.CellText(k));
    const PressResult press = session.Press(texts);
    if (!press.error.empty())
        return view.ShowError(ErrorBoxText(press.error));
    if (!press.report.empty())
        view.AppendReport(press.report);
}

}  // namespace kelmora
