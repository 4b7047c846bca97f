#pragma once
// The main window: the form's view in the page's DOM. The form's flow
// (form/form_flow.h) builds its seven controls at start, and "Создать" and
// "Ввод" hand the window to the flow with the window's session; the window
// only creates, places, shows and reads elements when told.
//
// The page's events go to the window's own JavaScript object, whose
// handleEvent passes each to the control it came from.

#include <optional>
#include <string>
#include <vector>

#include "form/form_view.h"
#include "form/session.h"
#include "web/dom.h"
#include "web/error_box.h"
#include "web/t_mask_edit.h"
#include "web/t_memo.h"
#include "web/t_spin_edit.h"

namespace kelmora::web {

class TForm1 final : private FormView {
public:
    TForm1();

    // The window put in the page, its events going to `self`, this window's
    // own object there (which the constructor cannot know).
    void Open(val self);
    void HandleEvent(val event);

    void Button1Click();
    void Button2Click();

private:
    void CreateControl(const ControlSpec& control) override;
    void CreateCell(const GridCell& cell) override;
    void Show(Part part, bool shown) override;
    void Disable(Part part) override;
    void Move(Part part, Point place) override;
    void FitContent() override;
    void FocusCell(std::size_t index) override;
    std::string CounterText(Part counter) const override;
    std::string CellText(std::size_t index) const override;
    void AppendReport(std::string_view lines) override;
    void ShowError(std::string_view text) override;

    val& Control(Part part);
    const TSpinEdit& Counter(Part counter) const;

    Session session_;
    val self_ = val::null();
    val window_;
    val clientArea_;
    ErrorBox errorBox_;
    // By Part: what the form places and shows.
    std::vector<val> controls_ = std::vector<val>(FormControls.size(), val::null());
    std::vector<std::pair<Part, TSpinEdit>> counters_;
    std::optional<TMemo> memo_;
    std::vector<TMaskEdit> cells_;
};

}  // namespace kelmora::web
