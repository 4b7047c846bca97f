// Failures on the Win32 window: a handler's exception ends the handler with
// its message in the error box and the window goes on; a window that cannot
// be made says so; the program's entry turns an escaping failure into its
// message and exit code 1.

#include <exception>
#include <stdexcept>

#include "tests/win32/form_driver.h"
#include "win32/error_box.h"
#include "win32/win_app.h"
#include "win32/windows_error.h"

using namespace kelmora::testing;

namespace {

// An error box that fails the first time it is asked to show something,
// asked by a click on "Ввод": through the button itself, or with the click's
// notification sent straight to the window, so that the window's own
// procedure has to stop the failure.
class HandlerFailure : public ::testing::TestWithParam<bool> { };

TEST_P(HandlerFailure, IsShownAndTheWindowGoesOn)
{
    const bool straightToTheWindow = GetParam();
    int calls = 0;
    std::vector<std::string> shown;
    ShownForm s{[&](HWND, const std::wstring& text) {
        if (calls++ == 0)
            throw std::runtime_error("the box broke");
        shown.push_back(Narrow(text));
    }};
    CreateGrid(s.form, 2, 2);
    // Empty cells: the box is asked, and throws.
    HWND button = Find(s.form, "Button2");
    if (straightToTheWindow)
        SendMessageW(s.form.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
            reinterpret_cast<LPARAM>(button));
    else
        Press(s.form);
    EXPECT_EQ(shown, std::vector<std::string>{"the box broke."});
    EXPECT_TRUE(IsWindow(s.form.Handle()));
    TypeExample(s.form);
    Press(s.form);
    EXPECT_EQ(Report(s.form), kelmora::testing::ExampleReport);
}

INSTANTIATE_TEST_SUITE_P(Click, HandlerFailure, ::testing::Bool(), [](const auto& row) {
    return row.param ? std::string("NotificationToTheWindow") : std::string("ButtonClick");
});

TEST(Failure, ClassRegistrationIsChecked)
{
    // The test's main registered it already.
    try {
        TForm1::Register(GetModuleHandleW(nullptr));
        ADD_FAILURE() << "a second registration went through";
    } catch (const kelmora::win32::WindowsError& error) {
        EXPECT_EQ(error.code().value(), ERROR_CLASS_ALREADY_EXISTS);
        EXPECT_EQ(kelmora::win32::FailureText(std::current_exception()),
            "Не удалось зарегистрировать класс главного окна: код ошибки 1410");
    }
}

TEST(Failure, WindowWithoutItsClassIsRefusedClearly)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    ASSERT_TRUE(UnregisterClassW(L"TForm1", instance));
    try {
        TForm1 form(instance);
        ADD_FAILURE() << "a window without its class was made";
    } catch (const kelmora::win32::WindowsError&) {
        // The code is the system's: Windows and Wine differ.
        const std::string message = kelmora::win32::FailureText(std::current_exception());
        EXPECT_EQ(message.rfind("Не удалось создать главное окно: код ошибки ", 0), 0u) << message;
    }
    TForm1::Register(instance);
}

TEST(Failure, EntryShowsAnEscapingFailureAndEndsWithCodeOne)
{
    std::vector<std::string> shown;
    const kelmora::win32::ErrorPresenter record
        = [&](HWND, const std::wstring& text) { shown.push_back(Narrow(text)); };
    EXPECT_EQ(
        kelmora::win32::RunGuarded(
            []() -> int { kelmora::win32::ThrowLastError("Не удалось создать окно"); }, record),
        1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Не удалось создать окно: код ошибки ", 0), 0u) << shown[0];
    EXPECT_EQ(shown[0].back(), '.') << "the error box's full stop";

    EXPECT_EQ(kelmora::win32::RunGuarded([] { return 0; }, record), 0);
    EXPECT_EQ(shown.size(), 1u) << "nothing shown when the program ends well";
}

}  // namespace
