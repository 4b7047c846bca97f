// What start-up costs at least: QApplication and a bare top-level widget of
// the main window's size with one label in the form's font ("Строки" at
// Label1's place), shown, up to its first paint. Any window that shows text
// pays for the font database and the first shaping, so the floor shows text
// too, as the Windows floor does (bench/win32/startup_baseline.cpp).

#include <chrono>

#include <QApplication>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "bench/startup_probe.h"
#include "form/form_layout.h"

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

int main(int argc, char* argv[])
{
    const auto mainStart = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    QWidget window;
    QFont font(FromUtf8(kelmora::FontName));
    font.setPixelSize(kelmora::FontPixels);
    window.setFont(font);
    window.setWindowTitle(FromUtf8(kelmora::FormCaption));
    window.resize(kelmora::FormBounds.width, kelmora::FormBounds.height);
    const kelmora::ControlSpec& label1 = kelmora::FormControl(kelmora::Part::RowsLabel);
    QLabel label(FromUtf8(label1.caption), &window);
    label.move(label1.bounds.left, label1.bounds.top);
    label.resize(label.sizeHint().width(), label1.bounds.height);
    return ReportFirstPaint("startup_baseline", window, mainStart);
}
