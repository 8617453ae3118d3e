/*
 * Keeps the process-wide COM state that the control's objects share, and converts texts between
 * COM and the library. The module handle and an interlocked lock count serve the DLL's unload
 * check. The type library is loaded on first request under a mutex and cached, and TypeInfoOf
 * reads interface descriptions from it for IDispatch. Fail fills the thread's error information,
 * which Dispatch::FillException later copies into an exception record. Texts go to the library as
 * Windows-1252 when nothing is lost, otherwise as UTF-8, and file names go in the ANSI code page;
 * all of these pass through Encode.
 */
#include "com_support.h"

#include <mutex>
#include <vector>

namespace kelvrax {

namespace {

HMODULE g_module = nullptr;
LONG g_locks = 0;

std::mutex g_typeLibMutex;
// The cache holds the reference LoadTypeLibEx returned, which no code here releases; each caller
// receives an extra reference of its own.
ITypeLib* g_typeLib = nullptr;  // kept for the life of the process

}  // namespace

HMODULE Module() { return g_module; }
void SetModule(HMODULE module) { g_module = module; }

// GetModuleFileNameW returns the buffer size when it had to cut the path, so the buffer doubles
// and the call is retried: 260, 520, and so on up to 33280. A failed call, or a path still cut
// beyond 32768 characters, gives an empty string.
std::wstring ModulePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(g_module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        if (n < buffer.size()) return std::wstring(buffer.data(), n);
        if (buffer.size() >= 32768) return {};
        buffer.resize(buffer.size() * 2);
    }
}

void LockModule() { InterlockedIncrement(&g_locks); }
void UnlockModule() { InterlockedDecrement(&g_locks); }
long ModuleLocks() { return g_locks; }

// Loading under the mutex means that several first callers at once load the library only once.
// REGKIND_NONE reads it from the DLL without registering it. A failed load leaves the cache null,
// so the next call tries again.
HRESULT TypeLibrary(ITypeLib** lib) {
    if (!lib) return E_POINTER;
    std::lock_guard<std::mutex> lock(g_typeLibMutex);
    if (!g_typeLib) {
        const std::wstring path = ModulePath();
        if (path.empty()) return E_UNEXPECTED;
        HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &g_typeLib);
        if (FAILED(hr)) return hr;
    }
    *lib = g_typeLib;
    // This reference belongs to the caller, who releases it; the cache keeps its own.
    g_typeLib->AddRef();
    return S_OK;
}

HRESULT TypeInfoOf(REFGUID guid, ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    Ptr<ITypeLib> lib;
    // The reference from TypeLibrary is dropped when lib goes out of scope; GetTypeInfoOfGuid puts
    // a reference of its own into info.
    HRESULT hr = TypeLibrary(lib.Out());
    if (FAILED(hr)) return hr;
    return lib->GetTypeInfoOfGuid(guid, info);
}

// Returns hr unchanged even when no error information could be made, so callers can simply return
// Fail(...).
HRESULT Fail(HRESULT hr, const std::wstring& text) {
    ICreateErrorInfo* create = nullptr;
    if (SUCCEEDED(CreateErrorInfo(&create))) {
        create->SetSource(const_cast<LPOLESTR>(L"Kelvra.KelvraX"));
        create->SetDescription(const_cast<LPOLESTR>(text.c_str()));
        IErrorInfo* info = nullptr;
        if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
            // SetErrorInfo keeps its own reference, so ours is released at once.
            SetErrorInfo(0, info);
            info->Release();
        }
        create->Release();
    }
    return hr;
}

// The length comes from SysStringLen, so embedded NULs survive; a null BSTR, which COM treats as
// empty, gives an empty string.
std::wstring FromBstr(BSTR text) { return text ? std::wstring(text, SysStringLen(text)) : std::wstring(); }

HRESULT OutText(const std::wstring& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // An empty text may give a null BSTR, which COM accepts as empty, so only a null for a
    // non-empty text counts as out of memory.
    return *out || text.empty() ? S_OK : E_OUTOFMEMORY;
}

namespace {

std::string Encode(const std::wstring& text, UINT codePage, DWORD flags, bool* lossy) {
    if (text.empty()) return {};
    BOOL usedDefault = FALSE;
    // WideCharToMultiByte takes a used-default flag only for code pages other than UTF-8 and
    // UTF-7, so null is passed for those two.
    const bool ansi = codePage != CP_UTF8 && codePage != CP_UTF7;
    const int n = WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                      nullptr, ansi ? &usedDefault : nullptr);
    // A failed size query counts as lossy, so LibraryBytes falls back to UTF-8 and PathText
    // reports false.
    if (n <= 0) {
        if (lossy) *lossy = true;
        return {};
    }
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr,
                        ansi ? &usedDefault : nullptr);
    if (lossy) *lossy = usedDefault != FALSE;
    return out;
}

}  // namespace

namespace {

std::string LibraryBytes(const std::wstring& text, bool* utf8) {
    // NUL ends a text for the library; what follows it would be lost anyway.
    const std::wstring cut = text.substr(0, text.find(L'\0'));
    bool lossy = false;
    // Without best-fit mapping, a character that has no exact 1252 byte becomes the default
    // character and sets lossy, instead of turning into a look-alike.
    std::string ansi = Encode(cut, 1252, WC_NO_BEST_FIT_CHARS, &lossy);
    *utf8 = lossy;
    if (!lossy) return ansi;
    return Encode(cut, CP_UTF8, 0, nullptr);
}

}  // namespace

std::string LibraryText(const std::wstring& text) {
    bool utf8 = false;
    return LibraryBytes(text, &utf8);
}

std::string LibraryText(const std::wstring& text, size_t capacity) {
    if (capacity == 0) return {};
    bool utf8 = false;
    std::string bytes = LibraryBytes(text, &utf8);
    // The bytes fit only when one byte is left after them for the NUL.
    if (bytes.size() < capacity) return bytes;
    // Example: capacity 4 with the bytes 'a', 'b', 0xC3, 0xA9. end starts at 3; 0xA9 is a
    // continuation byte, so end becomes 2, and the field gets "ab". Windows-1252 bytes are cut at
    // capacity - 1 without this check, since each byte is a whole character.
    size_t end = capacity - 1;
    // Never half a UTF-8 character: back to the start of its sequence.
    if (utf8)
        while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) --end;
    bytes.resize(end);
    return bytes;
}

bool PathText(const std::wstring& path, std::string* out) {
    bool lossy = false;
    const UINT acp = GetACP();
    *out = Encode(path.substr(0, path.find(L'\0')), acp, acp == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS, &lossy);
    return !lossy;
}

std::wstring WideFromUtf8(const std::string& text) {
    if (text.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (n <= 0) return {};
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

}  // namespace kelvrax
