// KelvraX as an OLE control: embedding in a container, activation in place with a
// window of its own that hosts the library's chart window, drawing into any device
// context, and the events.
#include <algorithm>

#include "control.h"

namespace kelvrax {

// ---- events ---------------------------------------------------------------------

// The connection point of DKelvraXEvents. Its owner holds one reference; sinks are
// called with the control's events.
class EventPoint final : public SingleInterface<IConnectionPoint> {
public:
    // Locking the module keeps the DLL loaded while a container or sink still holds this point,
    // even after its control is gone; the private destructor unlocks it.
    explicit EventPoint(KelvraX* owner) : owner_(owner) { LockModule(); }
    EventPoint(const EventPoint&) = delete;
    EventPoint& operator=(const EventPoint&) = delete;

    // The control calls this when it goes away. Clearing owner_ makes GetConnectionPointContainer
    // answer E_UNEXPECTED from then on. Releasing each sink's reference from Advise means a dead
    // control keeps no sink alive. The destructor calls it again, which does nothing because the
    // list is already empty.
    void Detach() {
        owner_ = nullptr;
        for (Sink& s : sinks_) s.sink->Release();
        sinks_.clear();
    }


    STDMETHODIMP GetConnectionInterface(IID* iid) override {
        if (!iid) return E_POINTER;
        *iid = DIID_DKelvraXEvents;
        return S_OK;
    }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (!owner_) return E_UNEXPECTED;
        return owner_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(out));
    }
    // A sink is accepted if it answers the event interface or plain IDispatch. The reference that
    // QueryInterface adds is the one the list keeps until Unadvise or Detach.
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override {
        if (!sink || !cookie) return E_POINTER;
        *cookie = 0;
        IDispatch* d = nullptr;
        if (FAILED(sink->QueryInterface(DIID_DKelvraXEvents, reinterpret_cast<void**>(&d))) &&
            FAILED(sink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&d))))
            return CONNECT_E_CANNOTCONNECT;
        // Cookies start at 1 and grow by one for each connection, so 0 never names a live sink.
        sinks_.push_back({++lastCookie_, d});
        *cookie = lastCookie_;
        return S_OK;
    }
    STDMETHODIMP Unadvise(DWORD cookie) override {
        auto it = std::find_if(sinks_.begin(), sinks_.end(), [cookie](const Sink& s) { return s.cookie == cookie; });
        if (it == sinks_.end()) return CONNECT_E_NOCONNECTION;
        // The sink is taken out of the list before its Release. A release that calls back into
        // this point then finds a list without it.
        IDispatch* d = it->sink;
        sinks_.erase(it);
        d->Release();
        return S_OK;
    }
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

    // Calls every sink; `args` are in the order of the event's parameters.
    void Fire(DISPID id, std::vector<VARIANT> args) {
        std::reverse(args.begin(), args.end());  // IDispatch takes them last first
        // With the nine ChartInfo arguments, rgvarg[0] ends up as the Y position and rgvarg[8] as
        // the region index. No named arguments are passed.
        DISPPARAMS params{};
        params.rgvarg = args.empty() ? nullptr : args.data();
        params.cArgs = static_cast<UINT>(args.size());
        // A sink may unadvise (or advise) while it handles the event.
        std::vector<IDispatch*> sinks;
        // Each copied sink gets its own reference. An Unadvise inside a handler only drops the
        // list's reference, so it cannot free a sink before that sink's call returns.
        for (const Sink& s : sinks_) {
            s.sink->AddRef();
            sinks.push_back(s.sink);
        }
        for (IDispatch* d : sinks) {
            // Results and errors from a sink are ignored, so one failing handler does not stop the
            // later ones. The arguments are plain numbers, so nothing needs clearing afterwards.
            d->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
            d->Release();
        }
    }

private:
    ~EventPoint() {
        Detach();
        UnlockModule();
    }

    // The cookie given to the advising caller, and the sink's dispatch interface, which holds one
    // reference.
    struct Sink {
        DWORD cookie;
        IDispatch* sink;
    };
    // This is a plain pointer. A counted reference would form a cycle with the control's own
    // reference to this point, and neither would ever be freed.
    KelvraX* owner_;
    std::vector<Sink> sinks_;
    DWORD lastCookie_ = 0;
};

