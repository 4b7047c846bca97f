#pragma once
// The error box: a modal dialog with the message and OK, as the desktop's
// message box, titled with the window's caption; Escape closes it too.

#include <string_view>

#include "web/dom.h"

namespace kelmora::web {

class ErrorBox {
public:
    ErrorBox(val& page, std::string_view title);
    void Show(std::string_view text);

private:
    val dialog_;
    val text_;
};

}  // namespace kelmora::web
