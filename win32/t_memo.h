#pragma once
// The report area: a read-only text of the program's own that wraps at its
// width, has no scroll bars, and takes each report at its end. The user can
// select and copy, not edit.

#include <string>

#include "form/form_layout.h"
#include "win32/child_window.h"

namespace kelmora::win32 {

class TMemo : public ChildWindow {
public:
    void Create(HWND parent, const kelmora::ControlSpec& form, int id, HFONT font);

    // Appends the report's lines (joined by '\n') on a line of their own
    // after what is there, wherever the selection is.
    void Append(const std::string& report);

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::wstring spokenName_;
};

}  // namespace kelmora::win32
