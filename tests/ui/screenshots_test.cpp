// The README's pictures are what the screenshot tool draws today: a fresh
// run matches the committed ones pixel for pixel. When the window's look
// changes on purpose, `cmake --build <dir> --target screenshots` rewrites
// them.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the screenshot tool once into a temporary directory, then compares each picture there with
// its committed counterpart. If the tool fails, initTestCase fails and Qt Test skips the
// comparisons. The directory lives as long as the test object, so the pictures outlast the run
// that wrote them.
class ScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(fresh_.isValid());
        QProcess tool;
        tool.setProcessChannelMode(QProcess::ForwardedChannels);
        tool.start(QStringLiteral(KELMORA_SCREENSHOTS), {fresh_.path()});
        // False both when the tool cannot start and when it runs longer than 60 seconds. The exit
        // code below means something only after a normal exit, so that is checked first.
        QVERIFY2(tool.waitForFinished(60000), qPrintable(tool.errorString()));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 0);
    }

    void committedPictureIsFresh_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("setup screen") << "screen-setup.png";
        QTest::newRow("grid screen") << "screen-grid.png";
    }
    void committedPictureIsFresh()
    {
        QFETCH(QString, name);
        // Both sides get one format, so a difference in how the files store colour does not count.
        // A file that cannot be read stays a null image.
        const QImage drawn = QImage(fresh_.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage committed = QImage(QStringLiteral(KELMORA_DOCS "/") + name)
                                     .convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!drawn.isNull(), "the tool wrote no picture");
        QVERIFY2(!committed.isNull(), "no committed picture");
        // Must hold before the loop, which uses the drawn picture's coordinates on both.
        QCOMPARE(committed.size(), drawn.size());
        int differ = 0;
        QRect where;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != committed.pixel(x, y)) {
                    // The rectangle grows to enclose each differing pixel: (3,5) and (7,6) give "2
                    // pixels differ, within 3,5 5 by 2".
                    ++differ;
                    where |= QRect(x, y, 1, 1);
                }
        QVERIFY2(differ == 0,
            qPrintable(QString("%1 pixels differ, within %2,%3 %4 by %5")
                           .arg(differ)
                           .arg(where.x())
                           .arg(where.y())
                           .arg(where.width())
                           .arg(where.height())));
    }

private:
    QTemporaryDir fresh_;
};

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
