// Registration of the control: the class, its program identifiers, the type library
// and the interfaces, under the user's classes (HKEY_CURRENT_USER\Software\Classes, no
// administrator rights needed) or the machine's (HKEY_LOCAL_MACHINE\Software\Classes,
// for every user and for services such as IIS).
#pragma once

#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace kelvrax {

enum class Scope { User, Machine };

// The program identifier and its versioned form.
constexpr wchar_t kProgId[] = L"Kelvra.KelvraX";
constexpr wchar_t kProgIdVersion[] = L"Kelvra.KelvraX.1";

HRESULT RegisterServer(Scope scope);
HRESULT UnregisterServer(Scope scope);

// "user" or "machine" (any case, blanks around them allowed; empty means user), as
// regsvr32 /i:... hands it to DllInstall. False for anything else.
bool ParseScope(const std::wstring& text, Scope* scope);

}  // namespace kelvrax
