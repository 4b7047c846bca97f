#include "win32/win_app.h"

#include <commctrl.h>

#include <exception>

#include "form/error_text.h"
#include "win32/t_form1.h"
#include "win32/wide_text.h"
#include "win32/windows_error.h"

namespace kelmora::win32 {

namespace {

// comctl32 is loaded here rather than imported: as an import its start-up
// (and with it the display driver's and the theme's) runs inside the
// loader before the program's own, and under Wine the window then takes
// measurably longer to its first frame. The name resolves through the
// program's manifest, as an import does, to common controls 6; the library
// stays loaded, its window classes with it.
bool LoadCommonControls(const INITCOMMONCONTROLSEX& controls)
{
    using InitFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    HMODULE comctl32 = LoadLibraryW(L"comctl32.dll");
    FARPROC found = comctl32 ? GetProcAddress(comctl32, "InitCommonControlsEx") : nullptr;
    const auto init = reinterpret_cast<InitFn>(reinterpret_cast<void*>(found));
    return init && init(&controls);
}

}  // namespace

void InitControls(HINSTANCE instance)
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    if (!LoadCommonControls(controls))
        ThrowLastError("Не удалось подключить стандартные элементы окна");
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
    } catch (const std::exception& error) {
        errors(nullptr, Widen(kelmora::ErrorBoxText(error.what())));
    } catch (...) {
        errors(nullptr, Widen(kelmora::ErrorBoxText("Неизвестная ошибка")));
    }
    return 1;
}

}  // namespace kelmora::win32
