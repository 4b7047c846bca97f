// The one way a window's failure takes: a handler that fails in a control
// of the form, in a window of a class of the program's own (as the report
// area's) or in the two at once (the report area under its control) is
// shown once through the form's presenter, in the words the user reads,
// and the window goes on; a failure nobody can show ends the message loop
// with code 1; a failed creation refuses the window and keeps the failure
// for its creator.

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/win32/form_driver.h"
#include "win32/window_proc.h"
#include "win32/windows_error.h"

using namespace kelmora::testing;
using kelmora::win32::ObjectWindowClass;

namespace {

// Makes the window's handler fail, with the failure wParam picks.
constexpr UINT FailNow = WM_APP + 20;

[[noreturn]] void Fail(WPARAM kind)
{
    switch (kind) {
    case 0:
        throw std::runtime_error("the handler broke");
    case 1:
        throw kelmora::win32::WindowsError(ERROR_ACCESS_DENIED, "Не удалось открыть файл");
    default:
        throw 7;
    }
}

class FailingControl : public ChildWindow {
protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == FailNow)
            Fail(wParam);
        return ChildWindow::OnMessage(message, wParam, lParam);
    }
};

// A window of a class the program registers, its object made and owned by
// the window.
class FailingView {
public:
    explicit FailingView(HWND window)
        : window_(window)
    {
    }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == FailNow)
            Fail(wParam);
        return DefWindowProcW(window_, message, wParam, lParam);
    }

private:
    HWND window_;
};

const wchar_t* FailingViewClass()
{
    static constexpr wchar_t name[] = L"KelmoraTestFailingView";
    static const ATOM registered = [] {
        const WNDCLASSEXW c
            = ObjectWindowClass<FailingView, kelmora::win32::OwnedByWindow<FailingView>>(
                name, GetModuleHandleW(nullptr));
        return RegisterClassExW(&c);
    }();
    EXPECT_NE(registered, 0);
    return name;
}

