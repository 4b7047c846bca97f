#include "web/t_mask_edit.h"

#include <algorithm>

#include "form/grid_layout.h"

namespace kelmora::web {

TMaskEdit::TMaskEdit(val& clientArea, const GridCell& cell, int height, const val& listener)
    : field_(Append(clientArea, "input", cell.name))
{
    field_.set("type", val("text"));
    field_.set("className", val("cell"));
    field_.set("inputMode", val("numeric"));
    field_.set("autocomplete", val("off"));
    field_.set("spellcheck", val(false));
    field_.call<void>("setAttribute", val("aria-label"), JsText(cell.spokenName));
    Place(field_, {cell.place.x, cell.place.y, CellWidth, height});
    Show(CellShowing(""));
    Listen(field_, listener, {"beforeinput", "input", "click"});
}

CellEdit TMaskEdit::Edit() const
{
    const int start = field_["selectionStart"].as<int>();
    const int end = field_["selectionEnd"].as<int>();
    CellEdit edit = CellShowing(Text());
    const bool backward = Utf8(field_["selectionDirection"]) == "backward";
    edit.caret = backward ? start : end;
    edit.anchor = backward ? end : start;
    return edit;
}

void TMaskEdit::Show(const CellEdit& edit)
{
    places_ = edit.places;
    if (Text() != edit.places)
        field_.set("value", val(edit.places));
    const bool backward = edit.caret < edit.anchor;
    field_.call<void>("setSelectionRange", val(std::min(edit.caret, edit.anchor)),
        val(std::max(edit.caret, edit.anchor)), val(backward ? "backward" : "forward"));
}

namespace {

bool Starts(const std::string& text, std::string_view start) { return text.starts_with(start); }
bool Ends(const std::string& text, std::string_view end) { return text.ends_with(end); }

}  // namespace

void TMaskEdit::Edited(val& event)
{
    const std::string kind = Utf8(event["inputType"]);
    // A composition cannot be cancelled; its text is taken once it is
    // committed (the input event).
    if (kind == "insertCompositionText")
        return;
    event.call<void>("preventDefault");
    if (kind == "insertText") {
        Show(PutInCell(Edit(), CodePoints(event["data"])));
    } else if (kind == "insertFromPaste" || kind == "insertFromDrop") {
        CellEdit edit = Edit();
        // The browser has put the caret where the text was dropped.
        if (kind == "insertFromDrop")
            edit.caret = edit.anchor = CellClickPlace(edit.places, edit.caret);
        // A text field is given the text itself, a rich editor the data.
        const val data = event["data"];
        const val text = data.isString()
            ? data
            : event["dataTransfer"].call<val>("getData", val("text/plain"));
        Show(PutInCell(edit, CodePoints(text)));
    } else if (Starts(kind, "delete")) {
        const bool forward
            = Ends(kind, "Forward") || kind == "deleteByCut" || kind == "deleteByDrag";
        Show(EraseInCell(Edit(), forward ? CellErase::Forward : CellErase::Backward));
    }
    // Anything else (undo, a line break, formatting) takes no place.
}

// An edit no beforeinput announced, its outcome already in the field: a
// committed composition, an assistive tool's or autofill's. A whole text set
// goes in from the first place; a text put in goes in where it went, over
// what it replaced, as typing it there would.
CellEdit TMaskEdit::Unannounced(const val& event) const
{
    const std::u32string now = CodePoints(field_["value"]);
    const val data = event["data"];
    if (Utf8(event["inputType"]) == "insertReplacementText" || !data.isString())
        return SetCellText(now);
    // The text put in ends at the caret.
    const auto end
        = static_cast<std::size_t>(CodePointsBefore(now, field_["selectionEnd"].as<int>()));
    return PutInCellAfter(places_, now, CodePoints(data), end);
}

void TMaskEdit::Handle(const std::string& type, val& event)
{
    if (type == "beforeinput") {
        Edited(event);
    } else if (type == "input") {
        if (Text() != places_)
            Show(Unannounced(event));
    } else if (type == "click") {
        const CellEdit edit = Edit();
        if (edit.caret == edit.anchor)
            Show(CellShowing(edit.places, CellClickPlace(edit.places, edit.caret)));
    }
}

}  // namespace kelmora::web
