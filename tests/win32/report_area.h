#pragma once
// A top-level window holding one report area, 200 by 150 pixels, linked
// with the program's manifest, and the ways a user reaches it: keys through
// the message loop with modifiers held, mouse messages, the clipboard.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "win32/clipboard_text.h"
#include "win32/gdi_object.h"
#include "win32/report_view.h"
#include "win32/wide_text.h"

namespace kelmora::testing::report_area {

using kelmora::win32::AppendReport;
using kelmora::win32::Narrow;
using kelmora::win32::WithoutCr;

inline void Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The modifier keys held for a key press.
enum Modifiers : unsigned { None = 0, Ctrl = 1, Shift = 2 };

inline std::wstring ClipboardText(HWND owner)
{
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data)))
            text = wide;
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

inline void SetClipboardText(HWND owner, const std::wstring& text)
{
    ASSERT_TRUE(kelmora::win32::PutTextOnClipboard(owner, text));
}

class ReportArea : public ::testing::Test {
protected:
    void SetUp() override
    {
        top_ = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
            nullptr, nullptr, nullptr, nullptr);
        memo_ = CreateWindowExW(WS_EX_CLIENTEDGE, kelmora::win32::ReportViewClass(), L"",
            WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 200, 150, top_, nullptr, nullptr, nullptr);
        ASSERT_NE(memo_, nullptr);
        SendMessageW(
            memo_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        SetFocus(memo_);
    }
    void TearDown() override { DestroyWindow(top_); }

    // A key pressed with the modifiers held, through the message loop.
    void Key(WPARAM key, unsigned modifiers = None, UINT down = WM_KEYDOWN)
    {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = static_cast<BYTE>((modifiers & Ctrl) ? 0x80 : 0);
        keys[VK_SHIFT] = static_cast<BYTE>((modifiers & Shift) ? 0x80 : 0);
        SetKeyboardState(keys);
        PostMessageW(memo_, down, key, 1);
        Pump();
        PostMessageW(memo_, down == WM_KEYDOWN ? WM_KEYUP : WM_SYSKEYUP, key,
            static_cast<LPARAM>(0xC0000001u));
        Pump();
        keys[VK_CONTROL] = 0;
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }

    std::pair<int, int> Selection() const
    {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(
            memo_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {static_cast<int>(start), static_cast<int>(end)};
    }
    int Caret() const { return Selection().second; }

    std::wstring Shown() const
    {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(memo_)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(memo_, text.data(), static_cast<int>(text.size()))));
        return text;
    }
    // The text with its line ends as the model writes them ('\n').
    std::string ReportText() const { return Narrow(WithoutCr(Shown())); }

    // What Ctrl+C puts on the clipboard, emptied first.
    std::wstring Copied()
    {
        SetClipboardText(top_, L"");
        Key('C', Ctrl);
        return ClipboardText(top_);
    }

    HFONT Font() const { return reinterpret_cast<HFONT>(SendMessageW(memo_, WM_GETFONT, 0, 0)); }
    int RowHeight() const
    {
        const kelmora::win32::FontDc dc(memo_, Font());
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc.get(), &metrics);
        return metrics.tmHeight;
    }
    // How wide the text is in the area's font.
    int TextWidth(const std::wstring& text) const
    {
        const kelmora::win32::FontDc dc(memo_, Font());
        SIZE size{};
        GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }
    // Where a row's top is in the area, from its first character's place.
    int RowY(int row) const
    {
        const auto start = SendMessageW(memo_, EM_LINEINDEX, static_cast<WPARAM>(row), 0);
        const auto at = SendMessageW(memo_, EM_POSFROMCHAR, static_cast<WPARAM>(start), 0);
        return static_cast<short>(HIWORD(static_cast<DWORD>(at)));
    }
    // The rows wholly in view.
    int VisibleRows() const
    {
        RECT client{};
        GetClientRect(memo_, &client);
        return (client.bottom - RowY(FirstVisibleRow())) / RowHeight();
    }
    int FirstVisibleRow() const
    {
        return static_cast<int>(SendMessageW(memo_, EM_GETFIRSTVISIBLELINE, 0, 0));
    }
    int Rows() const { return static_cast<int>(SendMessageW(memo_, EM_GETLINECOUNT, 0, 0)); }

    HWND top_ = nullptr;
    HWND memo_ = nullptr;
};

}  // namespace kelmora::testing::report_area
