// What only the Qt window shows of its start screen and counters: the
// widgets' classes and the spin box's own value. The rest is the shared
// scenarios' (tests/support/scenarios/).

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QTest>

#include "form/counter_rule.h"
#include "form/form_caption.h"
#include "form/form_layout.h"
#include "tests/ui/compare_text.h"
#include "tests/ui/form_driver.h"

using namespace kelmora::qt;
using namespace kelmora::testing;

namespace {

// The class the form builds each kind of control with.
bool HasKind(const QWidget* widget, kelmora::ControlKind kind)
{
    // qobject_cast gives null for another class but accepts a derived one, so a subclass of the
    // expected control passes too.
    switch (kind) {
    case kelmora::ControlKind::Counter:
        return qobject_cast<const TSpinEdit*>(widget) != nullptr;
    case kelmora::ControlKind::Label:
        return qobject_cast<const QLabel*>(widget) != nullptr;
    case kelmora::ControlKind::Button:
        return qobject_cast<const QPushButton*>(widget) != nullptr;
    case kelmora::ControlKind::Report:
        return qobject_cast<const TMemo*>(widget) != nullptr;
    }
    // Reached only with a value that is none of the four kinds.
    return false;
}

QString SpokenName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString("<no interface>");
}

// Other widgets give a null string, which compares equal to an empty one, so a control without a
// caption must have an empty caption in the model.
QString CaptionOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    return {};
}

}  // namespace

class StartScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The form's font; the rest of the start screen is a shared scenario
    // (tests/support/scenarios/start_screen_scenarios.cpp).
    void formFont()
    {
        ShownForm shown;
        QCOMPARE(shown.form.font().family(), QString("MS Sans Serif"));
        QCOMPARE(shown.form.font().pixelSize(), 11);
    }

    // children() lists each direct child in stacking order, which is creation order unless a
    // widget is raised or lowered. An added, missing or moved child therefore fails here.
    void controlsInFormOrder()
    {
        TForm1 form;
        QStringList names;
        for (const QObject* child : ClientArea(form)->children())
            names << child->objectName();
        QCOMPARE(names,
            (QStringList{
                "SpinEdit1", "SpinEdit2", "Label1", "Label2", "Button1", "Button2", "Memo1"}));
    }

    // The window is built from the window model alone, so an edit of
    // FormControls shows in it with no other edit: every control, in its
    // order, of its kind, at its place with its size, caption, visibility
    // and the name a screen reader says (a label's is its caption), the
    // counters over the model's range.
    void formIsTheModels()
    {
        TForm1 form;
        QStringList order;
        for (const QObject* child : ClientArea(form)->children())
            order << child->objectName();
        QStringList modelOrder;
        for (const kelmora::ControlSpec& control : kelmora::FormControls) {
            const QString name = Utf8(control.name);
            modelOrder << name;
            QWidget* widget = Find<QWidget>(form, name);
            QVERIFY2(HasKind(widget, control.kind), qPrintable(name));
            const kelmora::Bounds& b = control.bounds;
            if (control.kind == kelmora::ControlKind::Label) {
                // A label keeps its place and height and grows to its caption.
                QCOMPARE(widget->pos(), QPoint(b.left, b.top));
                QCOMPARE(widget->height(), b.height);
                QVERIFY(widget->width() >= b.width);
            } else {
                QCOMPARE(widget->geometry(), QRect(b.left, b.top, b.width, b.height));
            }
            KELMORA_COMPARE_TEXT(CaptionOf(widget), Utf8(control.caption));
            QCOMPARE(!widget->isHidden(), control.visible);
            if (!control.spokenName.empty())
                KELMORA_COMPARE_TEXT(widget->accessibleName(), Utf8(control.spokenName));
            KELMORA_COMPARE_TEXT(SpokenName(widget),
                Utf8(control.spokenName.empty() ? control.caption : control.spokenName));
            if (const auto* counter = qobject_cast<const TSpinEdit*>(widget)) {
                QCOMPARE(counter->minimum(), kelmora::CounterMin);
                QCOMPARE(counter->maximum(), kelmora::CounterMax);
                QCOMPARE(counter->value(), kelmora::CounterStart);
                KELMORA_COMPARE_TEXT(counter->text(), QString::number(kelmora::CounterStart));
            }
        }
        QCOMPARE(order, modelOrder);
        KELMORA_COMPARE_TEXT(form.windowTitle(), Utf8(kelmora::FormCaption));
        QCOMPARE(form.font().family(), Utf8(kelmora::FontName));
        QCOMPARE(form.font().pixelSize(), kelmora::FontPixels);
    }

    // Tab goes through the controls in the form's order: the window makes
    // them in it and sets no order of its own.
    void tabOrderIsTheForms()
    {
        TForm1 form;
        QStringList names;
        for (const kelmora::ControlSpec& control : kelmora::FormControls)
            names << Utf8(control.name);
        QStringList chain;
        QWidget* widget = &form;
        do {
            if (names.contains(widget->objectName()))
                chain << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != &form);
        QCOMPARE(chain, names);
    }

    // Page Up and Page Down leave the spin box's own value as they leave
    // the counter's text (a shared scenario, KeyInCounter).
    void pageKeysLeaveTheSpinBoxValue_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("PageUp") << int(Qt::Key_PageUp);
        QTest::newRow("PageDown") << int(Qt::Key_PageDown);
    }

    void pageKeysLeaveTheSpinBoxValue()
    {
        QFETCH(int, key);
        ShownForm shown;
        TSpinEdit* cols = Counter(shown.form, "SpinEdit2");
        TypeCount(cols, "5");
        QTest::keyClick(cols, Qt::Key(key));
        QCOMPARE(cols->value(), 5);
    }
};

QTEST_MAIN(StartScreenTest)
#include "start_screen_test.moc"
