#pragma once
// An input cell under the edit mask "999;0; ": three places, each a digit or
// a blank. Typing overwrites the place at the caret, Left and Right move
// across the places, Backspace and Delete leave a blank, a paste goes in as
// typed text, and so does a text any message sets or puts in; the rule is
// the window model's. 25 pixels wide at 96 pixels
// per inch and as high as the font's line plus its border.

#include <string>

#include "form/cell_edit.h"
#include "form/grid_screen.h"
#include "win32/child_window.h"

namespace kelmora::win32 {

class TMaskEdit : public ChildWindow {
public:
    // Creates the empty cell, named after it, at the given bounds in the
    // parent's client area.
    void Create(HWND parent, const kelmora::GridCell& cell, const RECT& bounds, int id, HFONT font);

    // The places as the cell shows them (UTF-8), blanks included; a press
    // reads the number from them.
    std::string Text() const;

    void Lay(const RECT& bounds, HFONT font) override;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The places and the selection the edit shows now.
    kelmora::CellEdit Showing() const;
    void Show(const kelmora::CellEdit& cell);
    void PasteClipboard();

    // The last selection shown, which tells the caret's end of a selection
    // the edit reports only as a range.
    kelmora::CellEdit shown_;
};

}  // namespace kelmora::win32
