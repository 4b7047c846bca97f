#pragma once
// The main window on the Win32 controls.
//
// Setup screen: Label1/SpinEdit1 (rows R), Label2/SpinEdit2 (columns C) and
// Button1 "Создать". Button1Click hides them, builds the input grid on the
// client area and shows Button2 "Ввод" and the report area Memo1 beside it.
// Button2Click reads the cells into the problem state, lets the core check,
// solve and write the report, and appends that report to Memo1. Errors go to
// the error presenter the form was made with.

#include <windows.h>

#include <array>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "form/session.h"
#include "win32/client_scroll.h"
#include "win32/error_box.h"
#include "win32/gdi_object.h"
#include "win32/t_button.h"
#include "win32/t_label.h"
#include "win32/t_mask_edit.h"
#include "win32/t_memo.h"
#include "win32/t_spin_edit.h"

namespace kelmora::win32 {

class TForm1 {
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

    // R and C, read from the counters whenever they are needed.
    int RowCount() const { return SpinEdit1.Value(); }
    int ColCount() const { return SpinEdit2.Value(); }

    // Keys that the window handles before the dialog manager (Enter on a
    // button) and the dialog manager's own (Tab order); true when the
    // message needs no translation and dispatch.
    bool RouteKey(MSG& message);

    void Button1Click();
    void Button2Click();

    // The form's components, in its order.
    TSpinEdit SpinEdit1;
    TSpinEdit SpinEdit2;
    TLabel Label1;
    TLabel Label2;
    TButton Button1;
    TButton Button2;
    TMemo Memo1;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCreate();
    // The window moved to a display of another density: the suggested outer
    // bounds, every control re-laid and the fonts made again.
    void ChangeDpi(int dpi, const RECT& suggested);
    void OnScroll(int bar, int request);
    void ShowException(std::string_view message) const;
    // A handler's failure in the error box; never throws.
    void ShowFailure(const std::exception_ptr& failure) const noexcept;

    // Each control's next identifier, in creation order.
    int NextId() { return nextId_++; }
    // Where the control sits on the scrolled area: its place in the client
    // area plus the scroll offset.
    RECT ContentBounds(const ChildWindow& control) const;
    // Bounds on the scrolled area at 96 pixels per inch, in the client area
    // at the window's density.
    RECT OnScreen(const kelmora::Bounds& form) const;
    // A cell's bounds: its width scaled, its height from its font.
    RECT CellBounds(const kelmora::Bounds& form) const;
    // Moves the control's top left corner to a place on the scrolled area,
    // given at 96 pixels per inch, its size kept at that density.
    void Place(ChildWindow& control, kelmora::Point at) const;
    // Every control at its place for the window's density, in its font.
    void LayOut();
    // The cells' font and height for the window's density.
    void FitCellFont();
    HFONT CellFont() const { return cellFont_.get() ? cellFont_.get() : font_.get(); }
    static void Show(const ChildWindow& control, bool shown);
    // Focus tracking and bringing a control tabbed to into view.
    void Entered(const ChildWindow& control);
    // Moves every control by the scroll's move.
    void ShiftChildren(POINT moved);
    void FitClientArea();
    // The seven components in the form's order, then the cells.
    std::array<ChildWindow*, 7> Components();
    // The component of that name in the form's description.
    ChildWindow& Component(std::string_view name);
    template <typename Visit>
    void ForEachControl(Visit visit);

    HWND window_ = nullptr;
    ErrorPresenter errors_;
    int dpi_;  // the window's pixels per inch
    FontObject font_;
    FontObject cellFont_;  // empty while the cells fit in the form's font
    int cellHeight_ = 0;
    std::exception_ptr createFailure_;  // why WM_CREATE refused the window
    std::vector<std::unique_ptr<TMaskEdit>> cells_;  // in creation order
    ClientScroll scroll_;
    HWND focus_ = nullptr;  // the control that last had the focus
    int nextId_ = 100;
    kelmora::Session session_;
    bool endsProgram_ = false;
};

}  // namespace kelmora::win32
