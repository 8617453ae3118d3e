// The COM plumbing every object of the control shares: the module's lock count, the
// type library, IDispatch through the type library, error information for scripts,
// texts between BSTR and the library, and a small owning pointer.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <ole2.h>
#include <oleauto.h>

#include <string>
#include <utility>

#include "kelvrax_h.h"

namespace kelvrax {

// The DLL's module handle, set when it is loaded.
HMODULE Module();
void SetModule(HMODULE module);
// The full path of the DLL.
std::wstring ModulePath();

// Objects alive and server locks, for DllCanUnloadNow.
void LockModule();
void UnlockModule();
long ModuleLocks();

// The control's type library, loaded once from the DLL's own resources (so it works
// before the control is registered and wherever the DLL lies).
HRESULT TypeLibrary(ITypeLib** lib);
HRESULT TypeInfoOf(REFGUID guid, ITypeInfo** info);

// Reports a failure to the caller as scripts and Visual Basic show it: the HRESULT
// with a description in the thread's error information. Returns hr.
HRESULT Fail(HRESULT hr, const std::wstring& text);
// The HRESULT for a bad argument, with its description.
inline HRESULT BadArgument(const std::wstring& text) { return Fail(E_INVALIDARG, text); }

std::wstring FromBstr(BSTR text);
HRESULT OutText(const std::wstring& text, BSTR* out);
// A text for the library: Windows-1252 when every character has a place there (the
// bytes a chart file holds), otherwise UTF-8; the library takes both.
std::string LibraryText(const std::wstring& text);
// As LibraryText, cut to fit a record field of `capacity` bytes with its NUL, never in
// the middle of a character.
std::string LibraryText(const std::wstring& text, size_t capacity);
template <size_t N>
void PutText(char (&field)[N], const std::wstring& text) {
    const std::string bytes = LibraryText(text, N);
    for (size_t i = 0; i < N; ++i) field[i] = i < bytes.size() ? bytes[i] : '\0';
}
std::wstring WideFromUtf8(const std::string& text);
// A file name as the library opens files: in the system's ANSI code page. False when a
// character has no place there (the library could not open that file).
bool PathText(const std::wstring& path, std::string* out);
inline std::string LibraryPath(const std::wstring& path) {
    std::string bytes;
    PathText(path, &bytes);
    return bytes;
}
// A file name into a record field; a name too long for the field is left out whole
// (half a name would name another file).
template <size_t N>
void PutPath(char (&field)[N], const std::wstring& path) {
    const std::string bytes = LibraryPath(path);
    for (size_t i = 0; i < N; ++i) field[i] = bytes.size() < N && i < bytes.size() ? bytes[i] : '\0';
}

inline HRESULT OutLong(LONG value, LONG* out) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}
inline HRESULT OutBool(int32_t value, VARIANT_BOOL* out) {
    if (!out) return E_POINTER;
    *out = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}
inline HRESULT OutDouble(double value, double* out) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}
// TRUE arrives as -1 from BASIC, the library takes 1.
inline int32_t FromBool(VARIANT_BOOL value) { return value != VARIANT_FALSE ? 1 : 0; }

// An owning interface pointer.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* p) : p_(p) {  // takes a new reference
        if (p_) p_->AddRef();
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~Ptr() { Reset(); }
    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    // Takes over a pointer that already carries its reference (a new object).
    static Ptr Adopt(T* p) {
        Ptr r;
        r.p_ = p;
        return r;
    }
    void Reset() {
        if (p_) std::exchange(p_, nullptr)->Release();
    }
    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    T** Out() {
        Reset();
        return &p_;
    }
    // Hands a reference to a caller's out parameter of an interface of T.
    template <class I>
    HRESULT CopyTo(I** out) const {
        if (!out) return E_POINTER;
        *out = p_;
        if (p_) p_->AddRef();
        return S_OK;
    }

private:
    T* p_ = nullptr;
};

