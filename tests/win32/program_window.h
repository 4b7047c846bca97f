#pragma once
// The real kelmora.exe started as a user starts it, and its main window once
// it shows, for the tests that look at the program itself.

#include <windows.h>

#include <string>
#include <string_view>

#include "win32/wide_text.h"

namespace kelmora::testing {

// A started program; its handles are closed when it goes, the program
// ended first if it still runs.
class StartedProgram {
public:
    explicit StartedProgram(const char* path)
    {
        std::wstring command = L"\"" + kelmora::win32::Widen(path) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &process_)
            != FALSE;
        error_ = started_ ? 0 : GetLastError();
    }
    ~StartedProgram()
    {
        if (!started_)
            return;
        if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0)
            TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool Started() const { return started_; }
    DWORD StartError() const { return error_; }
    HANDLE Process() const { return process_.hProcess; }

    // Its visible main window, waiting up to 30 seconds; nullptr when none
    // showed or the program ended first.
    HWND WaitForWindow() const
    {
        Search search{process_.dwProcessId, nullptr};
        for (int tries = 0; started_ && tries < 600 && !search.window; ++tries) {
            if (WaitForSingleObject(process_.hProcess, 50) == WAIT_OBJECT_0)
                break;
            EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
        }
        return search.window;
    }

private:
    struct Search {
        DWORD process = 0;
        HWND window = nullptr;
    };

    static BOOL CALLBACK FindMainWindow(HWND window, LPARAM data)
    {
        auto& search = *reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t name[16]{};
        GetClassNameW(window, name, 16);
        if (owner != search.process || std::wstring_view(name) != L"TForm1"
            || !IsWindowVisible(window))
            return TRUE;
        search.window = window;
        return FALSE;
    }

    PROCESS_INFORMATION process_{};
    bool started_ = false;
    DWORD error_ = 0;
};

}  // namespace kelmora::testing
