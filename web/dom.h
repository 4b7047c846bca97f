#pragma once
// The few DOM calls the page's controls share: making an element, placing
// it in CSS pixels, and the texts that cross between C++ and JavaScript.

#include <string>
#include <string_view>

#include <emscripten/val.h>

#include "form/form_layout.h"
#include "form/grid_layout.h"

namespace kelmora::web {

using emscripten::val;

val Document();
// A new element of the tag in the parent, with the id when one is given.
val Append(val& parent, std::string_view tag, std::string_view id = {});

// CSS pixels are the form's pixels at 96 pixels per inch: the browser's zoom
// scales both.
void Place(val& element, const Bounds& bounds);
void MoveTo(val& element, Point place);

// JavaScript strings as UTF-8 and back; code points where a rule counts
// characters.
std::string Utf8(const val& text);
std::u32string CodePoints(const val& text);
val JsText(std::string_view utf8);
// The UTF-16 offset into the text as a count of code points, and back.
int CodePointsBefore(std::u32string_view text, int utf16Offset);
int Utf16Offset(std::u32string_view text, int codePoints);

// The events go to the listener's handleEvent.
void Listen(val& element, const val& listener, std::initializer_list<const char*> types);

}  // namespace kelmora::web
