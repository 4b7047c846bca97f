#pragma once
// Where text shows in a picture of a widget: the columns holding dark pixels.

#include <QImage>
#include <QPainter>

namespace ink {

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

}  // namespace ink
