// The report area's frame in the window's picture, at the scale
// QT_SCALE_FACTOR sets: every edge shows it along its whole length, wherever
// the area sits on the device pixels.

#include <QApplication>
#include <QTest>

#include "ui/t_memo.h"

namespace {

// A pixel of the frame: darker than both the window's ground and the text's.
bool FrameInk(QRgb pixel, QRgb ground) { return qGray(pixel) < qGray(ground) - 24; }

}  // namespace

class MemoFrameTest : public QObject {
    Q_OBJECT

private slots:
    void frameOnEveryEdge_data()
    {
        // Offsets whose device pixels start at every fraction the scales
        // give: .25, .5 and .75 of a pixel, and whole.
        QTest::addColumn<QPoint>("at");
        QTest::newRow("at 0,0") << QPoint(0, 0);
        QTest::newRow("at 1,1") << QPoint(1, 1);
        QTest::newRow("at 2,3") << QPoint(2, 3);
        QTest::newRow("where the window has it") << QPoint(125, 21);
    }
    void frameOnEveryEdge()
    {
        QFETCH(QPoint, at);
        QWidget window;
        window.resize(340, 220);
        TMemo memo(&window);
        memo.setGeometry(QRect(at, QSize(185, 177)));
        memo.Append(u"Начальные данные\n1 2 30");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage picture = window.grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        const QRgb ground = window.palette().color(QPalette::Window).rgb();
        // The device pixels each edge's logical pixel touches.
        const auto first = [ratio](int logical) { return static_cast<int>(logical * ratio); };
        const auto last = [ratio](int logical) {
            return static_cast<int>(std::ceil((logical + 1) * ratio)) - 1;
        };
        const QRect area = memo.geometry();
        const auto inkAcross = [&](int along, bool vertical, int edge) {
            for (int k = first(edge); k <= last(edge); ++k) {
                const QPoint pixel = vertical ? QPoint(k, along) : QPoint(along, k);
                if (FrameInk(picture.pixel(pixel), ground))
                    return true;
            }
            return false;
        };
        // Along each edge, short of the corners.
        for (int y = last(area.top()) + 1; y < first(area.bottom()); ++y) {
            QVERIFY2(inkAcross(y, true, area.left()), qPrintable(QString("left, row %1").arg(y)));
            QVERIFY2(inkAcross(y, true, area.right()), qPrintable(QString("right, row %1").arg(y)));
        }
        for (int x = last(area.left()) + 1; x < first(area.right()); ++x) {
            QVERIFY2(inkAcross(x, false, area.top()), qPrintable(QString("top, column %1").arg(x)));
            QVERIFY2(inkAcross(x, false, area.bottom()),
                qPrintable(QString("bottom, column %1").arg(x)));
        }
    }
};

QTEST_MAIN(MemoFrameTest)
#include "memo_frame_test.moc"
