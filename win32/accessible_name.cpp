/*
 * Answers a window's request for its accessible object by wrapping the system's standard object in
 * one that substitutes a name and, when a value callback is given, a role, a value and extra state
 * bits. Both public functions lead to ClientObject, which filters the request, loads the
 * libraries, starts COM, builds the wrapper and turns it into an LRESULT. Questions about a child,
 * and members the wrapper does not replace, go to the inner object. ClientObject checks the loaded
 * function pointers before a wrapper exists, so the wrapper's methods call them without testing.
 */
#include "win32/accessible_name.h"

#include <oleacc.h>

#include <utility>

namespace kelmora::win32 {
namespace {

// The accessibility libraries, loaded the first time a client asks: a
// program nobody reads aloud never loads them, and starts as fast as before.
struct Accessibility {
    // Each pointer stays null when its library or export is missing; ClientObject gives up unless
    // all four are set.
    decltype(&CoInitializeEx) initialise = nullptr;
    decltype(&CreateStdAccessibleObject) standardObject = nullptr;
    decltype(&LresultFromObject) answer = nullptr;
    decltype(&SysAllocString) allocString = nullptr;

    static const Accessibility& Get()
    {
        // Initialised once, even if several threads arrive together. A failed load is kept as well
        // and not tried again.
        static const Accessibility loaded = Load();
        return loaded;
    }

private:
    // Function is deduced from the field being filled, so the cast cannot disagree with the
    // field's declared type.
    template <typename Function>
    static void Find(HMODULE module, const char* name, Function& function)
    {
        // The step through void (*)() avoids the warning some compilers give for a direct cast
        // between unlike function types.
        function = module
            ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)))
            : nullptr;
    }

    static Accessibility Load()
    {
        Accessibility a;
        // The modules are never freed, so the pointers taken from them stay valid while the
        // process runs.
        HMODULE ole = LoadLibraryW(L"ole32.dll");
        HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
        HMODULE oleaut = LoadLibraryW(L"oleaut32.dll");
        Find(ole, "CoInitializeEx", a.initialise);
        Find(oleacc, "CreateStdAccessibleObject", a.standardObject);
        Find(oleacc, "LresultFromObject", a.answer);
        Find(oleaut, "SysAllocString", a.allocString);
        return a;
    }
};

