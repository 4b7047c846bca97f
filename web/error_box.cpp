#include "web/error_box.h"

namespace kelmora::web {

ErrorBox::ErrorBox(val& page, std::string_view title)
    : dialog_(Append(page, "dialog", "ErrorBox"))
    , text_(Append(dialog_, "p", "ErrorBoxText"))
{
    // Spoken as the desktop's message box: its title, then its text. The
    // page draws no title bar for it, so the title is only spoken.
    dialog_.call<void>("setAttribute", val("aria-label"), JsText(title));
    dialog_.call<void>("setAttribute", val("aria-describedby"), val("ErrorBoxText"));
    // A dialog form closes the dialog when its button is pressed, and the
    // focus goes back where it was.
    val form = Append(dialog_, "form");
    form.set("method", val("dialog"));
    val ok = Append(form, "button", "ErrorBoxOK");
    ok.set("textContent", val("OK"));
}

void ErrorBox::Show(std::string_view text)
{
    text_.set("textContent", JsText(text));
    dialog_.call<void>("showModal");
}

}  // namespace kelmora::web
