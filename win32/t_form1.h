#pragma once
// The main window on the Win32 controls, a view of the window model: the
// form's flow (form/form_flow.h) makes its seven controls at start and runs
// both clicks, and the window makes, places, shows and reads its controls as
// the flow asks. Where they stand on the screen is the placement's.
//
// Setup screen: two counters (R and C) under their labels and "Создать".
// Button1Click hides them, builds the input grid and shows "Ввод" with the
// report area beside it; Button2Click hands every cell's text to the session
// and appends the report, or shows its error through the error presenter the
// form was made with.

#include <windows.h>

#include <exception>
#include <string>
#include <string_view>

#include "form/form_layout.h"
#include "form/form_view.h"
#include "form/session.h"
#include "win32/child_window.h"
#include "win32/error_box.h"
#include "win32/form_children.h"
#include "win32/form_placement.h"
#include "win32/window_proc.h"

namespace kelmora::win32 {

class TForm1 final : private kelmora::FormView {
public:
    // Registers the window class; once per process, before the first form.
    // Throws a WindowsError when the system refuses.
    static void Register(HINSTANCE instance);

    // Creates the window with its seven controls, not yet shown. Throws a
    // WindowsError when the window, a control or the font cannot be made.
    explicit TForm1(HINSTANCE instance, ErrorPresenter errors = ShowErrorBox);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return window_; }

    // Ends the message loop when the window is destroyed, as the program's
    // main window does.
    void EndProgramOnClose() { endsProgram_ = true; }

    // The form's control for the part (for a counter, its edit with the
    // arrows beside it).
    const ChildWindow& Control(kelmora::Part part) const { return children_.At(part); }

    // R and C as the counters read now, by the counter rule.
    int RowCount() const;
    int ColCount() const;

    // Keys that the window handles before the dialog manager (Enter on a
    // button) and the dialog manager's own (Tab order); true when the
    // message needs no translation and dispatch.
    bool RouteKey(MSG& message);

    void Button1Click();
    void Button2Click();

private:
    // The form's window runs through the program's one window procedure
    // (win32/window_proc.h), which stores the form at WM_NCCREATE and lets
    // it go at WM_NCDESTROY.
    friend struct GivenByCreator<TForm1>;
    void Attached(HWND window) { window_ = window; }
    void Detached() noexcept { window_ = nullptr; }
    std::exception_ptr& CreationFailure() { return createFailure_; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCreate();
    void ChangeDpi(int dpi, const RECT& suggested);
    void OnScroll(int bar, int request);

    // The window model's view.
    void CreateControl(const kelmora::ControlSpec& control) override;
    void CreateCell(const kelmora::GridCell& cell) override;
    void Show(kelmora::Part part, bool shown) override;
    void Disable(kelmora::Part part) override;
    void Move(kelmora::Part part, kelmora::Point place) override;
    void FitContent() override;
    void FocusCell(std::size_t index) override;
    std::string CounterText(kelmora::Part counter) const override;
    std::string CellText(std::size_t index) const override;
    void AppendReport(std::string_view lines) override;
    void ShowError(std::string_view text) override;

    // The part's control as the kind the form gives it.
    template <typename Kind>
    Kind& As(kelmora::Part part) const;
    // Each control's next identifier, in creation order.
    int NextId() { return nextId_++; }
    // Focus tracking and bringing a control tabbed to into view.
    void Entered(const ChildWindow& control);

    HWND window_ = nullptr;
    ErrorPresenter errors_;
    std::exception_ptr createFailure_;  // why WM_CREATE refused the window
    FormChildren children_;
    FormPlacement placement_{children_};
    HWND focus_ = nullptr;  // the control that last had the focus
    int nextId_ = 100;
    kelmora::Session session_;
    bool endsProgram_ = false;
};

}  // namespace kelmora::win32