// The system's object with another name, and for a read-only text of ours
// the role, value and state of one; every other call goes to it.
class NamedAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to inner without adding one; the destructor gives it back.
    NamedAccessible(IAccessible* inner, std::wstring name, std::function<std::wstring()> value)
        : inner_(inner)
        , name_(std::move(name))
        , value_(std::move(value))
    {
    }
    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    // IUnknown: the accessible interfaces are this object's, the rest (the
    // window behind it, the children's enumeration) the system object's.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        // IAccessible derives from IDispatch, and that from IUnknown, so one pointer serves all
        // three ids.
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch)
            || IsEqualIID(id, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible*>(this);
            // This reference belongs to the caller, who must release it.
            AddRef();
            return S_OK;
        }
        return inner_->QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override
    {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The new count is kept in a local because references_ is gone once the object has deleted
        // itself.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        return inner_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return inner_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(
        REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return inner_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
        DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception, UINT* wrong) override
    {
        return inner_->Invoke(member, id, locale, flags, parameters, result, exception, wrong);
    }

    // IAccessible: the name of the control itself is ours.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (!name)
            return E_POINTER;
        // Any other child id means a part of the control, which keeps the name the system gives
        // it.
        if (!IsSelf(child))
            return inner_->get_accName(child, name);
        *name = Accessibility::Get().allocString(name_.c_str());
        // The caller owns the string and frees it. SysAllocString returns null only when memory
        // runs out here, since c_str() is never null.
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return inner_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override
    {
        return inner_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return inner_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        // Without a callback the call is forwarded before the pointer is tested, so the inner
        // object decides what a null pointer gets.
        if (!value_ || !IsSelf(child))
            return inner_->get_accValue(child, value);
        if (!value)
            return E_POINTER;
        // Nothing may throw through the caller's COM frames; the text can be long.
        try {
            *value = Accessibility::Get().allocString(value_().c_str());
        } catch (...) {
            *value = nullptr;
        }
        // A throwing callback and a failed allocation both leave null and report E_OUTOFMEMORY. An
        // empty text still yields a non-null string, and so S_OK.
        return *value ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return inner_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!value_ || !IsSelf(child))
            return inner_->get_accRole(child, role);
        if (!role)
            return E_POINTER;
        // vt tells the client which member of the union to read, so it must be set together with
        // lVal.
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_TEXT;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        // The inner object is asked first and the two bits are added to its answer, so what it
        // reports is kept: focused (0x4) becomes 0x100044 with read-only (0x40) and focusable
        // (0x100000). An answer that is not VT_I4 is left alone, because lVal would not be its
        // active member.
        const HRESULT result = inner_->get_accState(child, state);
        // The system's object for a window of ours knows its focus and
        // visibility, not that it is a text one reads and cannot change.
        if (value_ && IsSelf(child) && SUCCEEDED(result) && state && state->vt == VT_I4)
            state->lVal |= STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSABLE;
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return inner_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return inner_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return inner_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override
    {
        return inner_->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        return inner_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return inner_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) override
    {
        return inner_->accSelect(how, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(
        LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return inner_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return inner_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override
    {
        return inner_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return inner_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return inner_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return inner_->put_accValue(child, value);
    }

private:
    // Private, so the object can only live on the heap and end through Release.
    ~NamedAccessible() { inner_->Release(); }

    // The type is tested first, as lVal means something only for VT_I4; a zero held in a variant
    // of another type is not taken for the control itself.
    static bool IsSelf(const VARIANT& child)
    {
        return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
    }

    // Owned and never null: ClientObject builds the wrapper only after it has received an object.
    IAccessible* inner_;
    std::wstring name_;
    std::function<std::wstring()> value_;  // empty: the system's role, value and state
    // Starts at the creator's own reference, which ClientObject drops after handing the object
    // out.
    LONG references_ = 1;
};

}  // namespace

namespace {

LRESULT ClientObject(HWND window, WPARAM wParam, LPARAM lParam, const std::wstring& name,
    std::function<std::wstring()> value)
{
    // Only the low 32 bits are compared: OBJID_CLIENT is negative as a LONG, and a 64-bit lParam
    // may carry it with or without sign extension.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT) || name.empty())
        return 0;
    // Reached only for a named client area, so requests for other objects do not load the
    // libraries.
    const Accessibility& a = Accessibility::Get();
    if (!a.initialise || !a.standardObject || !a.answer || !a.allocString)
        return 0;
    // Handing the object out marshals it, which needs COM on the window's
    // thread; started once, it lasts as long as the program.
    static const HRESULT com = a.initialise(nullptr, COINIT_APARTMENTTHREADED);
    // RPC_E_CHANGED_MODE means the thread already runs COM under another threading model, which is
    // enough here. S_FALSE, for COM already started the same way, passes as a success.
    if (FAILED(com) && com != RPC_E_CHANGED_MODE)
        return 0;
    IAccessible* standard = nullptr;
    if (FAILED(a.standardObject(
            window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard)))
        || !standard)
        return 0;
    // From here the wrapper owns standard, so this function must not release it separately.
    auto* named = new NamedAccessible(standard, name, std::move(value));
    const LRESULT result
        = a.answer(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(named));
    // On success LresultFromObject holds its own reference and the object lives on for the client.
    // On failure this is the last one, and it frees the wrapper together with the system's object.
    named->Release();
    return result;
}

}  // namespace

LRESULT NamedClientObject(HWND window, WPARAM wParam, LPARAM lParam, const std::wstring& name)
{
    // The empty callback makes value_ test false, which leaves role, value and state to the
    // system's object.
    return ClientObject(window, wParam, lParam, name, {});
}

LRESULT ReadOnlyTextObject(HWND window, WPARAM wParam, LPARAM lParam, const std::wstring& name,
    std::function<std::wstring()> value)
{
    return ClientObject(window, wParam, lParam, name, std::move(value));
}

}  // namespace kelmora::win32
