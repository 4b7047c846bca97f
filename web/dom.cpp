/*
 * Builds and places page elements through embind and carries text between C++ and JavaScript.
 * Place sets an element's position through MoveTo and then its size. The two offset functions are
 * needed because JavaScript counts a caret in UTF-16 units, while the C++ side counts code points.
 */
#include "web/dom.h"

namespace kelmora::web {

val Document() { return val::global("document"); }

val Append(val& parent, std::string_view tag, std::string_view id)
{
    val element = Document().call<val>("createElement", JsText(tag));
    if (!id.empty())
        element.set("id", JsText(id));
    parent.call<void>("append", element);
    return element;
}

namespace {

val Pixels(int value) { return val(std::to_string(value) + "px"); }

}  // namespace

void Place(val& element, const Bounds& bounds)
{
    MoveTo(element, {bounds.left, bounds.top});
    val style = element["style"];
    style.set("width", Pixels(bounds.width));
    style.set("height", Pixels(bounds.height));
}

void MoveTo(val& element, Point place)
{
    // The val is a handle to the element's live style object, so setting through this local
    // changes the element.
    val style = element["style"];
    style.set("left", Pixels(place.x));
    style.set("top", Pixels(place.y));
}

std::string Utf8(const val& text) { return text.as<std::string>(); }

std::u32string CodePoints(const val& text)
{
    // wchar_t is 32 bits wide here, and embind hands a std::wstring over as
    // UTF-32.
    static_assert(sizeof(wchar_t) == sizeof(char32_t));
    const std::wstring wide = text.as<std::wstring>();
    return {wide.begin(), wide.end()};
}

val JsText(std::string_view utf8) { return val(std::string(utf8)); }

namespace {

// Code points above U+FFFF take a surrogate pair.
constexpr int Utf16Units(char32_t ch) { return ch > 0xFFFF ? 2 : 1; }

}  // namespace

int CodePointsBefore(std::u32string_view text, int utf16Offset)
{
    int units = 0;
    int count = 0;
    for (const char32_t ch : text) {
        // An offset inside a pair counts the whole character: for "a", U+1F600, "b", offsets 2 and
        // 3 both give 2.
        if (units >= utf16Offset)
            break;
        units += Utf16Units(ch);
        ++count;
    }
    return count;
}

int Utf16Offset(std::u32string_view text, int codePoints)
{
    int units = 0;
    // substr stops at the text's end, so a count past it gives the full length.
    for (const char32_t ch : text.substr(0, static_cast<std::size_t>(codePoints)))
        units += Utf16Units(ch);
    return units;
}

void Listen(val& element, const val& listener, std::initializer_list<const char*> types)
{
    for (const char* type : types)
        element.call<void>("addEventListener", val(type), listener);
}

}  // namespace kelmora::web
