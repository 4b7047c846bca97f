/*
 * Shows an error's text modally over its parent window.
 */
#include "ui/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace kelmora::qt {

void ShowErrorBox(QWidget* parent, const QString& text)
{
    // Runs a nested event loop, returning only once the box closes.
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), text);
}

}  // namespace kelmora::qt
