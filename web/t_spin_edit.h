#pragma once
// A counter: a text field with its two arrow buttons, kept, read, stepped
// and fixed up by the counter rule (form/counter_rule.h). The field carries
// the control's name; the box around it is what the form places.

#include <string>

#include "form/form_layout.h"
#include "web/dom.h"

namespace kelmora::web {

class TSpinEdit {
public:
    TSpinEdit(val& clientArea, const ControlSpec& control, const val& listener);

    val& Box() { return box_; }
    // The text as it stands, not yet clamped.
    std::string Text() const { return Utf8(field_["value"]); }
    // Out of every reach: the field takes no focus, key or tool's edit, and
    // the arrows step nothing.
    void Disable();
    // Handles the event when it is one of the counter's own.
    bool Handle(const val& target, const std::string& type, val& event);

private:
    void Keep();
    void Step(int by);

    val box_;
    val field_;
    val up_;
    val down_;
};

}  // namespace kelmora::web
