// The report area's wrapped rows in its picture, at the scale
// QT_SCALE_FACTOR sets: each row ends inside the text's margin on the
// right, as wide as the one on the left, and none runs on under the edge.

#include <cmath>

#include <QApplication>
#include <QTest>

#include "ui/t_memo.h"

using kelmora::qt::TMemo;

namespace {

// A report's rows: its header, a line that wraps into several rows, and
// the last, short one.
QString Report()
{
    QStringList numbers;
    for (int k = 1; k <= 60; ++k)
        numbers << QString::number(k * 37 % 1000);
    return QStringLiteral("Начальные данные\n") + numbers.join(u' ') + QStringLiteral("\n1 2 30");
}

bool Ink(QRgb pixel) { return qGray(pixel) < 128; }

}  // namespace

class MemoMarginTest : public QObject {
    Q_OBJECT

private slots:
    // Every width from a narrow area to the window's: the rows wrap at a
    // different word at each, so that some row ends at the text's very
    // edge, where a row wrapped at a wider measure would reach the margin.
    void wrappedRowsEndInsideTheMargin()
    {
        TMemo memo;
        memo.resize(185, 177);
        memo.Append(Report());
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        for (int width = 140; width <= 185; ++width) {
            memo.resize(width, 177);
            const QRect view = memo.viewport()->geometry();
            // The text starts a margin in from the area's left; its right
            // margin is as wide.
            const int margin = memo.CharacterRect(0).left();
            QVERIFY2(margin > 0, "the text has no margin on the left");
            bool wrapped = false;
            for (std::size_t row = 0; row < memo.Model().RowCount(); ++row)
                wrapped = wrapped || memo.Model().Wrapped(row);
            QVERIFY2(wrapped, qPrintable(QString("no row wraps at %1 pixels").arg(width)));

            const QImage picture = memo.grab().toImage();
            const qreal ratio = picture.devicePixelRatio();
            // The device pixels wholly in the right margin, short of the frame.
            const auto from = static_cast<int>(std::ceil((view.right() + 1 - margin) * ratio));
            const auto to = static_cast<int>(std::floor((view.right() + 1) * ratio)) - 1;
            const auto top = static_cast<int>(std::ceil(view.top() * ratio));
            const auto bottom = static_cast<int>(std::floor((view.bottom() + 1) * ratio)) - 1;
            QVERIFY(from <= to);
            int textInk = 0;
            for (int y = top; y <= bottom; ++y) {
                for (int x = static_cast<int>(view.left() * ratio); x < from; ++x)
                    textInk += Ink(picture.pixel(x, y)) ? 1 : 0;
                for (int x = from; x <= to; ++x)
                    QVERIFY2(!Ink(picture.pixel(x, y)),
                        qPrintable(QString("ink in the right margin at %1,%2 of %3 pixels, %4 wide")
                                       .arg(x)
                                       .arg(y)
                                       .arg(picture.width())
                                       .arg(width)));
            }
            QVERIFY2(textInk > 0, "no text drawn");
        }
    }
};

QTEST_MAIN(MemoMarginTest)
#include "memo_margin_test.moc"
