#pragma once
// What the program does with an error that ends a click handler: shows its
// message in an error box and goes on.

#include <windows.h>

#include <exception>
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

// What the user is told of a failure, without the full stop: a Windows
// call's "what failed: код ошибки N", another exception's message, or
// UnknownErrorText for one that carries none.
std::string FailureText(const std::exception_ptr& failure);

// The failure's text, full stop added, through the presenter; false when
// there is no presenter or it failed too, and nothing told the user.
bool PresentFailure(
    const ErrorPresenter& errors, HWND owner, const std::exception_ptr& failure) noexcept;

}  // namespace kelmora::win32
