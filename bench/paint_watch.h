#pragma once
// Counts the paint events of a widget (or of every widget a test picks) and
// runs the event loop until one arrives, so a benchmark can stop its clock
// once the screen shows the result.

#include <chrono>
#include <functional>

#include <QObject>

class QWidget;

class PaintWatch : public QObject {
public:
    // Paints of this one widget; the filter sits on the widget itself.
    explicit PaintWatch(QWidget& widget);
    // Paints of every object the predicate accepts; the filter sits on the
    // application, so it sees widgets created after the watch.
    explicit PaintWatch(std::function<bool(const QObject*)> accepts);
    ~PaintWatch() override;

    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    int Paints() const { return paints_; }
    void Reset() { paints_ = 0; }

    // Runs the event loop until a paint has been seen, finishing the pass
    // that delivered it: when it returns true the whole frame that paint
    // belonged to is drawn and handed to the platform. False after timeout.
    bool WaitForPaint(std::chrono::milliseconds timeout = std::chrono::seconds(10));

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* filtered_ = nullptr;
    std::function<bool(const QObject*)> accepts_;
    int paints_ = 0;
};

// Accepts the window and every widget in it: a window whose area is covered
// by opaque children (a scroll area's content is) gets no paint event of its
// own, only they do.
std::function<bool(const QObject*)> InWindow(const QWidget& window);

// Shows the window and waits for its first frame; false when none came.
bool ShowAndWaitForPaint(QWidget& window);

// Runs the event loop briefly without waiting: what a few idle passes
// after a frame would do (deferred layouts, late updates).
void DrainEvents(int passes = 3);
