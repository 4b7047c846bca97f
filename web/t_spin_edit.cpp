#include "web/t_spin_edit.h"

#include "form/counter_rule.h"

namespace kelmora::web {

TSpinEdit::TSpinEdit(val& clientArea, const ControlSpec& control, const val& listener)
    : box_(Append(clientArea, "span"))
    , field_(Append(box_, "input", control.name))
    , up_(Append(box_, "span"))
    , down_(Append(box_, "span"))
{
    box_.set("className", val("counter"));
    Place(box_, control.bounds);
    // A spin button that takes any text: an <input type=number> would drop
    // what the counter rule reads ("+7", "1x2") before the rule sees it.
    // Its name is its label's.
    field_.set("type", val("text"));
    field_.call<void>("setAttribute", val("role"), val("spinbutton"));
    field_.call<void>("setAttribute", val("aria-valuemin"), val(CounterMin));
    field_.call<void>("setAttribute", val("aria-valuemax"), val(CounterMax));
    field_.set("value", val(std::to_string(CounterStart)));
    field_.call<void>("setAttribute", val("aria-valuenow"), val(CounterStart));
    // The arrows are the mouse's way to what Up and Down do from the field.
    up_.set("className", val("up"));
    down_.set("className", val("down"));
    Listen(field_, listener, {"input", "keydown", "wheel", "blur"});
    Listen(up_, listener, {"mousedown"});
    Listen(down_, listener, {"mousedown"});
    box_.set("hidden", val(!control.visible));
}

void TSpinEdit::Disable() { field_.set("disabled", val(true)); }

bool TSpinEdit::Handle(const val& target, const std::string& type, val& event)
{
    if (target.strictlyEquals(up_) || target.strictlyEquals(down_)) {
        // Pressed, the arrow leaves the focus in the field, as the desktop's
        // spin box does.
        event.call<void>("preventDefault");
        if (field_["disabled"].as<bool>())
            return true;
        field_.call<void>("focus");
        Step(target.strictlyEquals(up_) ? 1 : -1);
        return true;
    }
    if (!target.strictlyEquals(field_))
        return false;
    if (type == "input") {
        Keep();
    } else if (type == "keydown") {
        const std::string key = Utf8(event["key"]);
        if (key == "ArrowUp" || key == "ArrowDown") {
            event.call<void>("preventDefault");
            Step(key == "ArrowUp" ? 1 : -1);
        }
    } else if (type == "wheel") {
        const double dy = event["deltaY"].as<double>();
        if (dy != 0) {
            event.call<void>("preventDefault");
            Step(dy < 0 ? 1 : -1);
        }
    } else if (type == "blur") {
        // Focus has left the field: the text is rewritten only if clamping
        // changed its number.
        field_.set("value", val(CounterTextOnLeaving(Text())));
        field_.call<void>("setAttribute", val("aria-valuenow"), val(CounterValue(Text())));
    }
    return true;
}

void TSpinEdit::Keep()
{
    const std::u32string typed = CodePoints(field_["value"]);
    const int cursor = CodePointsBefore(typed, field_["selectionStart"].as<int>());
    const KeptText kept = KeepCounterText(typed, cursor);
    field_.set("value", val(kept.text));
    field_.call<void>("setSelectionRange", val(kept.cursor), val(kept.cursor));
    field_.call<void>("setAttribute", val("aria-valuenow"), val(CounterValue(kept.text)));
}

void TSpinEdit::Step(int by)
{
    const int value = CounterStep(Text(), by);
    field_.set("value", val(std::to_string(value)));
    field_.call<void>("setAttribute", val("aria-valuenow"), val(value));
    // As the desktop's spin box does on a step: the new value selected.
    field_.call<void>("select");
}

}  // namespace kelmora::web
