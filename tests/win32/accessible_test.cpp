// What a screen reader hears for the Win32 window's controls: the names and
// roles Active Accessibility reads from each control's client object.

#include <oleacc.h>

#include "tests/support/case_name.h"
#include "tests/win32/form_driver.h"

using namespace kelmora::testing;

namespace {

struct NameCase {
    const char* name;
    const char* control;
    bool onTheGrid;  // the control exists or shows once "Создать" is pressed
    const char* spoken;
    LONG role;  // 0: not checked
};

class AccessibleName : public ::testing::TestWithParam<NameCase> { };

// The control's client object as a screen reader gets it.
IAccessible* ClientObject(HWND control)
{
    IAccessible* object = nullptr;
    EXPECT_EQ(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                  __uuidof(IAccessible), reinterpret_cast<void**>(&object)),
        S_OK);
    return object;
}

TEST_P(AccessibleName, IsTheModelsName)
{
    const NameCase& c = GetParam();
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    {
        ShownForm s;
        if (c.onTheGrid)
            CreateGrid(s.form, 2, 2);
        IAccessible* object = ClientObject(Find(s.form, c.control));
        ASSERT_NE(object, nullptr);
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        EXPECT_EQ(object->get_accName(self, &name), S_OK);
        EXPECT_EQ(Narrow(name ? std::wstring_view(name, SysStringLen(name)) : L""), c.spoken);
        SysFreeString(name);
        // The rest is the system's own object for the control.
        if (c.role) {
            VARIANT role{};
            EXPECT_EQ(object->get_accRole(self, &role), S_OK);
            EXPECT_EQ(role.vt, VT_I4);
            EXPECT_EQ(role.lVal, c.role);
        }
        HWND window = nullptr;
        EXPECT_EQ(WindowFromAccessibleObject(object, &window), S_OK);
        EXPECT_EQ(window, Find(s.form, c.control));
        object->Release();
    }
    CoUninitialize();
}

INSTANTIATE_TEST_SUITE_P(Controls, AccessibleName,
    ::testing::Values(NameCase{"Rows", "SpinEdit1", false, "Строки", ROLE_SYSTEM_TEXT},
        NameCase{"Columns", "SpinEdit2", false, "Столбцы", ROLE_SYSTEM_TEXT},
        // Wine has no object of its own for a button and calls it a client
        // area; Windows calls it a push button.
        NameCase{"Create", "Button1", false, "Создать", 0},
        NameCase{"Input", "Button2", true, "Ввод", 0},
        NameCase{"Report", "Memo1", true, "Отчёт", ROLE_SYSTEM_TEXT},
        NameCase{"Cost12", "Matrix12", true, "Стоимость, строка 1, столбец 2", ROLE_SYSTEM_TEXT},
        NameCase{"Cost21", "Matrix21", true, "Стоимость, строка 2, столбец 1", ROLE_SYSTEM_TEXT},
        NameCase{"Supply1", "Matrix01", true, "Запас, строка 1", ROLE_SYSTEM_TEXT},
        NameCase{"Demand2", "Matrix20", true, "Потребность, столбец 2", ROLE_SYSTEM_TEXT}),
    kelmora::testing::CaseName());

// The report area reads as a text: its value is every report (Windows line
// ends, as the clipboard gets it), and a screen reader is told it can be
// focused and read, not changed.
TEST(AccessibleReport, ValueIsTheReportsAndStateReadOnly)
{
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    {
        ShownForm s;
        CreateGrid(s.form, 2, 2);
        TypeExample(s.form);
        Press(s.form);
        Press(s.form);
        HWND memo = Find(s.form, "Memo1");
        IAccessible* object = ClientObject(memo);
        ASSERT_NE(object, nullptr);
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR value = nullptr;
        EXPECT_EQ(object->get_accValue(self, &value), S_OK);
        EXPECT_EQ(value ? std::wstring(value, SysStringLen(value)) : L"",
            WithCrLf(Widen(ExampleReports(2))));
        SysFreeString(value);
        const auto state = [&] {
            VARIANT v{};
            EXPECT_EQ(object->get_accState(self, &v), S_OK);
            EXPECT_EQ(v.vt, VT_I4);
            return v.lVal;
        };
        SetFocus(Find(s.form, "Button2"));
        const LONG unfocused = state();
        EXPECT_TRUE(unfocused & STATE_SYSTEM_READONLY);
        EXPECT_TRUE(unfocused & STATE_SYSTEM_FOCUSABLE);
        EXPECT_FALSE(unfocused & STATE_SYSTEM_FOCUSED);
        SetFocus(memo);
        EXPECT_TRUE(state() & STATE_SYSTEM_FOCUSED);
        object->Release();
    }
    CoUninitialize();
}

}  // namespace
