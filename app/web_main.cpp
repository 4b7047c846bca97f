// Puts the main window in the page. The page owns the window's object: it
// lives as long as the page, its events reaching it through handleEvent.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "web/t_form1.h"

using emscripten::val;
using kelmora::web::TForm1;

EMSCRIPTEN_BINDINGS(kelmora)
{
    emscripten::class_<TForm1>("TForm1")
        .constructor<>()
        .function("Open", &TForm1::Open)
        .function("handleEvent", &TForm1::HandleEvent);
}

int main()
{
    // The program's one main window, as the form names it.
    val Form1 = val::module_property("TForm1").new_();
    Form1.call<void>("Open", Form1);
    return 0;
}
