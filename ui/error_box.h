#pragma once
// What the application does with an error that ends a click handler: shows
// its message in an error box and goes on.

#include <functional>
#include <string_view>

#include <QString>

class QWidget;

namespace kelmora::qt {

// How the finished text reaches the user. The window is given one when it is
// made; tests give a recorder, so that no modal box blocks them.
using ErrorPresenter = std::function<void(QWidget* parent, const QString& text)>;

// The application's error box: a critical QMessageBox titled with the
// application's name.
void ShowErrorBox(QWidget* parent, const QString& text);

// Shows the message, full stop added, through the presenter.
void ShowException(const ErrorPresenter& presenter, QWidget* parent, std::string_view message);

}  // namespace kelmora::qt
