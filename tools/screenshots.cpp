// Writes the README's pictures of the window: the setup screen, and the grid
// screen after the 2 by 2 example has been entered and run, with the focus
// on "Ввод" as the click left it. The same build draws the same pictures:
// the window is active before anything is drawn, so the focus shows, and no
// caret (which blinks) is on screen.
// Usage: kelmora_screenshots <output-folder>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "tests/support/example_2x2.h"
#include "tests/support/window_parts.h"

namespace {

bool Save(QWidget& window, const QString& path)
{
    const bool saved = window.grab().save(path);
    if (!saved)
        qWarning("could not write %s", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? argv[1] : ".");
    kelmora::qt::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowActive(&form))
        return 1;
    bool ok = Save(form, out.filePath("screen-setup.png"));

    QTest::mouseClick(kelmora::testing::Button(form, "Button1"), Qt::LeftButton);
    for (const auto& [name, text] : kelmora::testing::ExampleCells) {
        kelmora::qt::TMaskEdit* cell = kelmora::testing::Cell(form, name);
        QTest::mouseClick(cell, Qt::LeftButton);
        QTest::keyClicks(cell, text);
    }
    QPushButton* input = kelmora::testing::Button(form, "Button2");
    QTest::mouseClick(input, Qt::LeftButton);
    input->setFocus();
    ok = Save(form, out.filePath("screen-grid.png")) && ok;
    return ok ? 0 : 1;
}
