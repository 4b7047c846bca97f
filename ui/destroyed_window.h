#pragma once
// Ends the program when another X client destroys the main window. Qt turns
// the destruction into a close request, which it drops while a modal box
// blocks the window: the program would go on with no window. Closing the
// window always ends the program, as on Windows, where the box goes with
// its owner.

#include <QAbstractNativeEventFilter>

class QWidget;

namespace kelmora::qt {

class EndOnDestroyedWindow : public QAbstractNativeEventFilter {
public:
    // Watches the window's X window from now until it goes.
    explicit EndOnDestroyedWindow(const QWidget& window);
    ~EndOnDestroyedWindow() override;
    EndOnDestroyedWindow(const EndOnDestroyedWindow&) = delete;
    EndOnDestroyedWindow& operator=(const EndOnDestroyedWindow&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWidget& window_;
};

}  // namespace kelmora::qt