namespace {

// The one connection point, enumerated.
class PointEnum final : public SingleInterface<IEnumConnectionPoints> {
public:
    // at_ is 0 before the single point is handed out and 1 after it. Clone passes at_ on, so a
    // copy continues from the same place.
    explicit PointEnum(IConnectionPoint* point, ULONG at = 0) : point_(point), at_(at) { LockModule(); }
    STDMETHODIMP Next(ULONG count, IConnectionPoint** out, ULONG* fetched) override {
        if (!out) return E_POINTER;
        ULONG n = 0;
        // Only position 0 yields anything. A request for three at the start gets one point and
        // S_FALSE, and any later request gets none.
        if (count > 0 && at_ == 0) {
            point_.CopyTo(&out[0]);
            ++at_;
            n = 1;
        }
        if (fetched) *fetched = n;
        return n == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG count) override {
        const ULONG before = at_;
        // The position is capped at 1. Skipping 2 from the start moves by 1 and returns S_FALSE,
        // while skipping 0 always returns S_OK.
        at_ = std::min<ULONG>(1, at_ + count);
        return at_ - before == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() override {
        at_ = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(IEnumConnectionPoints** out) override {
        if (!out) return E_POINTER;
        *out = new PointEnum(point_.Get(), at_);
        return S_OK;
    }

private:
    ~PointEnum() { UnlockModule(); }
    Ptr<IConnectionPoint> point_;
    ULONG at_;
};

// Builds the event's integer and floating-point arguments. These VARIANTs own no memory, so Fire
// need not clear them.
VARIANT Long(LONG v) {
    VARIANT r;
    VariantInit(&r);
    V_VT(&r) = VT_I4;
    V_I4(&r) = v;
    return r;
}

VARIANT Double(double v) {
    VARIANT r;
    VariantInit(&r);
    V_VT(&r) = VT_R8;
    V_R8(&r) = v;
    return r;
}

// The DISPIDs of the two DKelvraXEvents events, as a sink's Invoke receives them.
enum EventId : DISPID { kChartInfo = 1, kChartFileRequest = 2 };

}  // namespace

// The new point starts with one reference, the one events_ keeps until DestroyEvents.
void KelvraX::CreateEvents() { events_ = new EventPoint(this); }

void KelvraX::DestroyEvents() {
    if (!events_) return;
    // Detach comes before Release. If a container still holds the point, it can no longer reach
    // this control, and the sinks are freed now rather than when the container lets go.
    events_->Detach();
    events_->Release();
    events_ = nullptr;
}

void KelvraX::FireChartInfo(const tKVR_INFO& info) {
    // While the container has frozen events, or after DestroyEvents, events are dropped, not
    // queued.
    if (freezeEvents_ > 0 || !events_) return;
    // Points count from 1 for BASIC; a custom object keeps the library's negative number.
    LONG point = 0;
    // For example, data index 0 in series 1 is reported as point 1, and a custom object's -3 stays
    // -3. With a series index of 0 or less and a data index of 0 or more, the point is 0.
    if (info.nDataIndex < 0)
        point = info.nDataIndex;
    else if (info.nSeriesIndex > 0)
        point = info.nDataIndex + 1;
    // The control stays alive while a handler runs, whatever the handler releases.
    AddRef();
    events_->Fire(kChartInfo, {Long(info.nRegionIndex), Long(info.nSeriesIndex), Long(point), Double(info.nData1),
                               Double(info.nData2), Double(info.nData3), Double(info.nData4), Long(info.nXPos),
                               Long(info.nYPos)});
    Release();
}

void KelvraX::FireChartFileRequest() {
    if (freezeEvents_ > 0 || !events_) return;
    // Guarded like FireChartInfo; this event carries no arguments.
    AddRef();
    events_->Fire(kChartFileRequest, {});
    Release();
}

STDMETHODIMP KelvraX::EnumConnectionPoints(IEnumConnectionPoints** out) {
    if (!out) return E_POINTER;
    *out = events_ ? new PointEnum(events_) : nullptr;
    return *out ? S_OK : E_UNEXPECTED;
}

STDMETHODIMP KelvraX::FindConnectionPoint(REFIID riid, IConnectionPoint** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Only the event interface's IID finds the point, even though Advise also accepts plain
    // IDispatch sinks.
    if (!IsEqualIID(riid, DIID_DKelvraXEvents) || !events_) return CONNECT_E_NOCONNECTION;
    *out = events_;
    events_->AddRef();
    return S_OK;
}

STDMETHODIMP KelvraX::GetClassInfo(ITypeInfo** info) { return TypeInfoOf(CLSID_KelvraX, info); }

STDMETHODIMP KelvraX::GetGUID(DWORD kind, GUID* guid) {
    if (!guid) return E_POINTER;
    // Only the default source interface is reported; any other kind is refused.
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
    *guid = DIID_DKelvraXEvents;
    return S_OK;
}

// Freezes nest, so two freezes need two thaws before events flow again. A thaw at zero is ignored.
STDMETHODIMP KelvraX::FreezeEvents(BOOL freeze) {
    if (freeze)
        ++freezeEvents_;
    else if (freezeEvents_ > 0)
        --freezeEvents_;
    return S_OK;
}

STDMETHODIMP KelvraX::GetControlInfo(CONTROLINFO* info) {
    if (!info) return E_POINTER;
    // A structure smaller than this build's CONTROLINFO is refused rather than partly filled. The
    // control reports no mnemonics.
    if (info->cb < sizeof(CONTROLINFO)) return E_INVALIDARG;
    info->hAccel = nullptr;
    info->cAccel = 0;
    info->dwFlags = 0;
    return S_OK;
}

// ---- embedding ------------------------------------------------------------------

STDMETHODIMP KelvraX::SetClientSite(IOleClientSite* site) {
    // Deactivation runs before the site is replaced, so the window and the site callbacks are torn
    // down while the old site is still held. It does nothing when the control is not active.
    if (!site) InPlaceDeactivate();
    site_ = Ptr<IOleClientSite>(site);
    return S_OK;
}

STDMETHODIMP KelvraX::GetClientSite(IOleClientSite** site) {
    if (!site) return E_POINTER;
    return site_.CopyTo(site);
}

// Close deactivates for every save option and tells the advise sinks. It saves nothing itself.
STDMETHODIMP KelvraX::Close(DWORD) {
    InPlaceDeactivate();
    if (adviseHolder_) adviseHolder_->SendOnClose();
    return S_OK;
}

// A site passed with the verb is used only when the control has none yet.
STDMETHODIMP KelvraX::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND, LPCRECT) {
    if (site && !site_) SetClientSite(site);
    switch (verb) {
    case OLEIVERB_INPLACEACTIVATE: return InPlaceActivate(false);
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_UIACTIVATE: return InPlaceActivate(true);
    case OLEIVERB_HIDE:
        UIDeactivate();
        if (window_) ShowWindow(window_, SW_HIDE);
        return S_OK;
    case OLEIVERB_DISCARDUNDOSTATE: return S_OK;
    // Unknown positive verbs get OLEOBJ_S_INVALIDVERB; unknown negative ones get E_NOTIMPL.
    default: return verb > 0 ? OLEOBJ_S_INVALIDVERB : E_NOTIMPL;
    }
}

STDMETHODIMP KelvraX::EnumVerbs(IEnumOLEVERB** verbs) { return OleRegEnumVerbs(CLSID_KelvraX, verbs); }

STDMETHODIMP KelvraX::GetUserClassID(CLSID* clsid) {
    if (!clsid) return E_POINTER;
    *clsid = CLSID_KelvraX;
    return S_OK;
}

STDMETHODIMP KelvraX::SetExtent(DWORD aspect, SIZEL* size) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    // Zero is allowed in either direction; negative sizes are refused.
    if (!size || size->cx < 0 || size->cy < 0) return E_INVALIDARG;
    // When width or height is 0, that dimension takes the control's size. For example, with width
    // 0 and height 300 a new extent changes the chart's width, so it is rebuilt.
    extent_ = *size;
    persistDirty_ = true;
    // A chart that follows the control's size follows its extent too.
    if (props_.width == 0 || props_.height == 0) Invalidate();
    return S_OK;
}