// Whether the message loop was told to end, and with what code; the
// request taken off the queue.
int QuitCode()
{
    MSG quit{};
    if (!PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        return -1;
    return static_cast<int>(quit.wParam);
}

enum class Where { FormControl, OwnClass, OwnClassUnderControl };

struct FailureCase {
    const char* name;
    WPARAM kind;
    const char* shown;
};

class HandlerFailureIn : public ::testing::TestWithParam<std::tuple<Where, FailureCase>> { };

TEST_P(HandlerFailureIn, ReachesThePresenterOnceAndTheWindowGoesOn)
{
    const auto [where, c] = GetParam();
    ShownForm s;
    FailingControl control;
    ChildWindow wrapper;
    const kelmora::win32::ControlParams params{
        where == Where::FormControl ? L"STATIC" : FailingViewClass(), L"", 0, 0, {0, 0, 10, 10},
        999};
    HWND window = nullptr;
    switch (where) {
    case Where::FormControl:
        window = control.Create(s.form.Handle(), "Failing", params, nullptr);
        break;
    case Where::OwnClass:
        window = CreateWindowExW(0, FailingViewClass(), L"", WS_CHILD, 0, 0, 10, 10,
            s.form.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        break;
    case Where::OwnClassUnderControl:
        window = wrapper.Create(s.form.Handle(), "Wrapped", params, nullptr);
        break;
    }
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(SendMessageW(window, FailNow, c.kind, 0), 0);
    EXPECT_EQ(s.errors, std::vector<std::string>{c.shown});
    EXPECT_EQ(QuitCode(), -1) << "a failure that was shown ends nothing";
    EXPECT_TRUE(IsWindow(window));
    // The form still works.
    CreateGrid(s.form, 2, 2);
    TypeExample(s.form);
    Press(s.form);
    EXPECT_EQ(Report(s.form), kelmora::testing::ExampleReport);
    EXPECT_EQ(s.errors.size(), 1u);
}

std::string PlaceAndFailure(const ::testing::TestParamInfo<std::tuple<Where, FailureCase>>& row)
{
    static constexpr const char* places[] = {"FormControl", "OwnClass", "OwnClassUnderControl"};
    return std::string(places[static_cast<int>(std::get<0>(row.param))])
        + std::get<1>(row.param).name;
}

INSTANTIATE_TEST_SUITE_P(Windows, HandlerFailureIn,
    ::testing::Combine(
        ::testing::Values(Where::FormControl, Where::OwnClass, Where::OwnClassUnderControl),
        ::testing::Values(FailureCase{"Exception", 0, "the handler broke."},
            FailureCase{"WindowsCall", 1, "Не удалось открыть файл: код ошибки 5."},
            FailureCase{"NoMessage", 2, "Неизвестная ошибка."})),
    PlaceAndFailure);

TEST(UntoldFailure, WithoutAFormEndsTheLoopWithCodeOne)
{
    HWND alone = CreateWindowExW(0, FailingViewClass(), L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
        nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(alone, nullptr);
    SendMessageW(alone, FailNow, 0, 0);
    EXPECT_EQ(QuitCode(), 1);
    DestroyWindow(alone);
}

TEST(UntoldFailure, WhenThePresenterFailsEndsTheLoopWithCodeOne)
{
    ShownForm s{[](HWND, const std::wstring&) { throw std::runtime_error("the box broke"); }};
    FailingControl control;
    HWND window = control.Create(
        s.form.Handle(), "Failing", {L"STATIC", L"", 0, 0, {0, 0, 10, 10}, 999}, nullptr);
    ASSERT_NE(window, nullptr);
    SendMessageW(window, FailNow, 0, 0);
    EXPECT_EQ(QuitCode(), 1);
}

// A window whose object its creator made, failing on one message of its
// creation.
class Created {
public:
    explicit Created(UINT failOn)
        : failOn_(failOn)
    {
    }
    void Attached(HWND window) { window_ = window; }
    void Detached() noexcept
    {
        window_ = nullptr;
        detached_ = true;
    }
    std::exception_ptr& CreationFailure() { return failure_; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == failOn_)
            throw std::runtime_error("not made");
        return DefWindowProcW(window_, message, wParam, lParam);
    }

    HWND window_ = nullptr;
    bool detached_ = false;

private:
    UINT failOn_;
    std::exception_ptr failure_;
};

const wchar_t* CreatedClass()
{
    static constexpr wchar_t name[] = L"KelmoraTestCreated";
    static const ATOM registered = [] {
        const WNDCLASSEXW c = ObjectWindowClass<Created, kelmora::win32::GivenByCreator<Created>>(
            name, GetModuleHandleW(nullptr));
        return RegisterClassExW(&c);
    }();
    EXPECT_NE(registered, 0);
    return name;
}

class FailedCreation : public ::testing::TestWithParam<UINT> { };

TEST_P(FailedCreation, RefusesTheWindowAndKeepsTheFailureForTheCreator)
{
    Created object(GetParam());
    HWND window = CreateWindowExW(0, CreatedClass(), L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
        nullptr, GetModuleHandleW(nullptr), &object);
    EXPECT_EQ(window, nullptr);
    ASSERT_TRUE(object.CreationFailure());
    EXPECT_EQ(kelmora::win32::FailureText(object.CreationFailure()), "not made");
    EXPECT_TRUE(object.detached_);
    EXPECT_EQ(object.window_, nullptr);
    EXPECT_EQ(QuitCode(), -1) << "a refused window is its creator's to report";
}

INSTANTIATE_TEST_SUITE_P(Message, FailedCreation,
    ::testing::Values(static_cast<UINT>(WM_NCCREATE), static_cast<UINT>(WM_CREATE)),
    [](const auto& row) {
        return row.param == WM_NCCREATE ? std::string("NcCreate") : std::string("Create");
    });

TEST(Creation, TheWindowHasItsObjectUntilItIsDestroyed)
{
    Created object(WM_NULL);
    HWND window = CreateWindowExW(0, CreatedClass(), L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
        nullptr, GetModuleHandleW(nullptr), &object);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(object.window_, window);
    EXPECT_FALSE(object.CreationFailure());
    DestroyWindow(window);
    EXPECT_TRUE(object.detached_);
    EXPECT_EQ(object.window_, nullptr);
}

}  // namespace
