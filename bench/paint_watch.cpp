/*
 * Counts paint events through an event filter and spins the event loop until the count leaves
 * zero. A watch has to be installed, or reset, before the action whose paint is awaited, because a
 * paint counted earlier ends the wait at once. The filter only observes: events still reach their
 * widgets.
 */
#include "bench/paint_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

PaintWatch::PaintWatch(QWidget& widget)
    : filtered_(&widget)
    , accepts_([target = &widget](const QObject* watched) { return watched == target; })
{
    filtered_->installEventFilter(this);
}

PaintWatch::PaintWatch(std::function<bool(const QObject*)> accepts)
    : filtered_(QCoreApplication::instance())
    , accepts_(std::move(accepts))
{
    filtered_->installEventFilter(this);
}

PaintWatch::~PaintWatch() { filtered_->removeEventFilter(this); }

bool PaintWatch::WaitForPaint(std::chrono::milliseconds timeout)
{
    // The timer only wakes a loop that would otherwise wait forever.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeout);
    // WaitForMoreEvents sleeps until something arrives, so the condition is tested once per pass,
    // after all of that pass's events were handled.
    while (paints_ == 0 && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return paints_ > 0;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && accepts_(watched))
        ++paints_;
    // Returning true would swallow the event and leave the widget undrawn.
    return false;
}

std::function<bool(const QObject*)> InWindow(const QWidget& window)
{
    // The window is captured by reference, so it must outlive the predicate and any watch holding
    // it.
    return [&window](const QObject* object) {
        return object->isWidgetType() && static_cast<const QWidget*>(object)->window() == &window;
    };
}

bool ShowAndWaitForPaint(QWidget& window)
{
    // Installed before show(), so that the first paint cannot slip by uncounted.
    PaintWatch watch(InWindow(window));
    window.show();
    return watch.WaitForPaint();
}

void DrainEvents(int passes)
{
    for (int k = 0; k < passes; ++k)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}
