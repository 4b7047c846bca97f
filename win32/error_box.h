#pragma once
// What the program does with an error that ends a click handler: shows its
// message in an error box and goes on.

#include <windows.h>

#include <functional>
#include <string>

namespace kelmora::win32 {

// How the finished text (full stop added) reaches the user. The form takes
// one when it is made; tests give a recorder so that no modal box blocks
// them.
using ErrorPresenter = std::function<void(HWND owner, const std::wstring& text)>;

// The program's error box: MessageBoxW with the error icon, titled
// ProgramTitle().
void ShowErrorBox(HWND owner, const std::wstring& text);

// The program's title: its executable's name without the extension, as
// "kelmora" for kelmora.exe.
std::wstring ProgramTitle();

}  // namespace kelmora::win32
