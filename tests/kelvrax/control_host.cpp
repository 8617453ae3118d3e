/*
 * Implements a minimal OLE control container. ControlHost::Create makes the control by ProgID,
 * gives it a Site, initialises it as new, sets its extent, and hooks a Sink to its DKelvraXEvents
 * connection point; in-place activation comes last. Site answers the control's questions about
 * window, rectangle, frame and ambient properties. Sink turns the control's dispatch calls into
 * entries in the host's infos and fileRequests. Destroy undoes Create, checking each pointer, so
 * it also cleans up after a Create that stopped partway. CaptureClient copies screen pixels under
 * a window's client area.
 */
#include "control_host.h"

#include "kelvrax_test_support.h"

namespace kvrx_test {

// The control's site: client site, in-place site and frame in one object, and the
// ambient properties a control asks its container for.
class ControlHost::Site final : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame,
                                public IDispatch {
public:
    // rect_ is in the host window's client coordinates and is reported both as position and as
    // clip rectangle.
    Site(HWND window, const RECT& rect) : window_(window), rect_(rect) {}

    // This only changes what later GetWindowContext calls report. ControlHost::Move also moves the
    // live window.
    void SetRect(const RECT& rect) { rect_ = rect; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // IUnknown always comes back through the IOleClientSite base, so every IUnknown query
        // yields the same pointer, as COM identity requires.
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleClientSite))
            *out = static_cast<IOleClientSite*>(this);
        else if (IsEqualIID(riid, IID_IOleWindow) || IsEqualIID(riid, IID_IOleInPlaceSite))
            *out = static_cast<IOleInPlaceSite*>(this);
        else if (IsEqualIID(riid, IID_IOleInPlaceUIWindow) || IsEqualIID(riid, IID_IOleInPlaceFrame))
            *out = static_cast<IOleInPlaceFrame*>(this);
        else if (IsEqualIID(riid, IID_IDispatch))
            *out = static_cast<IDispatch*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    // The object deletes itself when the count reaches 0. The count starts at 1, which is the
    // reference held by the creating ControlHost.
    STDMETHODIMP_(ULONG) Release() override {
        const LONG n = InterlockedDecrement(&refs_);
        if (n == 0) delete this;
        return static_cast<ULONG>(n);
    }

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    // There is no container object: the out pointer is nulled and the control gets E_NOINTERFACE.
    STDMETHODIMP GetContainer(IOleContainer** c) override {
        if (c) *c = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow
    STDMETHODIMP GetWindow(HWND* w) override {
        if (!w) return E_POINTER;
        *w = window_;
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    // The frame is this same object, AddRef'd as an out parameter must be. There is no separate
    // document window, and both rectangles are rect_.
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT pos, LPRECT clip,
                                  LPOLEINPLACEFRAMEINFO info) override {
        if (frame) {
            *frame = this;
            AddRef();
        }
        if (doc) *doc = nullptr;
        if (pos) *pos = rect_;
        if (clip) *clip = rect_;
        if (info) {
            info->fMDIApp = FALSE;
            info->hwndFrame = window_;
            info->haccel = nullptr;
            info->cAccelEntries = 0;
        }
        return S_OK;
    }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return S_OK; }
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }

    // IOleInPlaceUIWindow, IOleInPlaceFrame
    STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return S_OK; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return S_OK; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    // S_FALSE tells the control the frame did not handle the keystroke.
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

    // IDispatch: the ambient properties; the form runs (user mode).
    STDMETHODIMP GetTypeInfoCount(UINT* n) override {
        if (n) *n = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
        // Only the UserMode ambient is answered, and it is true, so the control behaves as at run
        // time. DISP_E_MEMBERNOTFOUND tells it to use its defaults for every other ambient.
        if (id == DISPID_AMBIENT_USERMODE && result) {
            V_VT(result) = VT_BOOL;
            V_BOOL(result) = VARIANT_TRUE;
            return S_OK;
        }
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    ~Site() = default;
    LONG refs_ = 1;
    HWND window_;
    RECT rect_;
};

