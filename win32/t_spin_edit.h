#pragma once
// A counter for rows or columns: an edit on the counter rule with up-down
// arrows at its right edge. Value() reads the text as it stands; the arrows,
// the arrow keys and the wheel step from it; the text is clamped into the
// range when the focus leaves.

#include <string>

#include "form/form_layout.h"
#include "win32/child_window.h"

namespace kelmora::win32 {

class TSpinEdit : public ChildWindow {
public:
    // The edit reads the start value; the arrows follow it in creation order.
    void Create(HWND parent, const kelmora::ControlSpec& form, int id, HFONT font);

    // The text as it stands, before the focus leaves and clamps it (UTF-8).
    std::string Text() const;
    // The text as a decimal number clamped into 2..10; 2 when the text is
    // not a number.
    int Value() const;

    std::array<HWND, 2> Windows() const override { return {Handle(), arrows_.Handle()}; }
    void Lay(const RECT& bounds, HFONT font) override;
    void OnCommand(int code) override;

private:
    // The arrows report their steps to the counter.
    class Arrows : public ChildWindow {
    public:
        explicit Arrows(TSpinEdit& counter)
            : counter_(counter)
        {
        }
        LRESULT OnNotify(const NMHDR& header) override;

    private:
        TSpinEdit& counter_;
    };

    void Step(int delta);

    Arrows arrows_{*this};
};

}  // namespace kelmora::win32
