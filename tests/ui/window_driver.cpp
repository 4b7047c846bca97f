// The window scenarios' driver for the Qt window: keys and clicks through
// QTest to the widgets, as a user's would arrive.

#include "tests/support/window_driver.h"

#include <algorithm>
#include <utility>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "tests/support/key_chord.h"
#include "tests/ui/form_driver.h"
#include "tests/ui/ink.h"
#include "tests/ui/keyboard_user.h"

namespace kelmora::testing {
namespace {

// Carries out the window scenarios' steps on a live form. A control is named by a string, looked
// up by object name, then typed into, clicked or read through its widget class. Steps that need
// the keyboard pass through Focused, which moves the focus only when the control lacks it, while
// the assistive tool's steps go through the accessibility interfaces and leave the focus alone.
// Failures are recorded with ADD_FAILURE, which does not stop the scenario, so helpers still
// return a neutral value that their callers must cope with.
Qt::Key QtKey(Key key)
{
    // There is no default label, so a compiler that checks enum switches can point out a Key added
    // later without a case.
    switch (key) {
    case Key::Tab:
        return Qt::Key_Tab;
    case Key::Enter:
        return Qt::Key_Return;
    case Key::Escape:
        return Qt::Key_Escape;
    case Key::Up:
        return Qt::Key_Up;
    case Key::Down:
        return Qt::Key_Down;
    case Key::PageUp:
        return Qt::Key_PageUp;
    case Key::PageDown:
        return Qt::Key_PageDown;
    case Key::Backspace:
        return Qt::Key_Backspace;
    case Key::Left:
        return Qt::Key_Left;
    case Key::Right:
        return Qt::Key_Right;
    case Key::Home:
        return Qt::Key_Home;
    case Key::Delete:
        return Qt::Key_Delete;
    }
    return Qt::Key_unknown;
}

// Named keys are tried first, then a single capital letter: "C" gives Key_A + 2, which is Key_C
// because Qt numbers the letters in alphabetical order. Lower-case letters and digits match
// neither and fail the test.
Qt::Key QtKey(std::string_view name)
{
    static constexpr std::pair<std::string_view, Qt::Key> named[] = {{"Tab", Qt::Key_Tab},
        {"Home", Qt::Key_Home}, {"End", Qt::Key_End}, {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down},
        {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}, {"Enter", Qt::Key_Return},
        {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}, {"Insert", Qt::Key_Insert}};
    for (const auto& [key, code] : named)
        if (key == name)
            return code;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<Qt::Key>(Qt::Key_A + (name[0] - 'A'));
    ADD_FAILURE() << "no key named " << name;
    return Qt::Key_unknown;
}

std::string Std(const QString& text) { return text.toStdString(); }

// The result may still be null after the failure is recorded, so callers check it before use.
QAccessibleInterface* Accessible(QWidget* widget, std::string_view control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        ADD_FAILURE() << "no accessible interface for " << control;
    return face;
}

// A point of the line edit where a click puts the caret before the place.
QPoint PointOfPlace(QLineEdit* edit, int place)
{
    // Tries each x from the left at mid-height, so the leftmost pixel that maps to the place wins.
    // If none does, the caller goes on with the point 0,0 after the failure.
    for (int x = 0; x < edit->width(); ++x)
        if (edit->cursorPositionAt(QPoint(x, edit->height() / 2)) == place)
            return {x, edit->height() / 2};
    ADD_FAILURE() << "no point of the edit is at place " << place;
    return {};
}

// Keeps no copy of the window's state: reads ask the widgets at the time of the call, so a read
// after a step sees what that step did.
class QtWindow final : public WindowDriver {
public:
    void SetText(std::string_view control, std::string_view text) override
    {
        // Only counters and cells take text here; a label, button or report area ends in the
        // failure branch.
        QWidget* widget = Widget(control);
        if (auto* counter = qobject_cast<TSpinEdit*>(widget))
            TypeCount(counter, Utf8(text));
        else if (auto* cell = qobject_cast<TMaskEdit*>(widget))
            TypeCell(cell, Utf8(text));
        else
            ADD_FAILURE() << "no text to type into " << control;
    }

    void PressKey(std::string_view control, Key key) override
    {
        QWidget* widget = Focused(control);
        QTest::keyClick(widget, QtKey(key));
    }

