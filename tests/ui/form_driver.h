#pragma once
// Drives the main window the way a user does, for the window's tests.

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "error_box.h"
#include "example_2x2.h"
#include "t_form1.h"
#include "t_mask_edit.h"
#include "t_spin_edit.h"

namespace driver {

template <typename W>
W* Find(const TForm1& form, const QString& name)
{
    W* widget = form.findChild<W*>(name);
    if (!widget)
        qFatal("no %s named %s", W::staticMetaObject.className(), qPrintable(name));
    return widget;
}

inline TSpinEdit* Counter(const TForm1& form, const char* name)
{
    return Find<TSpinEdit>(form, name);
}
inline QPushButton* Button(const TForm1& form, const char* name)
{
    return Find<QPushButton>(form, name);
}
inline QPlainTextEdit* Memo(const TForm1& form) { return Find<QPlainTextEdit>(form, "Memo1"); }
inline TMaskEdit* Cell(const TForm1& form, const QString& name)
{
    return Find<TMaskEdit>(form, name);
}
inline QWidget* ClientArea(const TForm1& form) { return Find<QWidget>(form, "ClientArea"); }

// The cells in the order the window holds them.
inline QList<TMaskEdit*> Cells(const TForm1& form)
{
    return ClientArea(form)->findChildren<TMaskEdit*>(Qt::FindDirectChildrenOnly);
}

// The main window, shown and active, as a user finds it.
struct ShownForm {
    TForm1 form;
    ShownForm()
    {
        form.show();
        QApplication::setActiveWindow(&form);
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the window was not exposed");
    }
};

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

// Types the 2 by 2 example of costs 1 2 / 3 4, supplies 30 20, demands 25 25.
inline void TypeExample(const TForm1& form)
{
    auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    for (const auto& [name, value] : kelmora::testing::Example2x2Cells)
        TypeCell(form, text(name), text(value));
}

inline QStringList MemoLines(const TForm1& form)
{
    const QString text = Memo(form)->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// Records what the error box would show, instead of showing it.
class ErrorRecorder {
public:
    ErrorRecorder()
        : previous_(SetErrorPresenter([this](QWidget*, const QString& text) { messages << text; }))
    {
    }
    ~ErrorRecorder() { SetErrorPresenter(previous_); }
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;

    QStringList messages;

private:
    ErrorPresenter previous_;
};

}  // namespace driver