// The events of DKelvraXEvents, as a program's event handlers get them.
class ControlHost::Sink final : public IDispatch {
public:
    // host_ is a plain back pointer. Detach clears it so that calls arriving after Destroy never
    // reach a destroyed host.
    explicit Sink(ControlHost* host) : host_(host) {}
    void Detach() { host_ = nullptr; }

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // DIID_DKelvraXEvents is accepted too, since a connection point may query the sink for its
        // outgoing interface before advising.
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDispatch) &&
            !IsEqualIID(riid, DIID_DKelvraXEvents))
            return E_NOINTERFACE;
        *out = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    STDMETHODIMP_(ULONG) Release() override {
        const LONG n = InterlockedDecrement(&refs_);
        if (n == 0) delete this;
        return static_cast<ULONG>(n);
    }
    STDMETHODIMP GetTypeInfoCount(UINT* n) override {
        if (n) *n = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override {
        // Once detached, every event is accepted and dropped.
        if (!host_) return S_OK;
        // DISPID 2 counts a file request. DISPID 1 with exactly nine arguments is the information
        // event, and anything else returns DISP_E_BADPARAMCOUNT.
        if (id == 2) {
            ++host_->fileRequests;
            return S_OK;
        }
        if (id != 1 || !params || params->cArgs != 9) return DISP_E_BADPARAMCOUNT;
        // Arguments come last first.
        auto arg = [params](UINT i) -> VARIANT* { return &params->rgvarg[params->cArgs - 1 - i]; };
        // Coercion accepts whatever numeric or text type the control sent. c holds only a number
        // afterwards, so it needs no VariantClear.
        auto asLong = [](VARIANT* v) {
            VARIANT c;
            VariantInit(&c);
            VariantChangeType(&c, v, 0, VT_I4);
            return static_cast<long>(V_I4(&c));
        };
        auto asDouble = [](VARIANT* v) {
            VARIANT c;
            VariantInit(&c);
            VariantChangeType(&c, v, 0, VT_R8);
            return V_R8(&c);
        };
        InfoEvent e;
        e.region = asLong(arg(0));
        e.series = asLong(arg(1));
        e.point = asLong(arg(2));
        // Arguments 3 to 6 fill values[0] to values[3] in order.
        for (UINT i = 0; i < 4; ++i) e.values[i] = asDouble(arg(3 + i));
        e.x = asLong(arg(7));
        e.y = asLong(arg(8));
        host_->infos.push_back(e);
        return S_OK;
    }

private:
    ~Sink() = default;
    LONG refs_ = 1;
    ControlHost* host_;
};

ControlHost::ControlHost() = default;

// Destroy nulls each pointer it releases, so calling it again here after an explicit Destroy does
// nothing.
ControlHost::~ControlHost() { Destroy(); }

HRESULT ControlHost::Create(HWND window, const RECT& rect) {
    CLSID clsid;
    // The ProgID is resolved through the registry, so this fails when the control isn't
    // registered.
    HRESULT hr = CLSIDFromProgID(L"Kelvra.KelvraX", &clsid);
    if (FAILED(hr)) return hr;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject, reinterpret_cast<void**>(&object_));
    if (FAILED(hr)) return hr;
    hr = object_->QueryInterface(IID_IKelvraX, reinterpret_cast<void**>(&control_));
    if (FAILED(hr)) return hr;
    // site_ keeps the Site's initial reference. SetClientSite lets the control take its own.
    site_ = new Site(window, rect);
    // The control asks to be given its site first (OLEMISC_SETCLIENTSITEFIRST).
    DWORD misc = 0;
    // If GetMiscStatus fails, misc stays 0 and the site is given after InitNew. When the bit is
    // set, the site is given before InitNew.
    object_->GetMiscStatus(DVASPECT_CONTENT, &misc);
    if (misc & OLEMISC_SETCLIENTSITEFIRST) object_->SetClientSite(site_);
    IPersistStreamInit* persist = nullptr;
    if (SUCCEEDED(object_->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&persist)))) {
        persist->InitNew();
        persist->Release();
    }
    if (!(misc & OLEMISC_SETCLIENTSITEFIRST)) object_->SetClientSite(site_);
    // The extent is in HIMETRIC (0.01 mm) at 96 pixels per inch: a 960-pixel width gives
    // MulDiv(960, 2540, 96) = 25400.
    SIZEL extent{MulDiv(rect.right - rect.left, 2540, 96), MulDiv(rect.bottom - rect.top, 2540, 96)};
    object_->SetExtent(DVASPECT_CONTENT, &extent);

    IConnectionPointContainer* container = nullptr;
    hr = object_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container));
    if (FAILED(hr)) return hr;
    hr = container->FindConnectionPoint(DIID_DKelvraXEvents, &point_);
    container->Release();
    if (FAILED(hr)) return hr;
    sink_ = new Sink(this);
    // cookie_ names this connection for Unadvise. The connection point keeps its own reference to
    // the sink.
    hr = point_->Advise(sink_, &cookie_);
    if (FAILED(hr)) return hr;

    // Activation comes after the events are connected, so any event fired while activating reaches
    // the sink. Create returns DoVerb's result.
    return object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site_, 0, window, &rect);
}

