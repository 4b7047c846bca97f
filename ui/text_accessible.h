#pragma once
// What the accessible texts of the window's own widgets (the report area,
// the input cells) answer alike, and how the framework is told to use them.

#include <QAccessibleWidget>

namespace kelmora::qt {

// The framework's object for the widget, with the text interface; the
// kind gives the widget's text, its selection and caret.
template <typename Widget>
class TextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextAccessible(Widget* widget)
        : QAccessibleWidget(widget, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Selecting brings the text into view.
        setSelection(0, startIndex, endIndex);
    }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        // One font and colour throughout.
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    Widget& Shown() const { return *static_cast<Widget*>(widget()); }
};

// Makes the framework use Accessible for every Widget; idempotent.
template <typename Widget, typename Accessible>
void InstallTextAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& className, QObject* object) -> QAccessibleInterface* {
                if (className == QLatin1String(Widget::staticMetaObject.className()) && object
                    && object->isWidgetType())
                    return new Accessible(static_cast<Widget*>(object));
                return nullptr;
            });
        return true;
    }();
    (void)installed;
}

}  // namespace kelmora::qt
