#pragma once
// The error box: a modal dialog with the message and OK, as the desktop's
// message box; Escape closes it too.

#include <string_view>

#include "web/dom.h"

namespace kelmora::web {

class ErrorBox {
public:
    explicit ErrorBox(val& page);
    void Show(std::string_view text);

private:
    val dialog_;
    val text_;
};

}  // namespace kelmora::web
