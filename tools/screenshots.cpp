// Writes the README's pictures of the window: the setup screen, and the grid
// screen after the 2 by 2 example has been entered and run.
// Usage: kelmora_screenshots <output-folder>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "t_form1.h"
#include "t_mask_edit.h"

namespace {

bool Save(QWidget& window, const QString& path)
{
    const bool saved = window.grab().save(path);
    if (!saved)
        qWarning("could not write %s", qPrintable(path));
    return saved;
}

void Type(const TForm1& form, const char* cell, const char* text)
{
    auto* edit = form.findChild<TMaskEdit*>(cell);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, text);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? argv[1] : ".");
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    bool ok = Save(form, out.filePath("screen-setup.png"));

    QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    const char* const example[][2] = {
        {"Matrix11", "1"},
        {"Matrix12", "2"},
        {"Matrix21", "3"},
        {"Matrix22", "4"},
        {"Matrix01", "30"},
        {"Matrix02", "20"},
        {"Matrix10", "25"},
        {"Matrix20", "25"},
    };
    for (const auto& [cell, value] : example)
        Type(form, cell, value);
    QTest::mouseClick(form.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    form.findChild<QPushButton*>("Button2")->setFocus();
    ok = Save(form, out.filePath("screen-grid.png")) && ok;
    return ok ? 0 : 1;
}