void ControlHost::Destroy() {
    // Events are disconnected first, so the control can't call the sink while it is being torn
    // down.
    if (point_) {
        if (cookie_) point_->Unadvise(cookie_);
        point_->Release();
        point_ = nullptr;
        cookie_ = 0;
    }
    if (sink_) {
        // Detach comes before Release, because another reference held by the control may keep the
        // sink alive after ours goes.
        sink_->Detach();
        sink_->Release();
        sink_ = nullptr;
    }
    if (object_) {
        IOleInPlaceObject* inPlace = nullptr;
        if (SUCCEEDED(object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)))) {
            inPlace->InPlaceDeactivate();
            inPlace->Release();
        }
        object_->Close(OLECLOSE_NOSAVE);
        // Clearing the client site makes the control release its Site reference, so the Release
        // below can free the Site.
        object_->SetClientSite(nullptr);
        object_->Release();
        object_ = nullptr;
    }
    if (control_) {
        control_->Release();
        control_ = nullptr;
    }
    if (site_) {
        site_->Release();
        site_ = nullptr;
    }
}

// Returns null when there is no object or it lacks IOleInPlaceObject. Otherwise it returns what
// GetWindow reports.
HWND ControlHost::ControlWindow() const {
    HWND w = nullptr;
    IOleInPlaceObject* inPlace = nullptr;
    if (object_ && SUCCEEDED(object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)))) {
        inPlace->GetWindow(&w);
        inPlace->Release();
    }
    return w;
}

void ControlHost::Move(const RECT& rect) {
    // The site keeps the rectangle for later GetWindowContext queries, and SetObjectRects moves
    // the live window, with position and clip the same.
    if (site_) site_->SetRect(rect);
    IOleInPlaceObject* inPlace = nullptr;
    if (object_ && SUCCEEDED(object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)))) {
        inPlace->SetObjectRects(&rect, &rect);
        inPlace->Release();
    }
}

// This reads the screen, not the window, so anything covering the client area at that moment
// appears in the picture.
bool CaptureClient(HWND window, Picture* picture) {
    RECT rc;
    if (!GetClientRect(window, &rc)) return false;
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    if (w <= 0 || h <= 0) return false;
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = w;
    // A negative height gives top-down rows, matching the screen's row order.
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(mem, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, origin.x, origin.y, SRCCOPY);
    // Flushes GDI's batch so the BitBlt result is in bits before they are copied.
    GdiFlush();
    picture->width = w;
    picture->height = h;
    picture->pixels.assign(static_cast<const uint32_t*>(bits), static_cast<const uint32_t*>(bits) + w * h);
    // Forces full alpha: the top byte of each 32-bit DIB pixel has no meaning after BitBlt.
    for (uint32_t& p : picture->pixels) p |= 0xFF000000;
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return true;
}

}  // namespace kvrx_test
