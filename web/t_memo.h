#pragma once
// The report area: read-only text the user can select and copy, each report
// a block of its own. A block added at the end is laid out alone, so a press
// costs the same after ten thousand reports as after one; a text field's
// value would be laid out whole on every append.

#include <string_view>

#include "form/form_layout.h"
#include "web/dom.h"

namespace kelmora::web {

class TMemo {
public:
    TMemo(val& clientArea, const ControlSpec& control, const val& listener);

    val& Box() { return box_; }
    bool Owns(const val& target) const { return target.strictlyEquals(box_); }
    // The lines ('\n' between them) below the last line; the view follows the
    // end when it showed the end before.
    void Append(std::string_view lines);
    void Handle(val& event);

private:
    val box_;
};

}  // namespace kelmora::web
