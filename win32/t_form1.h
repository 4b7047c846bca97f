#pragma once
// The main window on the Win32 controls.
//
// Setup screen: Label1/SpinEdit1 (rows R), Label2/SpinEdit2 (columns C) and
// Button1 "Создать". Button1Click hides them, builds the input grid on the
// client area and shows Button2 "Ввод" and the report area Memo1 beside it.
// Button2Click reads the cells into the problem state, lets the core check,
// solve and write the report, and appends that report to Memo1. Errors go to
// ShowException, which shows the error box.
//
// Every control keeps its name from the form: Control(name) finds it.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/problem_state.h"
#include "win32/client_scroll.h"
#include "win32/gdi_object.h"

class TForm1 {
public:
    // Registers the window class; once per process, before the first form.
    static void Register(HINSTANCE instance);

    // Creates the window with its seven controls, not yet shown.
    explicit TForm1(HINSTANCE instance);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return window_; }

    // Ends the message loop when the window is destroyed, as the program's
    // main window does.
    void EndProgramOnClose() { endsProgram_ = true; }

    // The control of that name (for a counter its edit), nullptr if none.
    HWND Control(std::string_view name) const;
    // The up-down arrows of the counter of that name.
    HWND UpDown(std::string_view counterName) const;
    // The cells' names in creation order.
    std::vector<std::string> CellNames() const;

    // R and C, read from the counters whenever they are needed.
    int RowCount() const;
    int ColCount() const;

    // Where the control sits on the scrolled area, in the form's pixels:
    // its place in the client area plus the scroll offset.
    RECT ControlBounds(std::string_view name) const;
    ScrollOffset Offset() const { return scroll_.Offset(); }

    // Keys that the window handles before the dialog manager (Enter on a
    // button) and the dialog manager's own (Tab order); true when the
    // message needs no translation and dispatch.
    bool RouteKey(MSG& message);

    void Button1Click();
    void Button2Click();

private:
    struct Child {
        std::string name;
        HWND window = nullptr;
        HWND upDown = nullptr;  // a counter's arrows
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCreate();
    void OnCommand(int code, HWND control);
    LRESULT OnNotify(const NMHDR& header);
    LRESULT OnColor(HDC dc, HWND control);
    void OnScroll(int bar, int request);
    void OnDestroy();

    HWND CreateChild(const wchar_t* windowClass, std::string_view name, const wchar_t* text,
        DWORD style, DWORD exStyle, const RECT& bounds);
    void CreateCounter(std::string_view name, const RECT& bounds);
    const Child* Find(std::string_view name) const;
    const Child* Find(HWND window) const;
    // Moves every control by the scroll's move, or places one at content
    // coordinates.
    void ShiftChildren(POINT moved);
    void Place(HWND control, int x, int y) const;
    void FitClientArea();
    void StepCounter(const Child& counter, int delta) const;

    HWND window_ = nullptr;
    FontObject font_;
    std::vector<Child> children_;  // in creation order: the form's seven, then the cells
    ClientScroll scroll_;
    HWND focus_ = nullptr;  // the control that last had the focus
    kelmora::ProblemState state_{};
    bool endsProgram_ = false;
};