STDMETHODIMP KelvraX::GetExtent(DWORD aspect, SIZEL* size) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!size) return E_POINTER;
    *size = extent_;
    return S_OK;
}

STDMETHODIMP KelvraX::Advise(IAdviseSink* sink, DWORD* cookie) {
    // The holder is made at the first Advise. Before that, Unadvise reports no connection and
    // EnumAdvise succeeds with a null enumerator.
    if (!adviseHolder_ && FAILED(CreateOleAdviseHolder(adviseHolder_.Out()))) return E_OUTOFMEMORY;
    return adviseHolder_->Advise(sink, cookie);
}

STDMETHODIMP KelvraX::Unadvise(DWORD cookie) {
    if (!adviseHolder_) return OLE_E_NOCONNECTION;
    return adviseHolder_->Unadvise(cookie);
}

STDMETHODIMP KelvraX::EnumAdvise(IEnumSTATDATA** e) {
    if (!e) return E_POINTER;
    *e = nullptr;
    if (!adviseHolder_) return S_OK;
    return adviseHolder_->EnumAdvise(e);
}

STDMETHODIMP KelvraX::GetMiscStatus(DWORD, DWORD* status) {
    // The same flags hold for every aspect. INSIDEOUT and ACTIVATEWHENVISIBLE ask the container to
    // activate the control in place once it is shown, and SETCLIENTSITEFIRST asks for the site
    // before loading.
    if (!status) return E_POINTER;
    *status = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
              OLEMISC_SETCLIENTSITEFIRST;
    return S_OK;
}

