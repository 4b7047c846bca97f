#pragma once
// The main window's controls: the form's seven, kept by their part, and the
// input cells the grid adds, in creation order.

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include "form/form_layout.h"
#include "win32/child_window.h"
#include "win32/t_mask_edit.h"

namespace kelmora::win32 {

struct FormChildren {
    std::array<std::unique_ptr<ChildWindow>, kelmora::FormControls.size()> parts;
    std::vector<std::unique_ptr<TMaskEdit>> cells;

    // The control made for the part; throws std::logic_error before it is.
    ChildWindow& At(kelmora::Part part) const
    {
        const std::unique_ptr<ChildWindow>& control = parts.at(static_cast<std::size_t>(part));
        if (!control)
            throw std::logic_error("the form's control is not made yet");
        return *control;
    }

    // Every control made so far: the form's in its order, then the cells.
    template <typename Visit>
    void ForEach(Visit visit) const
    {
        for (const std::unique_ptr<ChildWindow>& control : parts)
            if (control)
                visit(*control);
        for (const std::unique_ptr<TMaskEdit>& cell : cells)
            visit(*cell);
    }
};

}  // namespace kelmora::win32
