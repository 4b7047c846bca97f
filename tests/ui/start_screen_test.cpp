// The window as it starts, and its two counters.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QStyleOptionSpinBox>
#include <QTest>

#include "form/counter_rule.h"
#include "form/form_caption.h"
#include "form/form_layout.h"
#include "tests/support/counter_cases.h"
#include "tests/ui/form_driver.h"

using namespace kelmora::qt;
using namespace kelmora::testing;

namespace {

// The class the form builds each kind of control with.
bool HasKind(const QWidget* widget, kelmora::ControlKind kind)
{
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
    return false;
}

QString SpokenName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString("<no interface>");
}

QString CaptionOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    return {};
}

// How a user steps a counter: an arrow key, a click on an arrow button, or
// one notch of the mouse wheel over it.
enum class StepBy { Key, Button, Wheel };

void Step(TSpinEdit* counter, StepBy how, int by)
{
    switch (how) {
    case StepBy::Key:
        QTest::keyClick(counter, by > 0 ? Qt::Key_Up : Qt::Key_Down);
        break;
    case StepBy::Button: {
        QStyleOptionSpinBox option;
        option.initFrom(counter);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.frame = true;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect arrow = counter->style()->subControlRect(QStyle::CC_SpinBox, &option,
            by > 0 ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, counter);
        QTest::mouseClick(counter, Qt::LeftButton, {}, arrow.center());
        break;
    }
    case StepBy::Wheel: {
        const QPointF at(counter->width() / 2.0, counter->height() / 2.0);
        QWheelEvent wheel(at, counter->mapToGlobal(at), QPoint(), QPoint(0, by > 0 ? 120 : -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(counter, &wheel);
        break;
    }
    }
}

}  // namespace

class StartScreenTest : public QObject {
    Q_OBJECT

private slots:
    void showsSetupScreen()
    {
        ShownForm shown;
        TForm1& form = shown.form;

        QCOMPARE(form.windowTitle(),
            QString::fromUtf8(kelmora::FormCaption.data(), qsizetype(kelmora::FormCaption.size())));
        QCOMPARE(form.frameGeometry(), QRect(192, 107, 522, 332));
        QCOMPARE(form.font().family(), QString("MS Sans Serif"));
        QCOMPARE(form.font().pixelSize(), 11);
        QCOMPARE(form.RowCount(), 2);
        QCOMPARE(form.ColCount(), 2);
        QCOMPARE(Counter(form, "SpinEdit1")->text(), QString("2"));
        QCOMPARE(Counter(form, "SpinEdit2")->text(), QString("2"));
        QVERIFY(Find<QLabel>(form, "Label1")->isVisible());
        QVERIFY(Find<QLabel>(form, "Label2")->isVisible());
        QVERIFY(Button(form, "Button1")->isVisible());
        QVERIFY(!Button(form, "Button2")->isVisible());
        QVERIFY(!Memo(form)->isVisible());
        QVERIFY(Cells(form).isEmpty());
    }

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
            QCOMPARE(CaptionOf(widget), Utf8(control.caption));
            QCOMPARE(!widget->isHidden(), control.visible);
            if (!control.spokenName.empty())
                QCOMPARE(widget->accessibleName(), Utf8(control.spokenName));
            QCOMPARE(SpokenName(widget),
                Utf8(control.spokenName.empty() ? control.caption : control.spokenName));
            if (const auto* counter = qobject_cast<const TSpinEdit*>(widget)) {
                QCOMPARE(counter->minimum(), kelmora::CounterMin);
                QCOMPARE(counter->maximum(), kelmora::CounterMax);
                QCOMPARE(counter->value(), kelmora::CounterStart);
                QCOMPARE(counter->text(), QString::number(kelmora::CounterStart));
            }
        }
        QCOMPARE(order, modelOrder);
        QCOMPARE(form.windowTitle(), Utf8(kelmora::FormCaption));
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

    void controlsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("SpinEdit1") << "SpinEdit1" << QRect(8, 24, 49, 22);
        QTest::newRow("SpinEdit2") << "SpinEdit2" << QRect(72, 24, 49, 22);
        QTest::newRow("Button1") << "Button1" << QRect(48, 56, 75, 25);
        QTest::newRow("Button2") << "Button2" << QRect(144, 16, 50, 25);
        QTest::newRow("Memo1") << "Memo1" << QRect(144, 56, 185, 177);
    }

    void controlsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        TForm1 form;
        QCOMPARE(Find<QWidget>(form, name)->geometry(), geometry);
    }

    // Labels keep their place and height and grow to show the whole caption.
    void labelsShowWholeCaption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label1") << "Label1" << QPoint(8, 8) << QString("Строки");
        QTest::newRow("Label2") << "Label2" << QPoint(72, 8) << QString("Столбцы");
    }

    void labelsShowWholeCaption()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, position);
        QFETCH(QString, caption);
        TForm1 form;
        const QLabel* label = Find<QLabel>(form, name);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->pos(), position);
        QCOMPARE(label->height(), 13);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(caption));
    }

    void buttonsHaveCaptionsWithoutAccelerators()
    {
        TForm1 form;
        QCOMPARE(Button(form, "Button1")->text(), QString("Создать"));
        QCOMPARE(Button(form, "Button2")->text(), QString("Ввод"));
        QAccessibleInterface* report = QAccessible::queryAccessibleInterface(Memo(form));
        QVERIFY(report);
        QVERIFY(report->state().readOnly);
        QVERIFY(Memo(form)->toPlainText().isEmpty());
    }

    // What a counter reads once focus has left it, for what the user typed.
    void typedCountIsClampedOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        for (const kelmora::testing::CounterCase& c : kelmora::testing::CounterCases)
            QTest::newRow(c.name.data()) << Utf8(c.typed) << c.value << Utf8(c.shown);
    }

    void typedCountIsClampedOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(QString, shown);
        ShownForm window;
        TForm1& form = window.form;
        TSpinEdit* rows = Counter(form, "SpinEdit1");
        TypeCount(rows, typed);
        QCOMPARE(rows->Value(), value);  // read before focus leaves, too
        Counter(form, "SpinEdit2")->setFocus(Qt::TabFocusReason);
        QCOMPARE(rows->Value(), value);
        QCOMPARE(rows->text(), shown);
        QCOMPARE(form.RowCount(), value);
    }

    void emptyCounterReadsMinimum()
    {
        TForm1 form;
        TSpinEdit* cols = Counter(form, "SpinEdit2");
        cols->setFocus(Qt::MouseFocusReason);
        cols->selectAll();
        QTest::keyClick(cols, Qt::Key_Backspace);
        QCOMPARE(cols->text(), QString());
        QCOMPARE(cols->Value(), 2);
        QCOMPARE(form.ColCount(), 2);
    }

    void arrowsStepByOne()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        TSpinEdit* rows = Counter(form, "SpinEdit1");
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Up);
        QCOMPARE(rows->Value(), 3);
        QTest::keyClick(rows, Qt::Key_Up);
        QTest::keyClick(rows, Qt::Key_Down);
        QCOMPARE(rows->Value(), 3);
        for (int k = 0; k < 12; ++k)
            QTest::keyClick(rows, Qt::Key_Up);
        QCOMPARE(rows->Value(), 10);
        for (int k = 0; k < 12; ++k)
            QTest::keyClick(rows, Qt::Key_Down);
        QCOMPARE(rows->Value(), 2);
        rows->stepBy(1);  // what the up button does
        QCOMPARE(rows->Value(), 3);
    }

    // A step starts from the text as it stands, typed out of the range
    // too, and lands in the range.
    void stepStartsFromTheText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("by");
        QTest::addColumn<int>("value");
        const std::pair<StepBy, const char*> ways[] = {
            {StepBy::Key, "arrow key"}, {StepBy::Button, "arrow button"}, {StepBy::Wheel, "wheel"}};
        for (const auto& [how, way] : ways)
            for (const kelmora::testing::CounterStepCase& c : kelmora::testing::CounterStepCases)
                QTest::addRow("%s, %s", way, c.name.data())
                    << Utf8(c.typed) << int(how) << c.by << c.value;
    }

    void stepStartsFromTheText()
    {
        QFETCH(QString, typed);
        QFETCH(int, how);
        QFETCH(int, by);
        QFETCH(int, value);
        ShownForm shown;
        TSpinEdit* cols = Counter(shown.form, "SpinEdit2");
        TypeCount(cols, typed);
        Step(cols, StepBy(how), by);
        QCOMPARE(cols->text(), QString::number(value));
        QCOMPARE(cols->Value(), value);
        QCOMPARE(shown.form.ColCount(), value);
    }

    // Only the arrows step a counter, by one: Page Up and Page Down do
    // nothing, as on Windows.
    void pageKeysDoNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("PageUp") << int(Qt::Key_PageUp);
        QTest::newRow("PageDown") << int(Qt::Key_PageDown);
    }

    void pageKeysDoNothing()
    {
        QFETCH(int, key);
        ShownForm shown;
        TSpinEdit* cols = Counter(shown.form, "SpinEdit2");
        TypeCount(cols, "5");
        QTest::keyClick(cols, Qt::Key(key));
        QCOMPARE(cols->text(), QString("5"));
        QCOMPARE(cols->Value(), 5);
        QCOMPARE(cols->value(), 5);
    }

    // "Создать" takes the focus from a counter before its handler reads it.
    void createReadsTypedCounts()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        TypeCount(Counter(form, "SpinEdit1"), "25");
        TypeCount(Counter(form, "SpinEdit2"), "1");
        Click(Button(form, "Button1"));
        QCOMPARE(Cells(form).size(), 10 * 2 + 10 + 2);
    }
};

QTEST_MAIN(StartScreenTest)
#include "start_screen_test.moc"
