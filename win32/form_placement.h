#pragma once
// Where the main window's controls stand. The form gives places at 96 pixels
// per inch on the scrolled area; here they are scaled to the window's
// density, in that density's fonts, and moved as the view scrolls. When the
// window moves to a monitor of another density every control is laid again.

#include <windows.h>

#include "form/form_layout.h"
#include "form/grid_layout.h"
#include "win32/child_window.h"
#include "win32/client_scroll.h"
#include "win32/form_children.h"
#include "win32/gdi_object.h"

namespace kelmora::win32 {

class FormPlacement {
public:
    // At the screen's density, in the form's font for it. Throws a
    // WindowsError when the font cannot be made.
    explicit FormPlacement(const FormChildren& children);

    // The window's outer bounds, for creating it.
    kelmora::Bounds WindowBounds() const;
    // The window being created, before its controls: made on a monitor of
    // another density than the screen's, it takes that density's size and
    // font.
    void Attach(HWND window);

    int Dpi() const { return dpi_; }
    HFONT Font() const { return font_.get(); }
    // Empty while the cells fit in the form's font.
    HFONT CellFont() const { return cellFont_.get() ? cellFont_.get() : font_.get(); }

    // The cells' font for the window's density; before the first cell.
    void FitCellFont();
    // Bounds on the scrolled area at 96 pixels per inch, in the client area
    // at the window's density: each edge scaled, so controls that touch in
    // the form touch on the screen.
    RECT OnScreen(const kelmora::Bounds& form) const;

    // Moves the control's top left corner to a place on the scrolled area,
    // its size kept at that density.
    void Place(ChildWindow& control, kelmora::Point at) const;
    // The smallest scroll that brings the control into view.
    void Reveal(const ChildWindow& control);
    // A scroll-bar request (SB_LINEDOWN, SB_THUMBTRACK...) on SB_HORZ or
    // SB_VERT.
    void Scroll(int bar, int request);
    // The scrolled area reaches as far right and down as the shown controls
    // do; the bars follow it and the client area's size.
    void FitClientArea();
    // The window moved to a display of another density: the suggested outer
    // bounds, every control laid again from the content's top left and the
    // fonts made again.
    void ChangeDpi(int dpi, const RECT& suggested);

private:
    // Where the control sits on the scrolled area: its place in the client
    // area plus the scroll offset.
    RECT ContentBounds(const ChildWindow& control) const;
    // Every control at its place for the window's density, in its font.
    void LayOut();
    // Moves every control by the scroll's move.
    void ShiftChildren(POINT moved);

    const FormChildren& children_;
    HWND window_ = nullptr;
    int dpi_;  // the window's pixels per inch
    FontObject font_;
    FontObject cellFont_;  // empty while the cells fit in the form's font
    ClientScroll scroll_;
};

}  // namespace kelmora::win32
