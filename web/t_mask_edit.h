#pragma once
// An input cell: a text field whose every edit, typed, pasted or dropped,
// goes through the cell rule (form/cell_edit.h) instead of the browser's
// own editing.

#include <string>

#include "form/cell_edit.h"
#include "form/grid_screen.h"
#include "web/dom.h"

namespace kelmora::web {

class TMaskEdit {
public:
    TMaskEdit(val& clientArea, const GridCell& cell, int height, const val& listener);

    bool Owns(const val& target) const { return target.strictlyEquals(field_); }
    void Handle(const std::string& type, val& event);
    void Focus() { field_.call<void>("focus"); }
    // What the cell shows, blanks included.
    std::string Text() const { return Utf8(field_["value"]); }

private:
    CellEdit Edit() const;
    void Show(const CellEdit& edit);
    void Edited(val& event);
    CellEdit Unannounced(const val& event) const;

    val field_;
    // What the cell showed before the field's value changed: every edit the
    // page is told of beforehand it makes itself.
    std::string places_;
};

}  // namespace kelmora::web
