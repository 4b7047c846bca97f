#pragma once
// The form's places and sizes are pixels at 96 pixels per inch; a window on
// a display of another density takes them scaled, rounded as the system's
// MulDiv rounds (halves away from zero).

#include <cstdint>

#include "form/form_layout.h"
#include "form/grid_layout.h"

namespace kelmora {

inline constexpr int FormDpi = 96;

constexpr int ScaleToDpi(int pixels, int dpi)
{
    const std::int64_t product = std::int64_t{pixels} * dpi;
    const std::int64_t half = FormDpi / 2;
    return static_cast<int>((product < 0 ? product - half : product + half) / FormDpi);
}

constexpr Point ScaleToDpi(Point at, int dpi)
{
    return {ScaleToDpi(at.x, dpi), ScaleToDpi(at.y, dpi)};
}

// Each edge is scaled, so controls that touch at 96 pixels per inch touch at
// any density.
constexpr Bounds ScaleToDpi(Bounds b, int dpi)
{
    const int left = ScaleToDpi(b.left, dpi);
    const int top = ScaleToDpi(b.top, dpi);
    return {left, top, ScaleToDpi(b.left + b.width, dpi) - left,
        ScaleToDpi(b.top + b.height, dpi) - top};
}

}  // namespace kelmora
