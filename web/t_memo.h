#pragma once
// The report area: read-only text the user can select and copy, each report
// a block of its own, the blocks in groups of a hundred. The browser lays a
// container's children out again when one is added, so a report costs the
// last group and the list of groups, not every report before it; a text
// field's value would be laid out whole on every append.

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
    val group_ = val::null();
    int inGroup_ = 0;
};

}  // namespace kelmora::web
