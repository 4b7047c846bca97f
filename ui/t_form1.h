#pragma once
// The main window: the form's view in Qt widgets. The form's flow
// (form/form_flow.h) builds its seven controls at start, and "Создать" and
// "Ввод" hand the window to the flow with the window's session; the window
// only creates, places, shows and reads widgets when told. Errors go to the
// presenter the window was made with, the application's error box unless
// told otherwise. Closing the window ends the program, a box open or not.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "form/form_view.h"
#include "form/session.h"
#include "ui/destroyed_window.h"
#include "ui/error_box.h"

namespace kelmora::qt {

class TMaskEdit;

class TForm1 : public QWidget, private FormView {
    Q_OBJECT
public:
    explicit TForm1(ErrorPresenter presenter = ShowErrorBox, QWidget* parent = nullptr);

    // R and C as the counters read them now.
    int RowCount() const;
    int ColCount() const;

public slots:
    void Button1Click();
    void Button2Click();

protected:
    bool event(QEvent* event) override;

private:
    void CreateControl(const ControlSpec& control) override;
    void CreateCell(const GridCell& cell) override;
    void Show(Part part, bool shown) override;
    void Disable(Part part) override;
    void Move(Part part, Point place) override;
    void FitContent() override;
    void FocusCell(std::size_t index) override;
    std::string CounterText(Part counter) const override;
    std::string CellText(std::size_t index) const override;
    void AppendReport(std::string_view lines) override;
    void ShowError(std::string_view text) override;

    QWidget& Control(Part part) const;
    // The control as the widget its kind is made as.
    template <typename W>
    W& ControlAs(Part part) const;
    // Keeps the form's outer bounds, frame included, while the window
    // system reports the frame, until the user sizes the window himself.
    void FollowFrame();

    const ErrorPresenter presenter_;
    Session session_;
    QWidget* clientArea_ = nullptr;
    // Owned by the client area, as Qt's children are; by Part, and the cells
    // in creation order.
    std::array<QWidget*, FormControls.size()> controls_{};
    std::vector<TMaskEdit*> cells_;
    QSize frame_{0, 0};  // frame size the client size was last fitted to
    bool followFrame_ = true;
    // Removed before the base destroys the window: the program's own
    // destruction of it ends nothing.
    EndOnDestroyedWindow endOnDestroyed_{*this};
};

}  // namespace kelmora::qt
