#pragma once
// The main window.
//
// Setup screen: Label1/SpinEdit1 (rows R), Label2/SpinEdit2 (columns C) and
// Button1 "Создать". Button1Click switches to the grid screen the window
// model describes: the setup controls hidden, the input grid on the client
// area, Button2 "Ввод" and the report area Memo1 beside it. Button2Click
// reads the cells into the problem state, lets the core check, solve and
// write the report, and appends that report to Memo1. Errors go to the
// presenter the window was made with, the application's error box unless
// told otherwise.

#include <memory>
#include <string_view>

#include <QWidget>

#include "core/problem_state.h"
#include "ui/error_box.h"

namespace Ui {
class TForm1;
}

namespace kelmora::qt {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(ErrorPresenter presenter = ShowErrorBox, QWidget* parent = nullptr);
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
    // The client area's control or cell of that name.
    QWidget& Control(std::string_view name) const;

    std::unique_ptr<Ui::TForm1> ui;  // the form's seven controls
    const ErrorPresenter presenter_;
    ProblemState state_{};
    QSize frame_{0, 0};  // frame size the client size was last fitted to
    bool followFrame_ = true;
};

// The program's one main window, set by main() once it exists.
extern TForm1* Form1;

}  // namespace kelmora::qt
