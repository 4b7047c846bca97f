/*
 * Turns a caught exception into text and passes it to a presenter, for which ShowErrorBox, a modal
 * box titled with the executable's name, can serve.
 */
#include "win32/error_box.h"

#include "form/error_text.h"
#include "win32/wide_text.h"
#include "win32/windows_error.h"

namespace kelmora::win32 {

void ShowErrorBox(HWND owner, const std::wstring& text)
{
    const std::wstring title = ProgramTitle();
    MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

std::wstring ProgramTitle()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length
            = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A truncated path returns the full buffer size, so only a smaller length means it fitted;
        // otherwise 260 characters grow to 520 and so on.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
    // Only the last extension goes: "a.b.exe" gives "a.b", while ".exe" stays whole.
    if (dot != std::wstring::npos && dot > 0)
        name.resize(dot);
    return name;
}

std::string FailureText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const WindowsError& error) {
        // The cast prints a code held as a negative int unsigned: -1 reads 4294967295.
        return error.Description() + ": код ошибки "
            + std::to_string(static_cast<DWORD>(error.code().value()));
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return std::string(kelmora::UnknownErrorText);
    }
}

bool PresentFailure(
    const ErrorPresenter& errors, HWND owner, const std::exception_ptr& failure) noexcept
{
    // Rethrowing a null exception_ptr is undefined, so it stops here.
    if (!errors || !failure)
        return false;
    try {
        errors(owner, Widen(kelmora::ErrorBoxText(FailureText(failure))));
        return true;
    } catch (...) {
        // An exception leaving a noexcept function would end the program.
        return false;
    }
}

}  // namespace kelmora::win32
