// Start-up of the real program: QApplication and the main window, shown,
// up to its first paint.

#include <chrono>

#include <QApplication>

#include "startup_probe.h"
#include "t_form1.h"

int main(int argc, char* argv[])
{
    const auto mainStart = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    TForm1 window;
    Form1 = &window;
    const int status = ReportFirstPaint("startup_bench", window, mainStart);
    Form1 = nullptr;
    return status;
}
