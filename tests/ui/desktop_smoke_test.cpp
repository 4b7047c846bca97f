// The real executable on a private Xvfb with openbox, as a user meets it:
// it starts with its title and outer bounds whatever Qt options it is given,
// carries its icon, builds a grid, answers one press with the report, gives
// a mouse selection in the report to other programs as the primary
// selection, and ends with status 0 when its window is closed. In the
// sanitizer build this is where leaks at exit on a real display show.

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTest>

#include "form/form_caption.h"
#include "tests/ui/desktop_test_main.h"

using namespace kelmora::testing;

namespace {

const QString Title
    = QString::fromUtf8(kelmora::FormCaption.data(), qsizetype(kelmora::FormCaption.size()));
const QRect OuterBounds(192, 107, 522, 332);
constexpr int StartTimeoutMs = 30000;

}  // namespace

class DesktopSmokeTest : public QObject {
    Q_OBJECT
public:
    explicit DesktopSmokeTest(const desktop::PrivateDesktop& desktop)
        : desktop_(desktop)
    {
    }

private slots:
    void startBuildPressClose_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList{};
        // Honoured, Qt's own options would change the title and the bounds
        // (and -reverse would mirror the window).
        QTest::newRow("Qt options ignored") << QStringList{
            "-qwindowtitle", "Другое", "-qwindowgeometry", "300x200+10+10", "-reverse"};
    }

    void startBuildPressClose()
    {
        QFETCH(QStringList, arguments);
        QProcess app;
        app.setProcessEnvironment(desktop_.Environment());
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(KELMORA_EXE), arguments);
        QVERIFY2(app.waitForStarted(StartTimeoutMs), qPrintable(app.errorString()));

        unsigned long window = 0;
        QTRY_VERIFY2_WITH_TIMEOUT((window = desktop::FindWindow(desktop_, Title)) != 0,
            "no window titled " + Title.toUtf8(), StartTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(
            desktop::FrameOnScreen(desktop_, window), OuterBounds, StartTimeoutMs);
        const QString icon = desktop_
                                 .Run(QStringLiteral("xprop"),
                                     {QStringLiteral("-id"), QString::number(window),
                                         QStringLiteral("_NET_WM_ICON")})
                                 .value_or(QString());
        QVERIFY2(icon.contains(QStringLiteral("Icon (128 x 128)")), qPrintable(icon.left(200)));

        // From the first counter: Tab to "Создать", Space; the 2 by 2 example
        // in the cells' Tab order (costs by column, supplies, demands); Tab to
        // "Ввод", Enter; Tab to the report, select all and copy.
        QVERIFY(desktop_.Run(QStringLiteral("xdotool"),
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)}));
        const QStringList keys
            = QStringLiteral("Tab Tab space 1 Tab 3 Tab 2 Tab 4 Tab 3 0 Tab 2 0 Tab "
                             "2 5 Tab 2 5 Tab Return Tab ctrl+a ctrl+c")
                  .split(u' ');
        QVERIFY(desktop_.Run(QStringLiteral("xdotool"),
            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")}
                + keys));
        QTRY_VERIFY2_WITH_TIMEOUT(
            QGuiApplication::clipboard()->text().contains(QStringLiteral("Результат: 115")),
            qPrintable(QGuiApplication::clipboard()->text()), StartTimeoutMs);

        // A drag along the report's first line, the report at 125, 21 in the
        // window: the line becomes the primary selection, which this test,
        // another X client, reads; the clipboard keeps the whole report.
        const QString id = QString::number(window);
        const QStringList drag = QStringLiteral("mousemove --window %1 131 30 mousedown 1 "
                                                "mousemove --window %1 300 30 mouseup 1")
                                     .arg(id)
                                     .split(u' ');
        QVERIFY(desktop_.Run(QStringLiteral("xdotool"), drag));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(QClipboard::Selection),
            QStringLiteral("Начальные данные"), StartTimeoutMs);
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Результат: 115")));

        QVERIFY(desktop_.Run(
            QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")}));
        const bool ended = app.waitForFinished(StartTimeoutMs);
        const QString said = QString::fromLocal8Bit(app.readAll());
        QVERIFY2(ended, qPrintable(said));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QVERIFY2(app.exitCode() == 0, qPrintable(said));
    }

private:
    const desktop::PrivateDesktop& desktop_;
};

int main(int argc, char* argv[]) { return RunOnPrivateDesktop<DesktopSmokeTest>(argc, argv); }

#include "desktop_smoke_test.moc"