// ---- in place -------------------------------------------------------------------

namespace {

constexpr wchar_t kWindowClass[] = L"KelvraXControl";

// CreateWindowExW passes the control in, and it is stored in GWLP_USERDATA at WM_NCCREATE.
// Messages that arrive before that, or after WM_NCDESTROY clears it, go to DefWindowProcW.
LRESULT CALLBACK ControlWindowProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    auto* control = reinterpret_cast<KelvraX*>(GetWindowLongPtrW(w, GWLP_USERDATA));
    if (control) return control->OnMessage(w, msg, wp, lp);
    return DefWindowProcW(w, msg, wp, lp);
}

bool RegisterWindowClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (GetClassInfoExW(Module(), kWindowClass, &wc)) return true;
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ControlWindowProc;
    wc.hInstance = Module();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kWindowClass;
    // A class registered by another call between the lookup and RegisterClassExW still counts as
    // success.
    return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

void UnregisterControlWindowClass() { UnregisterClassW(kWindowClass, Module()); }

HWND KelvraX::CreateControlWindow(HWND parent, const RECT& pos) {
    if (!RegisterWindowClass()) return nullptr;
    // The window is made hidden, and InPlaceActivate shows it. WS_CLIPCHILDREN keeps this window's
    // background fill off the library's chart window, which paints itself. Passing `this` lets
    // ControlWindowProc find the control.
    window_ = CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, pos.left, pos.top,
                              pos.right - pos.left, pos.bottom - pos.top, parent, nullptr, Module(), this);
    return window_;
}

void KelvraX::DestroyControlWindow() {
    // If the container already destroyed the parent, the child went with it, and IsWindow skips
    // the second destroy.
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
    window_ = nullptr;
}

// The order matters: site, window context, window, and only then Build(true), so the chart is made
// inside the window. A repeated call reuses the site and window and only shows the window.
HRESULT KelvraX::InPlaceActivate(bool ui) {
    if (!site_) return E_UNEXPECTED;
    if (!inPlaceSite_) {
        Ptr<IOleInPlaceSite> s;
        if (FAILED(site_->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(s.Out())))) return E_FAIL;
        // If the site refuses, inPlaceSite_ stays empty and a later call asks again.
        if (s->CanInPlaceActivate() != S_OK) return E_FAIL;
        s->OnInPlaceActivate();
        inPlaceSite_ = s;
    }
    if (!window_) {
        HWND parent = nullptr;
        if (FAILED(inPlaceSite_->GetWindow(&parent)) || !parent) return E_FAIL;
        RECT pos{}, clip{};
        OLEINPLACEFRAMEINFO frameInfo{};
        frameInfo.cb = sizeof frameInfo;
        frame_.Reset();
        uiWindow_.Reset();
        if (FAILED(inPlaceSite_->GetWindowContext(frame_.Out(), uiWindow_.Out(), &pos, &clip, &frameInfo)))
            return E_FAIL;
        if (!CreateControlWindow(parent, pos)) return E_FAIL;
        // For example, a position from (0,0) to (200,100) sets the extent to 200 by 100 pixels in
        // HIMETRIC. An empty rectangle keeps the previous extent.
        const SIZE px{pos.right - pos.left, pos.bottom - pos.top};
        if (px.cx > 0 && px.cy > 0) {
            extent_.cx = PixelsToHimetric(px.cx, true);
            extent_.cy = PixelsToHimetric(px.cy, false);
        }
        ShowWindow(window_, SW_SHOW);
        // The chart moves into the window.
        Build(true);
    } else {
        ShowWindow(window_, SW_SHOW);
    }
    // UI activation happens once until UIDeactivate. The site is told before the control takes
    // focus and registers with the frame and document window.
    if (ui && !uiActive_) {
        uiActive_ = true;
        inPlaceSite_->OnUIActivate();
        SetFocus(window_);
        IOleInPlaceActiveObject* active = this;
        if (frame_) frame_->SetActiveObject(active, L"KelvraX");
        if (uiWindow_) uiWindow_->SetActiveObject(active, L"KelvraX");
        // Passing null asks the frame and document window for no border space, since the control
        // has no toolbars.
        if (frame_) frame_->SetBorderSpace(nullptr);
        if (uiWindow_) uiWindow_->SetBorderSpace(nullptr);
    }
    return S_OK;
}

