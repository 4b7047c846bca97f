#pragma once
// The window icon's pixels, decoded from the packaged PNG icons when the
// program is built (ui/write_icon_pixels.cpp writes them), so that starting
// the program decodes no image: reading a PNG at start cost about 0.2 MiB
// of resident size (the PNG and zlib code, the decoding buffers) for two
// small pictures that never change.

#include <array>
#include <cstdint>

namespace kelmora::qt {

// A square picture: size by size pixels, rows from the top, each pixel
// premultiplied 0xAARRGGBB (QImage::Format_ARGB32_Premultiplied).
struct IconPixels {
    int size = 0;
    const std::uint32_t* argb = nullptr;
};

// The sizes the icon is packaged in, smallest first.
extern const std::array<IconPixels, 2> ProgramIconPixels;

}  // namespace kelmora::qt
