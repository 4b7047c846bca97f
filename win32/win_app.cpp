#include "win32/win_app.h"

#include <commctrl.h>

#include <exception>

#include "win32/t_form1.h"
#include "win32/windows_error.h"

namespace kelmora::win32 {

void InitControls(HINSTANCE instance)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    if (!InitCommonControlsEx(&controls))
        ThrowLastError("Не удалось подключить стандартные элементы окна");
    TForm1::Register(instance);
}

int RunMessageLoop(TForm1& form)
{
    MSG message{};
    // GetMessageW returns -1 on an error, which a plain nonzero test would take for a message.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.RouteKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

int RunApplication(HINSTANCE instance, int show)
{
    InitControls(instance);
    // The program's one main window, as the form names it.
    TForm1 Form1(instance);
    Form1.EndProgramOnClose();
    ShowWindow(Form1.Handle(), show);
    UpdateWindow(Form1.Handle());
    return RunMessageLoop(Form1);
}

int RunGuarded(const std::function<int()>& body, const ErrorPresenter& errors)
{
    try {
        return body();
    } catch (...) {
        PresentFailure(errors, nullptr, std::current_exception());
    }
    return 1;
}

}  // namespace kelmora::win32
