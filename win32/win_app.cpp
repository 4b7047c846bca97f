#include "win32/win_app.h"

#include <commctrl.h>

#include "win32/t_form1.h"

void InitControls(HINSTANCE instance)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    TForm1::Register(instance);
}

int RunMessageLoop(TForm1& form)
{
    MSG message{};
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
    TForm1 form(instance);
    form.EndProgramOnClose();
    ShowWindow(form.Handle(), show);
    UpdateWindow(form.Handle());
    return RunMessageLoop(form);
}
