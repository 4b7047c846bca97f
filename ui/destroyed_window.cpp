#include "ui/destroyed_window.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QWidget>

namespace kelmora::qt {

EndOnDestroyedWindow::EndOnDestroyedWindow(const QWidget& window)
    : window_(window)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

EndOnDestroyedWindow::~EndOnDestroyedWindow()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool EndOnDestroyedWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit tells an event another client sent.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // The window's X window as it is now: one Qt replaced itself is not it.
    const WId shown = window_.internalWinId();
    if (shown != 0 && destroyed->window == shown) {
        // Every event loop ends, a modal box's too; Qt still sees the event.
        QCoreApplication::exit(0);
    }
    return false;
}

}  // namespace kelmora::qt
