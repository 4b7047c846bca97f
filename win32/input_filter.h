#pragma once
// Keeps an edit's text to what an input rule keeps, after each change by
// typing or pasting.

#include <windows.h>

#include <string>
#include <string_view>

#include "form/kept_text.h"

namespace kelmora::win32 {

using InputRule = kelmora::KeptText (*)(std::u32string_view typed, int cursor);

// Called on the edit's EN_UPDATE: when the rule drops anything, the edit
// takes the kept text with the caret where the rule puts it.
void KeepInput(HWND edit, InputRule rule);

std::wstring WindowText(HWND window);

}  // namespace kelmora::win32
