// The real executable starts headless and keeps running until it is closed,
// whatever it is given on the command line.

#include <QProcess>
#include <QTest>

class AppSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void startsAndStaysUp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList{};
        // Honoured, Qt's own option would end the program at once.
        QTest::newRow("Qt's -platform") << QStringList{"-platform", "nosuch"};
        QTest::newRow("stray words") << QStringList{"--help", "file.txt"};
    }

    void startsAndStaysUp()
    {
        QFETCH(QStringList, arguments);
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(KELMORA_EXE, arguments);
        QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));
        // Still running after its start-up: it did not crash or exit.
        QVERIFY(!app.waitForFinished(1500));
        QCOMPARE(app.state(), QProcess::Running);
        app.terminate();
        QVERIFY(app.waitForFinished(10000));
    }
};

QTEST_MAIN(AppSmokeTest)
#include "app_smoke_test.moc"
