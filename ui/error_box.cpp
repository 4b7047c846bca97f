/*
 * Finishes an error's UTF-8 message and passes it to whichever presenter the caller supplied;
 * ShowErrorBox is a modal one and returns once the user dismisses it.
 */
#include "ui/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "form/error_text.h"

namespace kelmora::qt {

void ShowErrorBox(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), text);
}

void ShowException(const ErrorPresenter& presenter, QWidget* parent, std::string_view message)
{
    const std::string text = ErrorBoxText(message);
    presenter(parent, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace kelmora::qt
