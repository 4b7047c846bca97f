// Puts the Windows main window in the state a README picture shows and keeps
// it open for tools/win32/screenshots.sh to capture: "setup" is the window as
// it starts, "grid" the 2 by 2 example entered and run. Prints "ready" once
// the window has drawn that state, then runs until it is closed.
// Usage: kelmora_screenshot_driver setup|grid

#include <cstdio>
#include <string>
#include <string_view>

#include <windows.h>

#include "win32/t_form1.h"
#include "win32/wide_text.h"
#include "win32/win_app.h"

namespace {

using namespace kelmora::win32;

void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The cells as a user would type them, in the order of the Linux pictures.
void EnterExample(TForm1& form)
{
    form.Button1Click();
    const wchar_t* const example[][2] = {
        {L"Matrix11", L"1"},
        {L"Matrix12", L"2"},
        {L"Matrix21", L"3"},
        {L"Matrix22", L"4"},
        {L"Matrix01", L"30"},
        {L"Matrix02", L"20"},
        {L"Matrix10", L"25"},
        {L"Matrix20", L"25"},
    };
    for (HWND child = GetWindow(form.Handle(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const ChildWindow* cell = ChildWindow::FromHandle(child);
        for (const auto& [name, value] : example)
            if (cell && Widen(cell->Name()) == name)
                SetWindowTextW(child, value);
    }
    form.Button2Click();
    SetFocus(form.Control(kelmora::Part::InputButton).Handle());
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    const std::wstring_view state = __argc > 1 ? __wargv[1] : L"setup";
    if (state != L"setup" && state != L"grid") {
        std::fprintf(stderr, "usage: kelmora_screenshot_driver setup|grid\n");
        return 2;
    }
    InitControls(instance);
    TForm1 form(instance);
    form.EndProgramOnClose();
    ShowWindow(form.Handle(), show);
    UpdateWindow(form.Handle());
    Pump();
    if (state == L"grid")
        EnterExample(form);
    Pump();
    std::printf("ready\n");
    std::fflush(stdout);
    return RunMessageLoop(form);
}
