#pragma once
// Where text shows in a picture of a widget: the columns holding dark pixels.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

namespace kelmora::testing::ink {

struct Span {
    int left = -1;
    int right = -1;
    int columns = 0;
    int Width() const { return columns ? right - left : 0; }
};

// Columns with a dark pixel, scanned inside a border of `inset` pixels.
inline Span DarkColumns(const QImage& image, int inset)
{
    Span span;
    for (int x = inset; x < image.width() - inset; ++x) {
        bool dark = false;
        for (int y = inset; y < image.height() - inset && !dark; ++y)
            dark = qGray(image.pixel(x, y)) < 128;
        if (!dark)
            continue;
        if (span.left < 0)
            span.left = x;
        span.right = x;
        ++span.columns;
    }
    return span;
}

// The ink of `text` drawn whole in `font`, at the given device pixel ratio.
inline Span WholeText(const QString& text, const QFont& font, qreal ratio)
{
    QImage image(QSize(80, 30) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, 80, 30), Qt::AlignCenter, text);
    }
    return DarkColumns(image, 0);
}

// Empty when the widget shows `text` whole inside its one-pixel frame, else
// what is wrong. Anti-aliasing may gain or lose a faint column per device
// pixel of scale; a cut digit loses more and leaves ink against the frame.
inline QString CutText(QWidget& widget, const QString& text)
{
    const qreal ratio = widget.devicePixelRatioF();
    const auto frame = static_cast<int>(ratio);
    const Span whole = WholeText(text, widget.font(), ratio);
    const QImage picture = widget.grab().toImage();
    const Span shown = DarkColumns(picture, frame);
    if (whole.columns == 0)
        return "the reference text has no ink";
    if (qAbs(shown.Width() - whole.Width()) > frame || shown.left <= frame
        || shown.right >= picture.width() - 1 - frame)
        return QString("ink at %1..%2 of %3, whole text %4 wide")
            .arg(shown.left)
            .arg(shown.right)
            .arg(picture.width())
            .arg(whole.Width());
    return {};
}

}  // namespace kelmora::testing::ink
