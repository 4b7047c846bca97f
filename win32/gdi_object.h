/*
 * Move-only ownership of a GDI handle: moving passes the handle on, and the destructor of the last
 * holder deletes it.
 */
#pragma once
// Owns one GDI object (a font, a brush) and deletes it with its owner.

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

}  // namespace kelmora::win32
