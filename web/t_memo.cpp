#include "web/t_memo.h"

namespace kelmora::web {

TMemo::TMemo(val& clientArea, const ControlSpec& control, const val& listener)
    : box_(web::Append(clientArea, "div", control.name))
{
    // Spoken as the desktop's report area is: read-only text of many lines.
    // A read-only <textarea> says so by itself, but its value is laid out
    // whole on every append (see t_memo.h). In the tab order like the
    // desktop's, its text reached with the keys the browser gives any page
    // text.
    box_.set("className", val("report"));
    box_.set("tabIndex", val(0));
    box_.call<void>("setAttribute", val("role"), val("textbox"));
    box_.call<void>("setAttribute", val("aria-multiline"), val("true"));
    box_.call<void>("setAttribute", val("aria-readonly"), val("true"));
    box_.call<void>("setAttribute", val("aria-label"), JsText(control.spokenName));
    Place(box_, control.bounds);
    box_.set("hidden", val(!control.visible));
    Listen(box_, listener, {"keydown"});
}

void TMemo::Append(std::string_view lines)
{
    const bool endInView = box_["scrollTop"].as<double>() + box_["clientHeight"].as<double>()
        >= box_["scrollHeight"].as<double>() - 1;
    constexpr int GroupSize = 100;
    if (group_.isNull() || inGroup_ == GroupSize) {
        group_ = web::Append(box_, "div");
        inGroup_ = 0;
    }
    ++inGroup_;
    val block = web::Append(group_, "div");
    block.set("textContent", JsText(lines));
    if (endInView)
        box_.set("scrollTop", box_["scrollHeight"]);
}

void TMemo::Handle(val& event)
{
    // Ctrl+A takes the report, not the page around it.
    const bool ctrl = event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>();
    if (ctrl && Utf8(event["key"]) == "a") {
        event.call<void>("preventDefault");
        val::global("getSelection")().call<void>("selectAllChildren", box_);
    }
}

}  // namespace kelmora::web
