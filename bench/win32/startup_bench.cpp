// Start-up of the real program on Windows: the common controls, the main
// window created, shown and updated as kelmora.exe does it, up to the end of
// its first frame. Linked with kelmora.exe's resources, manifest included.

#include <windows.h>

#include "bench/win32/first_paint.h"
#include "bench/win32/win_clock.h"
#include "win32/t_form1.h"
#include "win32/win_app.h"

using kelmora::win32::InitControls;
using kelmora::win32::TForm1;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    const double startMs = NowMs();
    InitControls(instance);
    TForm1 form(instance);
    ShowWindow(form.Handle(), show);
    UpdateWindow(form.Handle());
    return ReportFirstPaint("startup_bench", form.Handle(), startMs);
}
