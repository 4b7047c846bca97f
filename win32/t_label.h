#pragma once
// A caption on the form's face colour.

#include "form/form_layout.h"
#include "win32/child_window.h"

namespace kelmora::win32 {

class TLabel : public ChildWindow {
public:
    // Sized to its caption at the form's place and height: the widths in
    // the form fit a narrower font than most machines substitute for it.
    void Create(HWND parent, const kelmora::ControlSpec& form, int id, HFONT font);
    void Lay(const RECT& bounds, HFONT font) override;
};

}  // namespace kelmora::win32
