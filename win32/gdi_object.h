#pragma once
// GDI resources held for a scope or an owner's life: a GDI object (a font,
// a brush) deleted with its owner, device contexts given back, and objects
// selected into a context put back as they were.

#include <windows.h>

#include <utility>

namespace kelmora::win32 {

template <typename Handle>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle)
        : handle_(handle)
    {
    }
    ~GdiObject()
    {
        // Default-made and moved-from objects hold null and delete nothing.
        if (handle_)
            DeleteObject(handle_);
    }
    GdiObject(GdiObject&& other) noexcept
        : handle_(std::exchange(other.handle_, nullptr))
    {
    }
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        // The handle held before goes to `other`, which deletes it when it is destroyed in turn.
        std::swap(handle_, other.handle_);
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    Handle get() const { return handle_; }

private:
    Handle handle_ = nullptr;
};

using FontObject = GdiObject<HFONT>;
using BrushObject = GdiObject<HBRUSH>;

// The device context of a WM_PAINT, BeginPaint to EndPaint.
class PaintDc {
public:
    explicit PaintDc(HWND window)
        : window_(window)
        , dc_(BeginPaint(window, &paint_))
    {
    }
    ~PaintDc() { EndPaint(window_, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;

    HDC get() const { return dc_; }
    // The part to paint, in client coordinates.
    const RECT& Area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// A window's device context, given back when it goes: its client area's
// (GetDC; the screen's for no window) or its whole window's (GetWindowDC,
// frame included).
class WindowDc {
public:
    enum class Area { Client, Window };
    explicit WindowDc(HWND window, Area area = Area::Client)
        : window_(window)
        , dc_(area == Area::Window ? GetWindowDC(window) : GetDC(window))
    {
    }
    ~WindowDc()
    {
        if (dc_)
            ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
};

// An object selected into a device context for as long as this lives; the
// one it replaced selected again after.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object)
        : dc_(dc)
        , old_(SelectObject(dc, object))
    {
    }
    ~SelectedObject()
    {
        if (old_)
            SelectObject(dc_, old_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// A window's client DC (the screen's for no window) with the font selected,
// for measuring text: the system's font when there is none, as a window
// that was never given one draws in it.
class FontDc {
public:
    FontDc(HWND window, HFONT font)
        : dc_(window)
        , font_(dc_.get(), font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT))
    {
    }
    explicit FontDc(HFONT font)
        : FontDc(nullptr, font)
    {
    }

    HDC get() const { return dc_.get(); }

private:
    WindowDc dc_;
    SelectedObject font_;
};

}  // namespace kelmora::win32
