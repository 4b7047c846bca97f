#pragma once
// What the application does with an error that ends a click handler: shows
// its message in an error box and goes on.

#include <functional>

#include <QString>

class QWidget;

namespace kelmora::qt {

// How the finished text reaches the user. The window is given one when it is
// made; tests give a recorder, so that no modal box blocks them.
using ErrorPresenter = std::function<void(QWidget* parent, const QString& text)>;

// The application's error box: a critical QMessageBox titled with the
// application's name.
void ShowErrorBox(QWidget* parent, const QString& text);

}  // namespace kelmora::qt
