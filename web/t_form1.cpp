#include "web/t_form1.h"

#include <stdexcept>

#include "form/form_flow.h"

namespace kelmora::web {

namespace {

constexpr std::size_t Index(Part part) { return static_cast<std::size_t>(part); }

// A label's height is the font's line, which also makes a cell's height.
constexpr int LineHeight = FormControl(Part::RowsLabel).bounds.height;

val Page() { return Document().call<val>("getElementById", val("Kelmora")); }

}  // namespace

TForm1::TForm1()
    : window_(Document().call<val>("createElement", val("div")))
    , clientArea_(Append(window_, "div", "ClientArea"))
    , errorBox_(window_, FormCaption)
{
}

void TForm1::Open(val self)
{
    self_ = std::move(self);
    window_.set("id", val("Form1"));
    Place(window_, {0, 0, FormBounds.width, FormBounds.height});
    val style = window_["style"];
    style.set("fontFamily", JsText("\"" + std::string(FontName) + "\", sans-serif"));
    style.set("fontSize", val(std::to_string(FontPixels) + "px"));
    style.set("lineHeight", val(std::to_string(LineHeight) + "px"));
    // The caption bar stands above the client area, as the window's title.
    val caption = Document().call<val>("createElement", val("h1"));
    caption.set("className", val("caption"));
    caption.set("textContent", JsText(FormCaption));
    window_.call<void>("prepend", caption);
    Document().set("title", JsText(FormCaption));
    CreateForm(*this);
    val page = Page();
    page.call<void>("append", window_);
}

val& TForm1::Control(Part part) { return controls_.at(Index(part)); }

void TForm1::HandleEvent(val event)
{
    const val target = event["currentTarget"];
    const std::string type = Utf8(event["type"]);
    if (target.strictlyEquals(Control(Part::CreateButton)))
        return Button1Click();
    if (target.strictlyEquals(Control(Part::InputButton)))
        return Button2Click();
    // A click on a label does not send the focus to its counter, as the
    // desktop's does not: the label only names it.
    if (target.strictlyEquals(Control(Part::RowsLabel))
        || target.strictlyEquals(Control(Part::ColsLabel)))
        return event.call<void>("preventDefault");
    for (auto& [part, counter] : counters_)
        if (counter.Handle(target, type, event))
            return;
    if (memo_ && memo_->Owns(target))
        return memo_->Handle(event);
    for (TMaskEdit& cell : cells_)
        if (cell.Owns(target))
            return cell.Handle(type, event);
}

void TForm1::Button1Click() { CreateGrid(session_, *this); }
void TForm1::Button2Click() { EnterData(session_, *this); }

void TForm1::CreateControl(const ControlSpec& control)
{
    val& element = Control(control.part);
    switch (control.kind) {
    case ControlKind::Counter:
        counters_.emplace_back(control.part, TSpinEdit(clientArea_, control, self_));
        element = counters_.back().second.Box();
        return;
    case ControlKind::Report:
        memo_.emplace(clientArea_, control, self_);
        element = memo_->Box();
        return;
    case ControlKind::Label:
        element = Append(clientArea_, "label", control.name);
        element.set("htmlFor", JsText(LabelledControlName(control.part)));
        Listen(element, self_, {"click"});
        break;
    case ControlKind::Button:
        element = Append(clientArea_, "button", control.name);
        element.set("type", val("button"));
        Listen(element, self_, {"click"});
        break;
    }
    element.set("textContent", JsText(control.caption));
    Place(element, control.bounds);
    // A label grows to its whole caption from its place, as the desktop's
    // do; the caption drawn past a narrower box would look the same, but
    // the box would not be the label's.
    if (control.kind == ControlKind::Label)
        element["style"].set("width", val("max-content"));
    element.set("hidden", val(!control.visible));
}

void TForm1::CreateCell(const GridCell& cell)
{
    cells_.emplace_back(clientArea_, cell, CellHeight(LineHeight), self_);
}

void TForm1::Show(Part part, bool shown) { Control(part).set("hidden", val(!shown)); }

// A label takes no disabling of its own: it is reached only through the
// counter it names.
void TForm1::Disable(Part part)
{
    for (auto& [counterPart, counter] : counters_)
        if (counterPart == part)
            return counter.Disable();
    if (FormControl(part).kind != ControlKind::Label)
        Control(part).set("disabled", val(true));
}

void TForm1::Move(Part part, Point place) { MoveTo(Control(part), place); }

// The client area scrolls over whatever it holds: the browser's layout
// already fits it to what is shown.
void TForm1::FitContent() { }

void TForm1::FocusCell(std::size_t index) { cells_.at(index).Focus(); }

const TSpinEdit& TForm1::Counter(Part counter) const
{
    for (const auto& [part, spin] : counters_)
        if (part == counter)
            return spin;
    throw std::out_of_range("no counter for that part");
}

std::string TForm1::CounterText(Part counter) const { return Counter(counter).Text(); }

std::string TForm1::CellText(std::size_t index) const { return cells_.at(index).Text(); }

void TForm1::AppendReport(std::string_view lines) { memo_->Append(lines); }

void TForm1::ShowError(std::string_view text) { errorBox_.Show(text); }

}  // namespace kelmora::web