STDMETHODIMP KelvraX::InPlaceDeactivate() {
    if (!inPlaceSite_) return S_OK;
    UIDeactivate();
    DestroyControlWindow();
    // The local reference keeps the site alive through its OnInPlaceDeactivate. That call comes
    // after the members are cleared, so a re-entrant call finds the control already inactive.
    Ptr<IOleInPlaceSite> site = inPlaceSite_;
    inPlaceSite_.Reset();
    frame_.Reset();
    uiWindow_.Reset();
    site->OnInPlaceDeactivate();
    return S_OK;
}

STDMETHODIMP KelvraX::UIDeactivate() {
    if (!uiActive_) return S_OK;
    // The flag is cleared first, so calls made back into the control during the notifications
    // return at once.
    uiActive_ = false;
    if (uiWindow_) uiWindow_->SetActiveObject(nullptr, nullptr);
    if (frame_) frame_->SetActiveObject(nullptr, nullptr);
    if (inPlaceSite_) inPlaceSite_->OnUIDeactivate(FALSE);
    return S_OK;
}

STDMETHODIMP KelvraX::SetObjectRects(LPCRECT pos, LPCRECT) {
    if (!pos) return E_POINTER;
    // The clip rectangle is ignored. Moving the window sends WM_SIZE, which marks a size-following
    // chart for rebuilding.
    if (window_)
        SetWindowPos(window_, nullptr, pos->left, pos->top, pos->right - pos->left, pos->bottom - pos->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    return S_OK;
}

STDMETHODIMP KelvraX::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = window_;
    return window_ ? S_OK : E_FAIL;
}

// Falls back to the button-face colour when there is no site, no ambient dispatch, or no numeric
// BackColor. OleTranslateColor turns system-colour values into RGB.
COLORREF KelvraX::AmbientBackColor() const {
    COLORREF color = GetSysColor(COLOR_BTNFACE);
    Ptr<IDispatch> ambient;
    if (!site_ || FAILED(site_->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(ambient.Out())))) return color;
    DISPPARAMS none{};
    VARIANT v;
    VariantInit(&v);
    if (SUCCEEDED(ambient->Invoke(DISPID_AMBIENT_BACKCOLOR, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                                  &v, nullptr, nullptr)) &&
        SUCCEEDED(VariantChangeType(&v, &v, 0, VT_I4))) {
        COLORREF translated = 0;
        if (SUCCEEDED(OleTranslateColor(static_cast<OLE_COLOR>(V_I4(&v)), nullptr, &translated))) color = translated;
    }
    VariantClear(&v);
    return color;
}

LRESULT KelvraX::OnMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_COMMAND:
        // The library's chart window tells its parent about Ctrl+click and Ctrl+Shift+click.
        if (HIWORD(wp) == KVR_NOTIFY_INFO && LOWORD(wp) == static_cast<WORD>(chartId_) && lp) {
            FireChartInfo(*reinterpret_cast<const tKVR_INFO*>(lp));
            return 0;
        }
        if (HIWORD(wp) == KVR_NOTIFY_CLICK && LOWORD(wp) == static_cast<WORD>(chartId_)) {
            FireChartFileRequest();
            return 0;
        }
        break;
    // Reports the background as erased; WM_PAINT fills the whole area itself.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        // Rebuilds when the chart is stale or was last built without this window (for example for
        // an export), so the window shows it.
        if (!Current() || !builtInWindow_) Build(true);
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        // Around the chart (the chart window paints itself): the chart's background
        // colour, or the container's where the chart has the default one.
        const LONG argb = props_.backColor;
        // For example, 0x00336699 becomes RGB(0x33,0x66,0x99), and the top byte is dropped. A
        // value of 0 or transparent shows the container's colour.
        const COLORREF back = argb == 0 || argb == KVR_COLOR_TRANSPARENT
                                  ? AmbientBackColor()
                                  : RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
        HBRUSH brush = CreateSolidBrush(back);
        FillRect(dc, &ps.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(w, &ps);
        return 0;
    }
    case WM_SIZE:
        // Only a chart that follows the control's size becomes stale; a chart with both dimensions
        // fixed keeps its build.
        if (props_.width == 0 || props_.height == 0) {
            dirty_ = true;
            InvalidateRect(w, nullptr, FALSE);
        }
        break;
    case WM_MOUSEACTIVATE:
        // A click activates the control and gives it focus, and MA_ACTIVATE lets the click through
        // to the window.
        if (!uiActive_) InPlaceActivate(true);
        return MA_ACTIVATE;
    case WM_DESTROY:
        // The chart window goes with this one; the chart is built again where it is needed.
        ForgetChart();
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrW(w, GWLP_USERDATA, 0);
        // window_ is cleared only when it is this window, not one created later.
        if (window_ == w) window_ = nullptr;
        break;
    default: break;
    }
    return DefWindowProcW(w, msg, wp, lp);
}

