// What start-up costs at least on Windows: a bare top-level window of the
// main window's outer size with one static label in the form's font, shown,
// up to its first frame. It carries kelmora.exe's manifest, so its label is
// the same themed control (common controls 6) at the same dpi awareness as
// the real window's, as a Windows user expects of any program.

#include <string>

#include <windows.h>

#include "bench/win32/first_paint.h"
#include "bench/win32/win_clock.h"
#include "form/form_layout.h"

namespace {

LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::wstring Wide(std::string_view utf8)
{
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
        static_cast<int>(utf8.size()), wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    const double startMs = NowMs();
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = BareProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    const kelmora::Bounds frame = kelmora::FormBounds;
    HWND window
        = CreateWindowExW(0, L"BareWindow", Wide(kelmora::FormCaption).c_str(), WS_OVERLAPPEDWINDOW,
            frame.left, frame.top, frame.width, frame.height, nullptr, nullptr, instance, nullptr);
    const kelmora::ControlSpec& label1 = kelmora::FormControl("Label1");
    HWND label = CreateWindowExW(0, L"STATIC", Wide(label1.caption).c_str(), WS_CHILD | WS_VISIBLE,
        label1.bounds.left, label1.bounds.top, label1.bounds.width, label1.bounds.height, window,
        nullptr, instance, nullptr);
    LOGFONTW face{};
    face.lfHeight = -kelmora::FontPixels;
    face.lfCharSet = DEFAULT_CHARSET;
    const std::wstring faceName = Wide(kelmora::FontName);
    faceName.copy(face.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&face);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ShowWindow(window, show);
    UpdateWindow(window);
    const int status = ReportFirstPaint("startup_baseline", window, startMs);
    DestroyWindow(window);
    DeleteObject(font);
    return status;
}
