#include "ui/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "form/error_text.h"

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

void ShowException(QWidget* parent, std::string_view message)
{
    const std::string text = kelmora::ErrorBoxText(message);
    Presenter()(parent, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

ErrorPresenter SetErrorPresenter(ErrorPresenter presenter)
{
    ErrorPresenter previous = std::move(Presenter());
    Presenter() = presenter ? std::move(presenter) : ErrorPresenter(ShowErrorBox);
    return previous;
}
