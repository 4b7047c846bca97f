#pragma once
// Drives the main window the way a user does, for the window's tests.

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "form/cell_rule.h"
#include "tests/support/example_2x2.h"
#include "tests/support/window_parts.h"
#include "ui/error_box.h"

namespace kelmora::testing {

using qt::ErrorPresenter;

// Records what the error box would show, instead of showing it.
class ErrorRecorder {
public:
    ErrorRecorder() = default;
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;

    // For the window: adds each text to `messages`.
    ErrorPresenter Presenter()
    {
        return [this](QWidget*, const QString& text) { messages << text; };
    }

    QStringList messages;
};

// The main window, shown and active, as a user finds it; its error boxes
// are recorded in `errors` unless it is given another presenter.
struct ShownForm {
    ErrorRecorder errors;
    TForm1 form;
    ShownForm()
        : form(errors.Presenter())
    {
        Show();
    }
    explicit ShownForm(ErrorPresenter presenter)
        : form(std::move(presenter))
    {
        Show();
    }

private:
    void Show()
    {
        form.show();
        QApplication::setActiveWindow(&form);
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the window was not exposed");
    }
};

// A text of the window model or the case tables.
inline QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Replaces a counter's text by typing, as a user selecting it and typing would.
inline void TypeCount(TSpinEdit* counter, const QString& text)
{
    counter->setFocus(Qt::MouseFocusReason);
    counter->selectAll();
    QTest::keyClick(counter, Qt::Key_Delete);
    QTest::keyClicks(counter, text);
}

// Sets both counters by typing and presses "Создать".
inline void CreateGrid(TForm1& form, int R, int C)
{
    TypeCount(Counter(form, "SpinEdit1"), QString::number(R));
    TypeCount(Counter(form, "SpinEdit2"), QString::number(C));
    Click(Button(form, "Button1"));
}

// A cell's value as the run converts it: the shown text, inner and leading
// blanks kept, trailing blanks removed.
inline QString CellText(const TMaskEdit* cell)
{
    const std::string shown = cell->displayText().toStdString();
    return QString::fromStdString(std::string(kelmora::CellValueText(shown)));
}

// Clicks into the cell, clears it and types the text.
inline void TypeCell(TMaskEdit* cell, const QString& text)
{
    Click(cell);
    cell->selectAll();
    QTest::keyClick(cell, Qt::Key_Delete);
    QTest::keyClicks(cell, text);
}

inline void TypeCell(const TForm1& form, const QString& name, const QString& text)
{
    TypeCell(Cell(form, name), text);
}

// Types the 2 by 2 example into its cells.
inline void TypeExample(const TForm1& form)
{
    for (const auto& [name, text] : kelmora::testing::ExampleCells)
        TypeCell(form, name, text);
}

// The report one press of the 2 by 2 example appends, line by line.
inline QStringList ExampleReportLines()
{
    return QString::fromUtf8(kelmora::testing::ExampleReport).split(u'\n');
}

inline QStringList MemoLines(const TForm1& form)
{
    const QString text = Memo(form)->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

}  // namespace kelmora::testing
