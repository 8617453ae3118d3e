// The class identifier of a program identifier, as COM resolves it from the registry.
#include <windows.h>
#include <objbase.h>

#include <string>

#include "class_id.h"

namespace kvr {

std::string ClassIdFromProgId(std::string_view progId) {
    if (progId.empty() || progId.find('\0') != std::string_view::npos) return {};
    const std::string narrow(progId);
    const int length = MultiByteToWideChar(CP_ACP, 0, narrow.c_str(), -1, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (MultiByteToWideChar(CP_ACP, 0, narrow.c_str(), -1, wide.data(), length) != length) return {};
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(wide.c_str(), &clsid);
    if (hr == CO_E_NOTINITIALIZED) {
        // Some systems resolve program identifiers only on threads that use COM; the
        // lookup then uses it for its own call and leaves the thread as it was.
        if (SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
            hr = CLSIDFromProgID(wide.c_str(), &clsid);
            CoUninitialize();
        }
    }
    if (FAILED(hr)) return {};
    // "{8-4-4-4-12}" and its NUL.
    wchar_t text[40] = {};
    const int written = StringFromGUID2(clsid, text, static_cast<int>(sizeof text / sizeof text[0]));
    if (written <= 1) return {};
    // The text is hexadecimal digits, dashes and braces only.
    std::string out;
    for (int i = 0; i < written - 1; ++i) out.push_back(static_cast<char>(text[i]));
    return out;
}

}  // namespace kvr
