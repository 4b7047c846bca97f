#include "form/form_flow.h"

#include <optional>
#include <string>
#include <vector>

#include "form/error_text.h"

namespace kelmora {
namespace {

// The session presenting while the error box shows, whatever ends it.
class Presenting {
public:
    explicit Presenting(Session& session)
        : session_(session)
    {
        session_.SetPresenting(true);
    }
    ~Presenting() { session_.SetPresenting(false); }
    Presenting(const Presenting&) = delete;
    Presenting& operator=(const Presenting&) = delete;

private:
    Session& session_;
};

}  // namespace

void CreateForm(FormView& view)
{
    for (const ControlSpec& control : FormControls)
        view.CreateControl(control);
}

void CreateGrid(Session& session, FormView& view)
{
    if (session.Presenting())
        return;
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
    if (session.Presenting())
        return;
    std::vector<std::string> texts;
    texts.reserve(session.CellCount());
    for (std::size_t k = 0; k < session.CellCount(); ++k)
        texts.push_back(view.CellText(k));
    const PressResult press = session.Press(texts);
    if (!press.error.empty()) {
        const Presenting presenting(session);
        return view.ShowError(ErrorBoxText(press.error));
    }
    if (!press.report.empty())
        view.AppendReport(press.report);
}

}  // namespace kelmora
