#pragma once
// What the application does with an error that ends a click handler: shows
// its message in an error box and goes on.

#include <functional>
#include <string_view>

#include <QString>

class QWidget;

// Shows the message, full stop added, through the current presenter.
void ShowException(QWidget* parent, std::string_view message);

// How the finished text reaches the user. The default is a critical
// QMessageBox titled with the application's name; tests put a recorder here
// so that no modal box blocks them. Returns the previous presenter.
using ErrorPresenter = std::function<void(QWidget* parent, const QString& text)>;
ErrorPresenter SetErrorPresenter(ErrorPresenter presenter);
