#pragma once
// Input a user makes that the plain QTest calls do not cover: any character
// typed (QTest::keyClicks takes Latin-1 only), pastes through the clipboard
// and clicks that land on whatever child is under the pointer. Keys may go
// to a widget or, as a keyboard's do, to the window, which hands them to
// whatever has focus there.

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace kelmora::testing::user {

// One key press per character; those outside ASCII come as the text a
// keyboard layout would send with them.
template <typename Target>  // QWidget or QWindow
void TypeChars(Target* target, const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f)
            QTest::keyClick(target, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Puts the text on the clipboard and presses Ctrl+V.
template <typename Target>
void Paste(Target* target, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

// Clicks at a point of the widget, delivered to the child drawn there (the
// arrows or the text field of a counter, say), as the pointer would be.
inline void ClickAt(QWidget* widget, QPoint at, bool twice = false)
{
    QWidget* target = widget;
    if (QWidget* child = widget->childAt(at)) {
        at = child->mapFrom(widget, at);
        target = child;
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    if (twice) {
        // The second press of a double click comes as the double-click event.
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    }
}

}  // namespace kelmora::testing::user
