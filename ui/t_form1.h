#pragma once
// The main window.
//
// Setup screen: Label1/SpinEdit1 (rows R), Label2/SpinEdit2 (columns C) and
// Button1 "Создать". Button1Click hides them, builds the input grid on the
// client area and shows Button2 "Ввод" and the report area Memo1 beside it.
// Button2Click reads the cells into the problem state, lets the core check,
// solve and write the report, and appends that report to Memo1. Errors go to
// ShowException, which plays the application's error box.

#include <memory>

#include <QWidget>

#include "core/problem_state.h"

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // R and C, read from the counters whenever they are needed.
    int RowCount() const;
    int ColCount() const;

public slots:
    void Button1Click();
    void Button2Click();

protected:
    bool event(QEvent* event) override;

private:
    // Keeps the form's outer bounds, frame included, while the window
    // system reports the frame, until the user sizes the window himself.
    void FollowFrame();

    std::unique_ptr<Ui::TForm1> ui;  // the form's seven controls
    kelmora::ProblemState state_{};
    QSize frame_{0, 0};  // frame size the client size was last fitted to
    bool followFrame_ = true;
};

// The program's one main window, set by main() once it exists.
extern TForm1* Form1;
