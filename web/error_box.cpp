#include "web/error_box.h"

namespace kelmora::web {

ErrorBox::ErrorBox(val& page)
    : dialog_(Append(page, "dialog", "ErrorBox"))
    , text_(Append(dialog_, "p"))
{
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