// The reference count of a COM object on the heap, which deletes itself at zero.
class RefCount {
public:
    ULONG Add() { return static_cast<ULONG>(InterlockedIncrement(&n_)); }
    template <class T>
    ULONG Drop(T* self) {
        const LONG n = InterlockedDecrement(&n_);
        if (n == 0) delete self;
        return static_cast<ULONG>(n);
    }

private:
    LONG n_ = 1;
};

// Reference counting and QueryInterface of a small object with the one interface I.
template <class I>
class SingleInterface : public I {
public:
    SingleInterface() = default;
    SingleInterface(const SingleInterface&) = delete;
    SingleInterface& operator=(const SingleInterface&) = delete;
    virtual ~SingleInterface() = default;

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, __uuidof(I))) return E_NOINTERFACE;
        *out = static_cast<I*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return refs_.Add(); }
    STDMETHODIMP_(ULONG) Release() override { return refs_.Drop(this); }

private:
    RefCount refs_;
};

// An object of the control with one dual interface: reference counting, IDispatch
// through the type library's description of Itf, and error information.
template <class Itf>
class Dispatch : public Itf, public ISupportErrorInfo {
public:
    Dispatch() { LockModule(); }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = Find(riid);
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return refs_.Add(); }
    STDMETHODIMP_(ULONG) Release() override { return refs_.Drop(this); }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
        if (!info) return E_POINTER;
        *info = nullptr;
        if (index != 0) return DISP_E_BADINDEX;
        return TypeInfoOf(__uuidof(Itf), info);
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        Ptr<ITypeInfo> info;
        HRESULT hr = TypeInfoOf(__uuidof(Itf), info.Out());
        if (FAILED(hr)) return hr;
        return DispGetIDsOfNames(info.Get(), names, count, ids);
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* excep, UINT* argErr) override {
        Ptr<ITypeInfo> info;
        HRESULT hr = TypeInfoOf(__uuidof(Itf), info.Out());
        if (FAILED(hr)) return hr;
        SetErrorInfo(0, nullptr);
        hr = DispInvoke(static_cast<Itf*>(this), info.Get(), id, flags, params, result, excep, argErr);
        return FillException(hr, excep);
    }

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID riid) override {
        return IsEqualIID(riid, __uuidof(Itf)) ? S_OK : S_FALSE;
    }

protected:
    friend class RefCount;  // deletes the object at its last release
    virtual ~Dispatch() { UnlockModule(); }

    // The interface asked for, or null; objects with more interfaces extend it.
    virtual void* Find(REFIID riid) {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, __uuidof(Itf)))
            return static_cast<Itf*>(this);
        if (IsEqualIID(riid, IID_ISupportErrorInfo)) return static_cast<ISupportErrorInfo*>(this);
        return nullptr;
    }

    // A member that failed through DispInvoke leaves its description in the thread's
    // error information; late-bound callers see it only in the exception record.
    static HRESULT FillException(HRESULT hr, EXCEPINFO* excep) {
        if (SUCCEEDED(hr) || hr == DISP_E_EXCEPTION || !excep) return hr;
        if (hr == DISP_E_MEMBERNOTFOUND || hr == DISP_E_UNKNOWNNAME || hr == DISP_E_BADPARAMCOUNT ||
            hr == DISP_E_TYPEMISMATCH || hr == DISP_E_PARAMNOTOPTIONAL || hr == DISP_E_PARAMNOTFOUND ||
            hr == DISP_E_OVERFLOW || hr == DISP_E_BADVARTYPE)
            return hr;
        IErrorInfo* error = nullptr;
        if (GetErrorInfo(0, &error) != S_OK || !error) return hr;
        *excep = EXCEPINFO{};
        error->GetSource(&excep->bstrSource);
        error->GetDescription(&excep->bstrDescription);
        error->Release();
        excep->scode = hr;
        return DISP_E_EXCEPTION;
    }

private:
    RefCount refs_;
};

}  // namespace kelvrax
