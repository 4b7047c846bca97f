#include "error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

void ShowErrorBox(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), text);
}

ErrorPresenter& Presenter()
{
    static ErrorPresenter presenter = ShowErrorBox;
    return presenter;
}

}  // namespace

QString WithFullStop(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowException(QWidget* parent, const QString& message)
{
    Presenter()(parent, WithFullStop(message));
}

ErrorPresenter SetErrorPresenter(ErrorPresenter presenter)
{
    ErrorPresenter previous = std::move(Presenter());
    Presenter() = presenter ? std::move(presenter) : ErrorPresenter(ShowErrorBox);
    return previous;
}
