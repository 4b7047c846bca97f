// Start-up of the real program: its application object (with Qt's Russian
// texts and the icon) and the main window, shown, up to its first paint.

#include <chrono>

#include "bench/startup_probe.h"
#include "ui/application.h"
#include "ui/t_form1.h"

using kelmora::qt::Application;
using kelmora::qt::TForm1;

int main(int argc, char* argv[])
{
    const auto mainStart = std::chrono::steady_clock::now();
    Application app(argc > 0 ? argv[0] : nullptr);
    TForm1 Form1;
    return ReportFirstPaint("startup_bench", Form1, mainStart);
}
