#pragma once
// What the program does with an error that ends a click handler: shows its
// message in an error box and goes on.

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

// Shows the message, full stop added, through the current presenter.
void ShowException(HWND owner, std::string_view message);

// The program's title: its executable's name without the extension, as
// "kelmora" for kelmora.exe.
std::wstring ProgramTitle();

// How the finished text reaches the user. The default is MessageBoxW with
// the error icon titled ProgramTitle(); tests put a recorder here
// so that no modal box blocks them. Returns the previous presenter.
using ErrorPresenter = std::function<void(HWND owner, const std::wstring& text)>;
ErrorPresenter SetErrorPresenter(ErrorPresenter presenter);