// ---- drawing into a device context ------------------------------------------------

STDMETHODIMP KelvraX::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                           BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!dc || !bounds) return E_INVALIDARG;
    // Builds with display only when there is a window to draw into; otherwise it builds only for
    // the device context.
    if (!Current()) Build(window_ != nullptr);
    if (!built_) return S_OK;  // nothing to show; LastError says why
    // Bounds may come flipped. For example, left 300 and right 100 give left 100 and width 200.
    const LONG left = std::min(bounds->left, bounds->right), top = std::min(bounds->top, bounds->bottom);
    const LONG width = std::abs(bounds->right - bounds->left), height = std::abs(bounds->bottom - bounds->top);
    if (width == 0 || height == 0) return S_OK;

    const DWORD type = GetObjectType(dc);
    // Screens and printers get the library's drawing directly; metafiles get a bitmap.
    if (type != OBJ_METADC && type != OBJ_ENHMETADC) {
        KVR_Draw2Printer(chartId_, dc, left, top, width, height, 0);
        return S_OK;
    }
    // Metafiles get the picture as a bitmap of the rectangle's size (within reason): it
    // plays back the same everywhere.
    constexpr LONG kMaxBitmap = 4096;
    // For example, 8000 by 2000 gives a shrink of 0.512, so a 4096 by 1024 bitmap is stretched
    // back to 8000 by 2000.
    const double shrink = std::min(1.0, static_cast<double>(kMaxBitmap) / std::max(width, height));
    const SIZE size{std::max(1L, static_cast<LONG>(width * shrink)), std::max(1L, static_cast<LONG>(height * shrink))};
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = size.cx;
    // A negative height makes the DIB top-down, and StretchDIBits reads it with the same header.
    bmi.bmiHeader.biHeight = -size.cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC mem = CreateCompatibleDC(nullptr);
    HBITMAP bmp = mem ? CreateDIBSection(mem, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (!bmp || !bits) {
        if (mem) DeleteDC(mem);
        return E_OUTOFMEMORY;
    }
    HGDIOBJ old = SelectObject(mem, bmp);
    RECT all{0, 0, size.cx, size.cy};
    // Any area the chart leaves undrawn comes out white in the picture.
    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    KVR_Draw2Printer(chartId_, mem, 0, 0, size.cx, size.cy, 0);
    // Pending GDI drawing is flushed before the bits are read directly.
    GdiFlush();
    StretchDIBits(dc, left, top, width, height, 0, 0, size.cx, size.cy, bits, &bmi, DIB_RGB_COLORS, SRCCOPY);
    // The old bitmap is selected back first, since a bitmap still selected into a DC cannot be
    // deleted.
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    return S_OK;
}

// One view sink is kept, so each call replaces the last, and a null sink stops notifications. With
// ADVF_PRIMEFIRST the new sink is told of a change at once.
STDMETHODIMP KelvraX::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
    viewAspects_ = aspects;
    viewFlags_ = flags;
    viewSink_ = Ptr<IAdviseSink>(sink);
    if (sink && (flags & ADVF_PRIMEFIRST)) sink->OnViewChange(DVASPECT_CONTENT, -1);
    return S_OK;
}

STDMETHODIMP KelvraX::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
    if (aspects) *aspects = viewAspects_;
    if (flags) *flags = viewFlags_;
    if (sink) viewSink_.CopyTo(sink);
    return S_OK;
}

STDMETHODIMP KelvraX::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size) {
    // The view's extent is the content extent of IOleObject; the index and target device are
    // ignored.
    return GetExtent(aspect, size);
}

}  // namespace kelvrax
