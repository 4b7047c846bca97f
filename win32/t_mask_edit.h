#pragma once
// An input cell: at most three digits, 25 pixels wide and as high as the
// font's line plus its border.

#include <string>

#include "form/cell_name.h"
#include "form/grid_layout.h"
#include "win32/control.h"

namespace kelmora::win32 {

class TMaskEdit : public Control {
public:
    // Creates the empty cell, named after it, with its top left corner at
    // the given place of the parent's client area.
    void Create(HWND parent, const kelmora::CellId& cell, POINT at, int height, int id, HFONT font);

    // The cell's value as the run converts it (UTF-8).
    std::string Text() const;

    void OnCommand(int code) override;
};

}  // namespace kelmora::win32
