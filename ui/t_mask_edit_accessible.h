#pragma once
// What assistive technology reads of an input cell and how it edits one: the
// places as the cell shows them, blanks included, so that a cell a press
// refuses ("1 2") reads apart from one it takes (" 12"); and a tool's edit
// goes through the cell rule, as typing does.

namespace kelmora::qt {

// Makes the accessibility framework use it for every TMaskEdit; idempotent.
void InstallCellAccessibility();

}  // namespace kelmora::qt
