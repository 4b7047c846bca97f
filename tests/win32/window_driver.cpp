// The window scenarios' driver for the Win32 window: keys through the
// window's own routing, characters to the focused control, the arrows and
// the wheel as their messages arrive (form_driver.h).

#include "tests/support/window_driver.h"

#include <memory>
#include <type_traits>

#include "tests/win32/form_driver.h"
#include "win32/form_font.h"

namespace kelmora::testing {
namespace {

WPARAM VirtualKey(Key key)
{
    switch (key) {
    case Key::Tab:
        return VK_TAB;
    case Key::Enter:
        return VK_RETURN;
    case Key::Escape:
        return VK_ESCAPE;
    case Key::Up:
        return VK_UP;
    case Key::Down:
        return VK_DOWN;
    case Key::PageUp:
        return VK_PRIOR;
    case Key::PageDown:
        return VK_NEXT;
    case Key::Backspace:
        return VK_BACK;
    }
    return 0;
}

class Win32Window final : public WindowDriver {
public:
    void SetText(std::string_view control, std::string_view text) override
    {
        TypeInto(shown_.form, control, text);
    }

    void PressKey(std::string_view control, Key key) override
    {
        Focused(control);
        kelmora::testing::PressKey(shown_.form, VirtualKey(key));
    }

    void Step(std::string_view counter, StepBy how, int by) override
    {
        HWND edit = Focused(counter);
        TForm1& form = shown_.form;
        switch (how) {
        case StepBy::Key:
            kelmora::testing::PressKey(form, by > 0 ? VK_UP : VK_DOWN);
            break;
        case StepBy::Button: {
            HWND arrows = UpDown(form, counter);
            RECT area{};
            GetClientRect(arrows, &area);
            const LPARAM at
                = MAKELPARAM(area.right / 2, by > 0 ? area.bottom / 4 : area.bottom * 3 / 4);
            SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, at);
            SendMessageW(arrows, WM_LBUTTONUP, 0, at);
            Pump(form);
            break;
        }
        case StepBy::Wheel: {
            // The wheel turns over the focused counter.
            const POINT middle = Middle(edit);
            SendMessageW(edit, WM_MOUSEWHEEL, MAKEWPARAM(0, by * WHEEL_DELTA),
                MAKELPARAM(middle.x, middle.y));
            Pump(form);
            break;
        }
        }
    }

    void Click(std::string_view control) override { kelmora::testing::Click(shown_.form, control); }

    std::string Text(std::string_view control) const override
    {
        if (control == "Memo1")
            return Report(shown_.form);
        HWND window = Find(shown_.form, control);
        if (dynamic_cast<const TMaskEdit*>(Component(shown_.form, control)))
            return Narrow(CellText(window));
        return Utf8Text(window);
    }

    Box Bounds(std::string_view control) const override
    {
        const RECT r = ControlBounds(shown_.form, control);
        return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }

    int TextWidth(std::string_view control) const override
    {
        HWND window = Find(shown_.form, control);
        auto* font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
        return kelmora::win32::TextExtent(font, kelmora::testing::Text(window)).cx;
    }

    bool Visible(std::string_view control) const override
    {
        return IsWindowVisible(Find(shown_.form, control)) != FALSE;
    }

    bool ReadOnly(std::string_view control) const override
    {
        return (GetWindowLongPtrW(Find(shown_.form, control), GWL_STYLE) & ES_READONLY) != 0;
    }

    std::string Focus() const override { return FocusName(shown_.form); }
    bool IsOpen() const override { return IsWindow(shown_.form.Handle()) != FALSE; }
    std::string Title() const override { return Utf8Text(shown_.form.Handle()); }

    Box Frame() const override
    {
        RECT r{};
        GetWindowRect(shown_.form.Handle(), &r);
        return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }

    int RowCount() const override { return shown_.form.RowCount(); }
    int ColCount() const override { return shown_.form.ColCount(); }
    std::vector<std::string> CellNames() const override
    {
        return kelmora::testing::CellNames(shown_.form);
    }

    std::vector<std::string> Errors() const override { return shown_.errors; }

    // Focus.
    void PressShifted(std::string_view control, Key key) override
    {
        Focused(control);
        PressKeyWith(shown_.form, VK_SHIFT, VirtualKey(key));
    }

    void Type(std::string_view text) override { TypeChars(shown_.form, Widen(text)); }

    void SwitchAway() override
    {
        other_.reset(CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
            40, 200, 100, nullptr, nullptr, nullptr, nullptr));
        ASSERT_NE(other_.get(), nullptr);
        Activate(other_.get());
    }

    void SwitchBack() override { Activate(shown_.form.Handle()); }

private:
    struct Destroy {
        void operator()(HWND window) const { DestroyWindow(window); }
    };

    void Activate(HWND window)
    {
        SetForegroundWindow(window);
        SetActiveWindow(window);
        Pump(shown_.form);
        EXPECT_EQ(GetActiveWindow(), window) << "the window did not become active";
    }

    // The control's window, given the focus unless it has it.
    HWND Focused(std::string_view control)
    {
        HWND window = Find(shown_.form, control);
        if (GetFocus() != window)
            SetFocus(window);
        return window;
    }

    ShownForm shown_;
    std::unique_ptr<std::remove_pointer_t<HWND>, Destroy> other_;
};

}  // namespace

std::unique_ptr<WindowDriver> StartWindow() { return std::make_unique<Win32Window>(); }

}  // namespace kelmora::testing
