// What the first screen costs in Qt alone: the bare window of
// startup_baseline with, instead of its one label, the controls the form
// shows at start (two counters, two labels, "Создать") as Qt's own widgets
// at their places, none of the program's code. Its peak resident size
// against startup_baseline's is what the toolkit needs for the first screen;
// startup_bench's against it is what the program adds. Not run by
// startup.sh; see docs/performance.md.

#include <chrono>
#include <memory>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QWidget>

#include "bench/startup_probe.h"
#include "form/counter_rule.h"
#include "form/form_layout.h"

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::unique_ptr<QWidget> PlainWidget(const kelmora::ControlSpec& control, QWidget& window)
{
    switch (control.kind) {
    case kelmora::ControlKind::Counter: {
        auto counter = std::make_unique<QSpinBox>(&window);
        counter->setRange(kelmora::CounterMin, kelmora::CounterMax);
        counter->setValue(kelmora::CounterStart);
        return counter;
    }
    case kelmora::ControlKind::Label:
        return std::make_unique<QLabel>(FromUtf8(control.caption), &window);
    case kelmora::ControlKind::Button:
        return std::make_unique<QPushButton>(FromUtf8(control.caption), &window);
    case kelmora::ControlKind::Report:
        break;
    }
    return nullptr;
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
    std::vector<std::unique_ptr<QWidget>> controls;
    for (const kelmora::ControlSpec& control : kelmora::FormControls) {
        if (!control.visible)
            continue;
        std::unique_ptr<QWidget> widget = PlainWidget(control, window);
        if (!widget)
            continue;
        const kelmora::Bounds& b = control.bounds;
        widget->setGeometry(b.left, b.top, b.width, b.height);
        controls.push_back(std::move(widget));
    }
    const int status = ReportFirstPaint("startup_controls", window, mainStart);
    // The children go before the window that would delete them.
    controls.clear();
    return status;
}
