// kelvrax.dll as an in-process COM server: the class factory of Kelvra.KelvraX and the
// exports regsvr32 and COM call.
//
//   regsvr32 kelvrax.dll                     registers for every user (administrator)
//   regsvr32 /u kelvrax.dll                  removes that registration
//   regsvr32 /n /i:user kelvrax.dll          registers for the current user only
//   regsvr32 /u /n /i:user kelvrax.dll       removes that registration
#include "com_support.h"
#include "control.h"
#include "registration.h"

namespace kelvrax {

namespace {

class ClassFactory final : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IClassFactory)) return E_NOINTERFACE;
        *out = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    // One static factory; it never goes away while the DLL is loaded.
    STDMETHODIMP_(ULONG) AddRef() override {
        LockModule();
        return 2;
    }
    STDMETHODIMP_(ULONG) Release() override {
        UnlockModule();
        return 1;
    }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        KelvraX* control = KelvraX::Create();
        if (!control) return E_OUTOFMEMORY;
        const HRESULT hr = control->QueryInterface(riid, out);
        control->Release();
        return hr;
    }
    STDMETHODIMP LockServer(BOOL lock) override {
        if (lock)
            LockModule();
        else
            UnlockModule();
        return S_OK;
    }
};

ClassFactory g_factory;

}  // namespace

}  // namespace kelvrax

using namespace kelvrax;

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        SetModule(instance);
        DisableThreadLibraryCalls(instance);
    } else if (reason == DLL_PROCESS_DETACH && !reserved) {
        UnregisterControlWindowClass();
    }
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!IsEqualCLSID(clsid, CLSID_KelvraX)) return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(riid, out);
}

// Once a chart was made, GDI+ and the library's chart window class belong to this DLL
// for the rest of the process, so it stays loaded.
STDAPI DllCanUnloadNow() { return ModuleLocks() == 0 && !ChartsWereMade() ? S_OK : S_FALSE; }

// For every user, as regsvr32 users expect; "regsvr32 /n /i:user" registers for the
// current user only, without administrator rights.
STDAPI DllRegisterServer() { return RegisterServer(Scope::Machine); }

STDAPI DllUnregisterServer() { return UnregisterServer(Scope::Machine); }

STDAPI DllInstall(BOOL install, LPCWSTR cmdLine) {
    Scope scope;
    if (!ParseScope(cmdLine ? cmdLine : L"", &scope)) return E_INVALIDARG;
    return install ? RegisterServer(scope) : UnregisterServer(scope);
}

}  // extern "C"
