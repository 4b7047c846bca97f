// Started where there is no graphical session (a text console, ssh without
// X forwarding), or one it cannot reach (a display gone, a Wayland socket
// that is not there), the program says in Russian and English that it is a
// window program and needs one, names what it tried, and ends with status 1,
// without a crash.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ui/application.h"

class NoDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void saysItNeedsAGraphicalSession_data()
    {
        QTest::addColumn<QStringList>("set");  // NAME=value pairs on top of no display
        QTest::addColumn<QString>("named");  // what the message names as tried
        QTest::newRow("no display variables") << QStringList{} << QString();
        QTest::newRow("empty display variables")
            << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << QString();
        QTest::newRow("X asked for by name") << QStringList{"QT_QPA_PLATFORM=xcb"} << QString();
        // No X server listens on so high a display, and the Wayland socket
        // is looked for in a folder of the test's own.
        QTest::newRow("X display not there") << QStringList{"DISPLAY=:973"} << "DISPLAY=:973";
        QTest::newRow("Wayland socket not there")
            << QStringList{"WAYLAND_DISPLAY=kelmora-none"} << "WAYLAND_DISPLAY=kelmora-none";
        QTest::newRow("neither there")
            << QStringList{"DISPLAY=:973", "WAYLAND_DISPLAY=kelmora-none"}
            << "DISPLAY=:973, WAYLAND_DISPLAY=kelmora-none";
    }
    void saysItNeedsAGraphicalSession()
    {
        QFETCH(QStringList, set);
        QFETCH(QString, named);
        const QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
            {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(name);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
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
        QVERIFY2(said.contains(named), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("Reinstalling")), qPrintable(said));
        QCOMPARE(app.readAllStandardOutput(), QByteArray());
    }

    // Wayland where the session is Wayland, X11 through XWayland after it;
    // X11 elsewhere; whatever the user asks for first of all.
    void choosesThePlatformOfTheSession_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("platforms");
        QTest::newRow("X11 session") << ""
                                     << "x11"
                                     << ""
                                     << ":0"
                                     << "xcb";
        QTest::newRow("X11 session with a Wayland socket") << ""
                                                           << "x11"
                                                           << "wayland-0"
                                                           << ":0"
                                                           << "xcb";
        QTest::newRow("Wayland session with XWayland") << ""
                                                       << "wayland"
                                                       << "wayland-0"
                                                       << ":0"
                                                       << "wayland;xcb";
        QTest::newRow("Wayland only") << ""
                                      << ""
                                      << "wayland-0"
                                      << ""
                                      << "wayland";
        QTest::newRow("display only") << ""
                                      << ""
                                      << ""
                                      << ":0"
                                      << "xcb";
        QTest::newRow("asked for") << "offscreen"
                                   << "wayland"
                                   << "wayland-0"
                                   << ":0"
                                   << "offscreen";
    }
    void choosesThePlatformOfTheSession()
    {
        QFETCH(QString, asked);
        QFETCH(QString, session);
        QFETCH(QString, wayland);
        QFETCH(QString, display);
        QFETCH(QString, platforms);
        QCOMPARE(QString::fromStdString(kelmora::qt::PlatformsToTry(asked.toStdString(),
                     session.toStdString(), wayland.toStdString(), display.toStdString())),
            platforms);
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "no_display_test.moc"
