/*
 * Writes and removes the registry entries that let COM and containers find the control: its class,
 * program identifiers, type library and each interface of the library, under Software\Classes of
 * the user or the machine. RegisterServer first builds the full list of keys and values, then
 * writes them, and calls UnregisterServer on the first failure so that no partial registration
 * stays. UnregisterServer deletes the same trees, keeps going after errors and reports the first
 * one. Both take the interface list from the type library through LibraryInterfaces.
 */
#include "registration.h"

#include <cwctype>
#include <vector>

#include "com_support.h"

namespace kelvrax {

namespace {

// Default value of the CLSID and ProgID keys: the name a container shows.
constexpr wchar_t kClassName[] = L"Kelvra chart control";
// The name the type library is listed under.
constexpr wchar_t kLibraryName[] = L"Kelvra charting library ActiveX control";
// Controls; the category a container's "insert control" list is made from.
constexpr wchar_t kCatControl[] = L"{40FC6ED4-2438-11CF-A3DB-080036F12502}";
// The type library's own marshaller, for dual interfaces and dispinterfaces.
constexpr wchar_t kTypeLibMarshaller[] = L"{00020424-0000-0000-C000-000000000046}";

// The braced GUID text is 38 characters plus a terminating null, so 40 characters are enough.
std::wstring GuidText(REFGUID guid) {
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

HKEY Root(Scope scope) { return scope == Scope::Machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

// HKCU or HKLM \Software\Classes\ + path.
std::wstring ClassesPath(const std::wstring& path) { return L"Software\\Classes\\" + path; }

// Creates the key and any missing parents under Software\Classes, then writes one REG_SZ value; a
// null name writes the key's default value. The size counts the terminating null, as REG_SZ data
// should.
LONG SetValue(HKEY root, const std::wstring& path, const wchar_t* name, const std::wstring& value) {
    HKEY key = nullptr;
    LONG r = RegCreateKeyExW(root, ClassesPath(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                             nullptr, &key, nullptr);
    if (r != ERROR_SUCCESS) return r;
    r = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return r;
}

// Creates an empty key with no value, for marker keys whose presence alone matters.
LONG MakeKey(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    LONG r = RegCreateKeyExW(root, ClassesPath(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                             nullptr, &key, nullptr);
    if (key) RegCloseKey(key);
    return r;
}

// Deletes the key with everything under it. A key that is not there, which either call can report,
// counts as success, so removing entries that were never written does not fail.
LONG DeleteTree(HKEY root, const std::wstring& path) {
    LONG r = RegDeleteTreeW(root, ClassesPath(path).c_str());
    if (r == ERROR_SUCCESS) r = RegDeleteKeyW(root, ClassesPath(path).c_str());
    return r == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : r;
}

// Also false when the key cannot be opened; if the query fails, subkeys stays 0 and the result is
// false.
bool HasSubkeys(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, ClassesPath(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    DWORD subkeys = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr);
    RegCloseKey(key);
    return subkeys > 0;
}

// Wraps a registry error as an HRESULT; ERROR_ACCESS_DENIED (5), for example, becomes 0x80070005.
HRESULT FromRegistry(LONG r) { return r == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(static_cast<DWORD>(r)); }

// The interfaces callers in other apartments or processes reach through the type
// library's marshaller: every dual interface and dispinterface of the library.
struct InterfaceEntry {
    GUID iid;
    std::wstring name;
};

// Keeps the GUID and name of each type info whose kind is dispatch or interface. Entries that
// cannot be read are skipped without error; only failing to get the library fails. out is appended
// to, never cleared.
HRESULT LibraryInterfaces(std::vector<InterfaceEntry>* out) {
    Ptr<ITypeLib> lib;
    HRESULT hr = TypeLibrary(lib.Out());
    if (FAILED(hr)) return hr;
    const UINT count = lib->GetTypeInfoCount();
    for (UINT i = 0; i < count; ++i) {
        TYPEKIND kind;
        if (FAILED(lib->GetTypeInfoType(i, &kind)) || (kind != TKIND_DISPATCH && kind != TKIND_INTERFACE)) continue;
        Ptr<ITypeInfo> info;
        if (FAILED(lib->GetTypeInfo(i, info.Out()))) continue;
        TYPEATTR* attr = nullptr;
        if (FAILED(info->GetTypeAttr(&attr))) continue;
        const GUID iid = attr->guid;
        info->ReleaseTypeAttr(attr);
        BSTR name = nullptr;
        // The name only becomes the interface key's default value; the call's result is not
        // checked.
        lib->GetDocumentation(static_cast<INT>(i), &name, nullptr, nullptr, nullptr);
        out->push_back({iid, FromBstr(name)});
        SysFreeString(name);
    }
    return S_OK;
}

// Type library paths are kept per width under 0\win32 or 0\win64, so 32- and 64-bit builds can
// register the same library side by side; the pointer size of this build picks which one.
const wchar_t* Platform() { return sizeof(void*) == 8 ? L"win64" : L"win32"; }

}  // namespace

// Lowercases the text and drops every space and tab, including inner ones, so " User " and "u ser"
// both mean User. Empty text gives Machine. On false, scope is left untouched.
bool ParseScope(const std::wstring& text, Scope* scope) {
    std::wstring t;
    for (wchar_t c : text)
        if (c != L' ' && c != L'\t') t.push_back(static_cast<wchar_t>(std::towlower(c)));
    if (t == L"user") {
        *scope = Scope::User;
        return true;
    }
    if (t.empty() || t == L"machine") {
        *scope = Scope::Machine;
        return true;
    }
    return false;
}

// The module path and the interface list come first; if either is missing, nothing is written.
HRESULT RegisterServer(Scope scope) {
    const std::wstring path = ModulePath();
    if (path.empty()) return E_UNEXPECTED;
    std::vector<InterfaceEntry> interfaces;
    HRESULT hr = LibraryInterfaces(&interfaces);
    if (FAILED(hr)) return hr;

    const HKEY root = Root(scope);
    const std::wstring clsid = GuidText(CLSID_KelvraX), libid = GuidText(LIBID_Kelvra);
    const std::wstring cls = L"CLSID\\" + clsid;
    // MiscStatus\1 holds the OLEMISC flags as decimal text; 16 characters hold any 32-bit value.
    wchar_t misc[16];
    swprintf(misc, 16, L"%lu",
             static_cast<unsigned long>(OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                                        OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST));
    // The DLL's folder with its trailing backslash, written as HELPDIR; a path with no backslash
    // gives an empty folder, because npos + 1 is 0.
    const std::wstring folder = path.substr(0, path.find_last_of(L'\\') + 1);

    struct Value {
        std::wstring key;
        const wchar_t* name;
        std::wstring value;
    };
    // The CLSID points to this DLL with apartment threading, both ProgIDs point back to the CLSID,
    // and CurVer ties the version-independent ProgID to the versioned one.
    std::vector<Value> values = {
        {cls, nullptr, kClassName},
        {cls + L"\\InprocServer32", nullptr, path},
        {cls + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
        {cls + L"\\ProgID", nullptr, kProgIdVersion},
        {cls + L"\\VersionIndependentProgID", nullptr, kProgId},
        {cls + L"\\TypeLib", nullptr, libid},
        {cls + L"\\Version", nullptr, L"1.0"},
        {cls + L"\\MiscStatus", nullptr, L"0"},
        {cls + L"\\MiscStatus\\1", nullptr, misc},
        {kProgId, nullptr, kClassName},
        {std::wstring(kProgId) + L"\\CLSID", nullptr, clsid},
        {std::wstring(kProgId) + L"\\CurVer", nullptr, kProgIdVersion},
        {kProgIdVersion, nullptr, kClassName},
        {std::wstring(kProgIdVersion) + L"\\CLSID", nullptr, clsid},
        {L"TypeLib\\" + libid + L"\\1.0", nullptr, kLibraryName},
        {L"TypeLib\\" + libid + L"\\1.0\\0\\" + Platform(), nullptr, path},
        {L"TypeLib\\" + libid + L"\\1.0\\FLAGS", nullptr, L"0"},
        {L"TypeLib\\" + libid + L"\\1.0\\HELPDIR", nullptr, folder},
    };
    // Each interface is marshalled by the type library marshaller, which finds the interface's
    // layout through the TypeLib key written with it.
    for (const InterfaceEntry& i : interfaces) {
        const std::wstring key = L"Interface\\" + GuidText(i.iid);
        values.push_back({key, nullptr, i.name});
        values.push_back({key + L"\\ProxyStubClsid", nullptr, kTypeLibMarshaller});
        values.push_back({key + L"\\ProxyStubClsid32", nullptr, kTypeLibMarshaller});
        values.push_back({key + L"\\TypeLib", nullptr, libid});
        values.push_back({key + L"\\TypeLib", L"Version", L"1.0"});
    }
    for (const Value& v : values) {
        const LONG r = SetValue(root, v.key, v.name, v.value);
        if (r != ERROR_SUCCESS) {
            // Half a registration is worse than none.
            UnregisterServer(scope);
            return FromRegistry(r);
        }
    }
    // Empty keys: Control and the control category mark the class for a container's insert-control
    // list.
    for (const std::wstring& key : {cls + L"\\Control", cls + L"\\Implemented Categories\\" + kCatControl}) {
        const LONG r = MakeKey(root, key);
        if (r != ERROR_SUCCESS) {
            UnregisterServer(scope);
            return FromRegistry(r);
        }
    }
    return S_OK;
}

// Removes the CLSID, both ProgIDs, this width's type library path and the interfaces. The whole
// TypeLib key goes only when no width is left under 0. Every removal is tried, and the first error
// is returned.
HRESULT UnregisterServer(Scope scope) {
    const HKEY root = Root(scope);
    const std::wstring clsid = GuidText(CLSID_KelvraX), libid = GuidText(LIBID_Kelvra);
    LONG first = ERROR_SUCCESS;
    auto remove = [&](const std::wstring& key) {
        const LONG r = DeleteTree(root, key);
        if (first == ERROR_SUCCESS) first = r;
    };
    remove(L"CLSID\\" + clsid);
    remove(kProgId);
    remove(kProgIdVersion);
    // The other width's DLL may have registered the same type library beside this one.
    const std::wstring version = L"TypeLib\\" + libid + L"\\1.0";
    remove(version + L"\\0\\" + Platform());
    // If the other width is still registered under 0, the library's version key and its other
    // values stay for it.
    if (!HasSubkeys(root, version + L"\\0")) remove(L"TypeLib\\" + libid);
    std::vector<InterfaceEntry> interfaces;
    // If the type library cannot be loaded, the interface keys stay, and the returned result does
    // not show this.
    if (SUCCEEDED(LibraryInterfaces(&interfaces)))
        for (const InterfaceEntry& i : interfaces) remove(L"Interface\\" + GuidText(i.iid));
    return FromRegistry(first);
}

}  // namespace kelvrax
