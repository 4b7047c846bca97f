#pragma once
// A push button that calls its OnClick handler once per click, by mouse or
// keyboard.

#include <functional>

#include "form/form_layout.h"
#include "win32/child_window.h"

namespace kelmora::win32 {

class TButton : public ChildWindow {
public:
    void Create(HWND parent, const kelmora::ControlSpec& form, int id, HFONT font);

    std::function<void()> OnClick;

    void OnCommand(int code) override;
};

}  // namespace kelmora::win32
