// What start-up costs at least: QApplication and a bare top-level widget of
// the main window's size, shown, up to its first paint.

#include <chrono>

#include <QApplication>
#include <QWidget>

#include "bench/startup_probe.h"

int main(int argc, char* argv[])
{
    const auto mainStart = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(522, 332);
    return ReportFirstPaint("startup_baseline", window, mainStart);
}
