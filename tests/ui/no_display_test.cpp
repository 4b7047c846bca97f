// Started where there is no graphical session (a text console, ssh without
// X forwarding), the program says in Russian and English that it is a
// window program and needs one, and ends with status 1, without a crash.

#include <QProcess>
#include <QTest>

class NoDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void saysItNeedsAGraphicalSession_data()
    {
        QTest::addColumn<QStringList>("set");  // NAME=value pairs on top of no display
        QTest::newRow("no display variables") << QStringList{};
        QTest::newRow("empty display variables") << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="};
        QTest::newRow("X asked for by name") << QStringList{"QT_QPA_PLATFORM=xcb"};
    }
    void saysItNeedsAGraphicalSession()
    {
        QFETCH(QStringList, set);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        for (const QString& pair : set)
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(KELMORA_EXE), {});
        QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));
        QVERIFY(app.waitForFinished(30000));
        const QString said = QString::fromUtf8(app.readAllStandardError());
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QVERIFY2(app.exitCode() == 1, qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("оконная программа"))
                && said.contains(QStringLiteral("графический сеанс")),
            qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("window program"))
                && said.contains(QStringLiteral("graphical session")),
            qPrintable(said));
        QCOMPARE(app.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "no_display_test.moc"