    // The name must be a counter's. Only the sign of by matters: one call makes one step, so 1 and
    // 5 both step up once.
    void Step(std::string_view counter, StepBy how, int by) override
    {
        auto* spin = qobject_cast<TSpinEdit*>(Focused(counter));
        switch (how) {
        case StepBy::Key:
            QTest::keyClick(spin, by > 0 ? Qt::Key_Up : Qt::Key_Down);
            break;
        case StepBy::Button: {
            // The arrow's rectangle is asked of the style, so the click follows whatever style is
            // in use. The option is filled by hand because the spin box's own initStyleOption is
            // protected; both arrows are marked enabled in this option only, not in the widget.
            QStyleOptionSpinBox option;
            option.initFrom(spin);
            option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
            option.frame = true;
            option.stepEnabled
                = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
            const QRect arrow = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                by > 0 ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
            QTest::mouseClick(spin, Qt::LeftButton, {}, arrow.center());
            break;
        }
        case StepBy::Wheel: {
            // Wheel angles are in eighths of a degree, so 120 is one usual notch of 15 degrees,
            // and a positive one steps up. sendEvent delivers at once, which lets the event live
            // on the stack.
            const QPointF at(spin->width() / 2.0, spin->height() / 2.0);
            QWheelEvent wheel(at, spin->mapToGlobal(at), QPoint(), QPoint(0, by > 0 ? 120 : -120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(spin, &wheel);
            break;
        }
        }
    }

    // The qualified name is needed: inside the class a plain Click finds this member, which hides
    // the free function.
    void Click(std::string_view control) override { kelmora::testing::Click(Widget(control)); }

    std::string Text(std::string_view control) const override
    {
        const QWidget* widget = Widget(control);
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return Std(label->text());
        if (const auto* button = qobject_cast<const QPushButton*>(widget))
            return Std(button->text());
        if (const auto* counter = qobject_cast<const TSpinEdit*>(widget))
            return Std(counter->text());
        if (const auto* memo = qobject_cast<const TMemo*>(widget))
            return Std(memo->toPlainText());
        if (const auto* cell = qobject_cast<const TMaskEdit*>(widget))
            return Std(CellText(cell));
        ADD_FAILURE() << "no text to read from " << control;
        return {};
    }

    // The corner is relative to the control's parent widget, unlike Frame, whose corner is in
    // screen coordinates.
    Box Bounds(std::string_view control) const override
    {
        const QRect r = Widget(control)->geometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }

    // This is the text's advance width in the control's own font, without any padding or border
    // the control adds.
    int TextWidth(std::string_view control) const override
    {
        const QWidget* widget = Widget(control);
        return widget->fontMetrics().horizontalAdvance(Utf8(Text(control)));
    }

    // isVisible is also false while a parent is hidden, so a control of a closed form counts as
    // not visible.
    bool Visible(std::string_view control) const override { return Widget(control)->isVisible(); }

    bool ReadOnly(std::string_view control) const override
    {
        // Asked of the accessibility interface rather than the widget's own property, so this is
        // what a screen reader is told.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Widget(control));
        if (!face) {
            ADD_FAILURE() << "no accessible interface for " << control;
            return false;
        }
        return face->state().readOnly;
    }

    std::string Focus() const override
    {
        const QWidget* focus = QApplication::focusWidget();
        // The focus widget is the application's, not the form's, so the ancestor test turns focus
        // in another window, such as the one SwitchAway opens, into an empty name.
        return focus && shown_.form.isAncestorOf(focus) ? Std(focus->objectName()) : "";
    }

    bool IsOpen() const override { return shown_.form.isVisible(); }
    std::string Title() const override { return Std(shown_.form.windowTitle()); }
    Box Frame() const override
    {
        const QRect r = shown_.form.frameGeometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    int RowCount() const override { return shown_.form.RowCount(); }
    int ColCount() const override { return shown_.form.ColCount(); }

    std::vector<std::string> CellNames() const override
    {
        std::vector<std::string> names;
        for (const TMaskEdit* cell : Cells(shown_.form))
            names.push_back(Std(cell->objectName()));
        return names;
    }

    std::vector<std::string> Errors() const override
    {
        std::vector<std::string> texts;
        for (const QString& text : shown_.errors.messages)
            texts.push_back(Std(text));
        return texts;
    }

    // Activation goes through the platform, as a window manager's focus
    // change arrives, and is waited for.
    void SwitchAway() override
    {
        // Held in a member so that the window stays open after this call; a second call replaces
        // it with a new one.
        other_ = std::make_unique<QWidget>();
        other_->setWindowTitle(QStringLiteral("other"));
        other_->show();
        other_->activateWindow();
        // Activation is asynchronous: the wait runs the event loop until the window is active or a
        // time limit passes. Going on without it could send the next step while the form still has
        // the focus.
        if (!QTest::qWaitForWindowActive(other_.get()))
            ADD_FAILURE() << "the other window did not become active";
    }

    void SwitchBack() override
    {
        // The other window stays open; only the activation moves back.
        shown_.form.activateWindow();
        if (!QTest::qWaitForWindowActive(&shown_.form))
            ADD_FAILURE() << "the window did not become active again";
    }

    report::Policy ReportPolicy() const override { return Memo(shown_.form)->Model().Rules(); }

    void PressChord(std::string_view control, std::string_view chord) override
    {
        const Chord parsed = ParseChord(chord);
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::ControlModifier, parsed.ctrl);
        modifiers.setFlag(Qt::ShiftModifier, parsed.shift);
        // Shift+Tab arrives from the keyboard as Backtab.
        const Qt::Key key
            = parsed.shift && parsed.key == "Tab" ? Qt::Key_Backtab : QtKey(parsed.key);
        // The Shift flag is sent along with Backtab, so Shift+Tab arrives as Key_Backtab with
        // ShiftModifier, and "C" with ctrl as Key_C with ControlModifier.
        QTest::keyClick(Focused(control), key, modifiers);
    }

    void Select(std::string_view control, int anchor, int caret) override
    {
        MemoNamed(control)->SetSelection(anchor, caret);
    }

    Span Selection(std::string_view control) const override
    {
        const TMemo* memo = MemoNamed(control);
        // By value: minmax of two temporaries would hand back references to
        // them.
        const int anchor = memo->AnchorPosition();
        const int caret = memo->CursorPosition();
        // The ends come back in order and the direction is lost: anchor 7 and caret 3 give 3 and
        // 7. Equal ends mean that nothing is selected.
        return {std::min(anchor, caret), std::max(anchor, caret)};
    }

    bool InView(std::string_view control, int offset) const override
    {
        const TMemo* memo = MemoNamed(control);
        const QRect at = memo->CharacterRect(offset);
        // QRect's bottom is the last pixel row inside it, so in a viewport 100 high a character
        // ending on row 99 is in view and one ending on row 100 is not. An empty rectangle counts
        // as out of view.
        return !at.isEmpty() && at.bottom() < memo->viewport()->height();
    }

    std::string Clipboard() const override { return Std(QGuiApplication::clipboard()->text()); }
    void SetClipboard(std::string_view text) override
    {
        QGuiApplication::clipboard()->setText(Utf8(text));
    }

    void Type(std::string_view control, std::string_view text) override
    {
        user::TypeChars(Focused(control), Utf8(text));
    }

    void Paste(std::string_view control, std::string_view text) override
    {
        user::Paste(Focused(control), Utf8(text));
    }

    bool Drop(std::string_view control, std::string_view text, int place) override
    {
        // False means the named widget is not itself a line edit, and no failure is recorded for
        // it. True means only that the events were sent, so the scenario must read the text to
        // learn what was accepted.
        auto* edit = qobject_cast<QLineEdit*>(Widget(control));
        if (!edit)
            return false;
        const QPoint at = PointOfPlace(edit, place);
        // The three events only point to this data, so it has to outlive them all. They are sent
        // in the order of a real drag: enter, move, drop.
        QMimeData data;
        data.setText(Utf8(text));
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        return true;
    }

    void ToolSetsText(std::string_view control, std::string_view text) override
    {
        // No key is pressed and no focus is given. The end offset is exclusive, so 0 to
        // characterCount covers the whole text.
        const auto [edit, shown] = EditableText(control);
        if (edit)
            edit->replaceText(0, shown->characterCount(), Utf8(text));
    }

    void ToolPutsIn(std::string_view control, std::string_view text) override
    {
        const auto [edit, shown] = EditableText(control);
        if (!edit)
            return;
        // Acts as a paste would: over the selection if there is one, otherwise at the caret. With
        // "12345", offsets 1 to 3 selected and "9" put in, replaceText(1, 3) asks for "1945".
        int start = 0;
        int end = 0;
        shown->selection(0, &start, &end);
        if (start == end)
            edit->insertText(shown->cursorPosition(), Utf8(text));
        else
            edit->replaceText(start, end, Utf8(text));
    }

    void ClickAt(std::string_view control, int x, int y) override
    {
        user::ClickAt(Widget(control), QPoint(x, y));
    }

    bool Enabled(std::string_view control) const override
    {
        // The widget and its accessible state must both say enabled; if they disagree, the control
        // counts as disabled.
        QWidget* widget = Widget(control);
        const QAccessibleInterface* face = Accessible(widget, control);
        return widget->isEnabled() && face && !face->state().disabled;
    }

    std::string SpokenName(std::string_view control) const override
    {
        const QAccessibleInterface* face = Accessible(Widget(control), control);
        return face ? Std(face->text(QAccessible::Name)) : "";
    }

    // An empty result from the focused branch means no character is cut; otherwise the string
    // describes the first one that is, ready for a failure message.
    std::string CutText(std::string_view control) const override
    {
        QWidget* widget = Widget(control);
        const QString text = Utf8(Text(control));
        // While the edit has the focus its picture holds the caret and the
        // focus frame as ink: each character's place, as a screen reader
        // reads it, stands inside the frame instead.
        if (widget->hasFocus()) {
            QAccessibleInterface* face = Accessible(widget, control);
            QAccessibleTextInterface* places = face ? face->textInterface() : nullptr;
            if (!places)
                return "no accessible text";
            // characterRect answers in screen coordinates, so the inner rectangle is moved there
            // too. The inset drops one pixel on each side: an edit 100 wide leaves 98, and the
            // places in the message then run from 0 to 97.
            const QRect inside = widget->rect()
                                     .adjusted(1, 1, -1, -1)
                                     .translated(widget->mapToGlobal(QPoint(0, 0)));
            for (int k = 0; k < text.size(); ++k) {
                const QRect place = places->characterRect(k);
                // contains tests height as well as width, and is false for a null rectangle, so a
                // character the interface gives no place for is reported too.
                if (!inside.contains(place))
                    return "character " + std::to_string(k) + " at "
                        + std::to_string(place.left() - inside.left()) + ".."
                        + std::to_string(place.right() - inside.left()) + " of "
                        + std::to_string(inside.width());
            }
            return "";
        }
        return Std(ink::CutText(*widget, text));
    }

    int ControlCount() const override
    {
        // Counts direct children only, hidden ones included.
        return static_cast<int>(ClientArea(shown_.form)->children().size());
    }

    void Resize(int width, int height) override
    {
        // The outer size less the frame the window system draws around it.
        const QSize frame = shown_.form.frameGeometry().size() - shown_.form.size();
        // QWidget::resize sets the size without the frame. If the frame adds 10 by 30, an outer
        // size of 500 by 400 becomes 490 by 370 here.
        shown_.form.resize(width - frame.width(), height - frame.height());
        // Lets pending layout and scroll bar updates run before the scenario reads the window
        // again.
        QApplication::processEvents();
    }

    Box View() const override
    {
        const QAbstractScrollArea* scroll = ScrollBox();
        const QWidget* viewport = scroll->viewport();
        // The corner is how far each bar is scrolled and the size is the visible part, to be set
        // against ScrolledArea.
        return {scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value(),
            viewport->width(), viewport->height()};
    }

    Box ScrolledArea() const override
    {
        const QWidget* area = ClientArea(shown_.form);
        return {0, 0, area->width(), area->height()};
    }

    bool ScrollBarShown(bool horizontal) const override
    {
        const QAbstractScrollArea* scroll = ScrollBox();
        const QScrollBar* bar
            = horizontal ? scroll->horizontalScrollBar() : scroll->verticalScrollBar();
        // The answer comes from the bar's range, and its visibility is checked against that: a bar
        // shown with nothing to scroll, or hidden while there is something, fails the test.
        const bool range = bar->maximum() > 0;
        EXPECT_EQ(bar->isVisible(), range) << "a bar shows while there is something to scroll";
        return range;
    }

private:
    // What an assistive tool edits the control through, and what it reads
    // the text and the selection from; both null, with a failure, where the
    // control has no editable text.
    std::pair<QAccessibleEditableTextInterface*, QAccessibleTextInterface*> EditableText(
        std::string_view control) const
    {
        QAccessibleInterface* face = Accessible(Widget(control), control);
        QAccessibleEditableTextInterface* edit = face ? face->editableTextInterface() : nullptr;
        QAccessibleTextInterface* shown = face ? face->textInterface() : nullptr;
        // The two are handed out together or not at all, which is why callers test only the first.
        if (edit && shown)
            return {edit, shown};
        ADD_FAILURE() << control << " has no editable accessible text";
        return {nullptr, nullptr};
    }

    QAbstractScrollArea* ScrollBox() const
    {
        return Find<QAbstractScrollArea>(shown_.form, "ScrollBox");
    }

    TMemo* MemoNamed(std::string_view control) const
    {
        return Find<TMemo>(shown_.form, Utf8(control));
    }

    QWidget* Widget(std::string_view control) const
    {
        return Find<QWidget>(shown_.form, Utf8(control));
    }

    // The control, given the focus unless it has it: giving it again would
    // select a counter's text as a Tab into it does.
    QWidget* Focused(std::string_view control) const
    {
        QWidget* widget = Widget(control);
        // A line edit selects all its text when focus comes by Tab or a shortcut but not by the
        // mouse, so this reason leaves the caret and selection alone.
        if (!widget->hasFocus())
            widget->setFocus(Qt::MouseFocusReason);
        return widget;
    }

    // Declared before other_, so it is destroyed after it: the form outlives the second window.
    ShownForm shown_;
    // Null until SwitchAway is first called.
    std::unique_ptr<QWidget> other_;
};

}  // namespace

// The caller owns the driver, and with it the form, which goes when the driver does. Each call
// makes a separate window, so scenarios share no form. A QApplication must already exist, since Qt
// widgets cannot be made without one.
std::unique_ptr<WindowDriver> StartWindow() { return std::make_unique<QtWindow>(); }

}  // namespace kelmora::testing
