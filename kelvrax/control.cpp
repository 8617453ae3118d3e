// KelvraX: the object model of the chart and how it becomes a chart of the library.
#include "control.h"

#include <mutex>
#include <set>

namespace kelvrax {

namespace {

// Guards g_idsInUse, g_nextId and g_chartsMade, which every control in the process shares.
std::mutex g_idMutex;
std::set<int32_t> g_idsInUse;
// The offset into the id range where the next search starts, so that a freed id is not handed out
// again at once.
int32_t g_nextId = 0;
bool g_chartsMade = false;

// Numbers 1..30 belong to the objects of a chart text; the control's own follow.
constexpr int32_t kChartTextObjects = 30;
constexpr LONG kDefaultWidth = 600, kDefaultHeight = 450;  // pixels, a new chart's size
constexpr wchar_t kDefaultFont[] = L"Tahoma";

// Chart ids 20000..65535: notifications carry the id in 16 bits.
constexpr int32_t kFirstId = 20000, kLastId = 65535;

// Falls back to 96 when no screen DC is available or the DC reports no resolution.
int ScreenDpi(bool horizontal) {
    HDC dc = GetDC(nullptr);
    int dpi = dc ? GetDeviceCaps(dc, horizontal ? LOGPIXELSX : LOGPIXELSY) : 96;
    if (dc) ReleaseDC(nullptr, dc);
    return dpi > 0 ? dpi : 96;
}

}  // namespace

namespace {

// Hears of changes made through the font object the Font property hands out.
class FontSink final : public SingleInterface<IPropertyNotifySink> {
public:
    // changed_ points into the owning control. The module lock keeps the DLL loaded while the font
    // object still holds this sink.
    explicit FontSink(bool* changed) : changed_(changed) { LockModule(); }
    // Called from the control's destructor, so a notification arriving after the control is gone
    // writes nowhere.
    void Detach() { changed_ = nullptr; }
    STDMETHODIMP OnChanged(DISPID id) override {
        // DISPID_UNKNOWN reports that several properties may have changed, so it also forces the
        // name to be read again.
        if (changed_ && (id == DISPID_FONT_NAME || id == DISPID_UNKNOWN)) *changed_ = true;
        return S_OK;
    }
    STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }

private:
    ~FontSink() { UnlockModule(); }
    bool* changed_;
};

}  // namespace


// HIMETRIC units are hundredths of a millimetre, 2540 to the inch. At 96 dpi, 600 pixels give 600
// * 2540 / 96 = 15875. MulDiv rounds to the nearest value.
LONG PixelsToHimetric(LONG pixels, bool horizontal) { return MulDiv(pixels, 2540, ScreenDpi(horizontal)); }
LONG HimetricToPixels(LONG himetric, bool horizontal) { return MulDiv(himetric, ScreenDpi(horizontal), 2540); }

// Searches the 45536 ids in turn, starting at g_nextId. Example: the first call tries 20000, takes
// it and sets g_nextId to 1; if 20001 is then in use, the next call returns 20002. After 65535 the
// offset wraps to 0.
int32_t NewChartId() {
    std::lock_guard<std::mutex> lock(g_idMutex);
    const int32_t span = kLastId - kFirstId + 1;
    for (int32_t i = 0; i < span; ++i) {
        const int32_t id = kFirstId + (g_nextId + i) % span;
        if (g_idsInUse.insert(id).second) {
            g_nextId = (id - kFirstId + 1) % span;
            return id;
        }
    }
    // Zero means every id is in use; Create treats it as a failure.
    return 0;  // 45536 controls at once
}

void FreeChartId(int32_t id) {
    std::lock_guard<std::mutex> lock(g_idMutex);
    g_idsInUse.erase(id);
}

// Set by the first Build of any control, and never cleared here.
bool ChartsWereMade() {
    std::lock_guard<std::mutex> lock(g_idMutex);
    return g_chartsMade;
}

// The reference count starts at one, so Release on failure deletes the object and runs the
// destructor, which frees the id only if one was given.
KelvraX* KelvraX::Create() {
    auto* control = new KelvraX();
    if (!control->font_ || control->chartId_ == 0) {
        control->Release();
        return nullptr;
    }
    return control;
}

KelvraX::KelvraX() : chartId_(NewChartId()) {
    FONTDESC desc{};
    desc.cbSizeofstruct = sizeof desc;
    desc.lpstrName = const_cast<LPOLESTR>(kDefaultFont);
    // cySize is a CY, a fixed-point value with four decimal places, so 8 points is stored as
    // 80000.
    desc.cySize.int64 = 8 * 10000;  // 8 points
    desc.sWeight = FW_NORMAL;
    desc.sCharset = DEFAULT_CHARSET;
    // On failure font_ stays null, and Create rejects the control.
    OleCreateFontIndirect(&desc, IID_IFont, reinterpret_cast<void**>(font_.Out()));
    fontName_ = kDefaultFont;
    WatchFont();
    extent_.cx = PixelsToHimetric(kDefaultWidth, true);
    extent_.cy = PixelsToHimetric(kDefaultHeight, false);
    CreateEvents();
}

KelvraX::~KelvraX() {
    // The sink is detached first, so nothing the font object still sends can reach this control
    // while it is being destroyed.
    if (fontSink_) static_cast<FontSink*>(fontSink_.Get())->Detach();
    if (fontCookie_ && font_) {
        Ptr<IConnectionPointContainer> container;
        Ptr<IConnectionPoint> point;
        if (SUCCEEDED(font_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(container.Out()))) &&
            SUCCEEDED(container->FindConnectionPoint(IID_IPropertyNotifySink, point.Out())))
            point->Unadvise(fontCookie_);
    }
    // The library chart is deleted before its id is freed, so another control cannot receive an id
    // whose chart still exists.
    DestroyEvents();
    DestroyControlWindow();
    ClearModel();
    ForgetChart();
    if (chartId_) FreeChartId(chartId_);
}

// The base class answers first for IUnknown, IDispatch, the dual interface and ISupportErrorInfo.
// The base interfaces here map to the most derived one: IOleWindow to IOleInPlaceObject,
// IViewObject to IViewObject2, IPersist to IPersistStreamInit, and IProvideClassInfo to
// IProvideClassInfo2.
void* KelvraX::Find(REFIID riid) {
    if (void* p = Dispatch::Find(riid)) return p;
    if (IsEqualIID(riid, IID_IOleObject)) return static_cast<IOleObject*>(this);
    if (IsEqualIID(riid, IID_IOleWindow) || IsEqualIID(riid, IID_IOleInPlaceObject))
        return static_cast<IOleInPlaceObject*>(this);
    if (IsEqualIID(riid, IID_IOleInPlaceActiveObject)) return static_cast<IOleInPlaceActiveObject*>(this);
    if (IsEqualIID(riid, IID_IOleControl)) return static_cast<IOleControl*>(this);
    if (IsEqualIID(riid, IID_IViewObject) || IsEqualIID(riid, IID_IViewObject2))
        return static_cast<IViewObject2*>(this);
    if (IsEqualIID(riid, IID_IPersist) || IsEqualIID(riid, IID_IPersistStreamInit))
        return static_cast<IPersistStreamInit*>(this);
    if (IsEqualIID(riid, IID_IPersistPropertyBag)) return static_cast<IPersistPropertyBag*>(this);
    if (IsEqualIID(riid, IID_IConnectionPointContainer)) return static_cast<IConnectionPointContainer*>(this);
    if (IsEqualIID(riid, IID_IProvideClassInfo) || IsEqualIID(riid, IID_IProvideClassInfo2))
        return static_cast<IProvideClassInfo2*>(this);
    return nullptr;
}

STDMETHODIMP KelvraX::Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                             EXCEPINFO* excep, UINT* argErr) {
    // Scripts and BASIC without the font object assign the name: .Font = "Arial".
    if (id == DISPID_FONT && (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) && params &&
        params->cArgs == 1 && params->rgvarg) {
        VARIANT* v = &params->rgvarg[0];
        // BASIC may pass the argument as a reference to a VARIANT; one level of that reference is
        // followed.
        if (V_VT(v) == (VT_VARIANT | VT_BYREF) && V_VARIANTREF(v)) v = V_VARIANTREF(v);
        if (V_VT(v) == VT_BSTR || V_VT(v) == (VT_BSTR | VT_BYREF)) {
            // Handled here, ahead of DispInvoke, so that a string assigned to Font reaches
            // SetFontName instead of the IFontDisp setter.
            SetFontName(FromBstr(V_VT(v) == VT_BSTR ? V_BSTR(v) : *V_BSTRREF(v)));
            Invalidate();
            return S_OK;
        }
    }
    return Dispatch::Invoke(id, riid, lcid, flags, params, result, excep, argErr);
}

// ---- the chart's own properties ---------------------------------------------------

void KelvraX::Invalidate() {
    // dirty_ marks the built chart as behind the model; persistDirty_ marks the state to be saved
    // as changed.
    dirty_ = true;
    persistDirty_ = true;
    if (window_) InvalidateRect(window_, nullptr, FALSE);
    // An lindex of -1 stands for the whole view; windowless containers repaint when they receive
    // this.
    if (viewSink_) viewSink_->OnViewChange(DVASPECT_CONTENT, -1);
}

HRESULT KelvraX::SetChartProp(LONG& field, LONG value) {
    field = value;
    Invalidate();
    return S_OK;
}

// 0 is allowed, and makes ChartSize use the control's own width.
STDMETHODIMP KelvraX::put_KVRWidth(LONG v) {
    if (v < 0 || v > KVR_MAX_SIZE)
        return BadArgument(L"KVRWidth is a width in pixels up to " + std::to_wstring(KVR_MAX_SIZE) +
                           L", or 0 for the control's width; not " + std::to_wstring(v));
    return SetChartProp(props_.width, v);
}

STDMETHODIMP KelvraX::put_KVRHeight(LONG v) {
    if (v < 0 || v > KVR_MAX_SIZE)
        return BadArgument(L"KVRHeight is a height in pixels up to " + std::to_wstring(KVR_MAX_SIZE) +
                           L", or 0 for the control's height; not " + std::to_wstring(v));
    return SetChartProp(props_.height, v);
}

STDMETHODIMP KelvraX::put_KVRHelpingGridSize(LONG v) {
    // No upper bound is checked; 0 turns the grid off.
    if (v < 0) return BadArgument(L"KVRHelpingGridSize is a distance in pixels, or 0 for no grid");
    return SetChartProp(props_.gridSize, v);
}

STDMETHODIMP KelvraX::put_KVRBgImage(BSTR v) {
    props_.bgImage = FromBstr(v);
    Invalidate();
    return S_OK;
}

// A non-empty text makes Build create the chart from this text instead of from the properties.
STDMETHODIMP KelvraX::put_KVRFile(BSTR v) {
    props_.fileText = FromBstr(v);
    Invalidate();
    return S_OK;
}

// When the font has no connection point, no sink is made, fontChanged_ stays false, and FontName
// keeps returning the cached name.
void KelvraX::WatchFont() {
    Ptr<IConnectionPointContainer> container;
    Ptr<IConnectionPoint> point;
    if (!font_ || FAILED(font_->QueryInterface(IID_IConnectionPointContainer,
                                               reinterpret_cast<void**>(container.Out()))) ||
        FAILED(container->FindConnectionPoint(IID_IPropertyNotifySink, point.Out())))
        return;
    auto* sink = new FontSink(&fontChanged_);
    // Adopt keeps the sink's first reference; Advise gives the font object a reference of its own.
    fontSink_ = Ptr<IPropertyNotifySink>::Adopt(sink);
    // A zero cookie tells the destructor that there is nothing to unadvise.
    if (FAILED(point->Advise(sink, &fontCookie_))) fontCookie_ = 0;
}

std::wstring KelvraX::FontName() {
    // The font object is asked for its name only after the sink has reported a change; until then
    // the cached fontName_ is current.
    if (fontChanged_ && font_) {
        BSTR name = nullptr;
        if (SUCCEEDED(font_->get_Name(&name))) fontName_ = FromBstr(name);
        // SysFreeString accepts null, so a failed get_Name needs no separate path.
        SysFreeString(name);
        fontChanged_ = false;
    }
    return fontName_;
}

void KelvraX::SetFontName(const std::wstring& name) {
    // An empty name is the library's default font.
    fontName_ = name.empty() ? kDefaultFont : name;
    if (font_) {
        BSTR text = SysAllocString(fontName_.c_str());
        font_->put_Name(text);
        SysFreeString(text);
    }
    // Our own change, told back by the font object; the name is the one given.
    fontChanged_ = false;
}

// Hands out the control's own font object, so that changes callers make through it reach FontSink.
STDMETHODIMP KelvraX::get_Font(IFontDisp** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!font_) return E_UNEXPECTED;
    return font_->QueryInterface(IID_IFontDisp, reinterpret_cast<void**>(out));
}

// Only the name is taken over; the control keeps its own font object, with its size, weight and
// charset.
STDMETHODIMP KelvraX::put_Font(IFontDisp* font) {
    if (!font) return BadArgument(L"Font needs a font or a font name");
    Ptr<IFont> f;
    if (FAILED(font->QueryInterface(IID_IFont, reinterpret_cast<void**>(f.Out())))) {
        // A font object of the caller's making: its Name property will do.
        DISPPARAMS none{};
        VARIANT name;
        VariantInit(&name);
        // A foreign font is read late-bound through DISPID_FONT_NAME, and any result other than a
        // BSTR is rejected.
        HRESULT hr = font->Invoke(DISPID_FONT_NAME, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &name,
                                  nullptr, nullptr);
        if (FAILED(hr) || V_VT(&name) != VT_BSTR) {
            VariantClear(&name);
            return BadArgument(L"Font needs a font or a font name");
        }
        SetFontName(FromBstr(V_BSTR(&name)));
        VariantClear(&name);
    } else {
        BSTR name = nullptr;
        if (FAILED(f->get_Name(&name))) return BadArgument(L"The font has no name");
        SetFontName(FromBstr(name));
        SysFreeString(name);
    }
    Invalidate();
    return S_OK;
}

STDMETHODIMP KelvraX::SetProperties(LONG Width, LONG Height, LONG BackColor, LONG CtrlStyle, BSTR BgImage,
                                    BSTR FontName, LONG ToolTipWidth, LONG HelpingGridSize, LONG HelpingGridColor,
                                    LONG BitmapColor) {
    // All or nothing: a bad value changes none of them.
    if (HRESULT hr = put_KVRWidth(Width); FAILED(hr)) return hr;
    const LONG oldWidth = props_.width;
    if (HRESULT hr = put_KVRHeight(Height); FAILED(hr)) {
        props_.width = oldWidth;
        return hr;
    }
    if (HelpingGridSize < 0) return put_KVRHelpingGridSize(HelpingGridSize);
    props_.backColor = BackColor;
    props_.style = CtrlStyle;
    props_.bgImage = FromBstr(BgImage);
    // An empty FontName gives the default font, through SetFontName.
    SetFontName(FromBstr(FontName));
    props_.toolTipWidth = ToolTipWidth;
    props_.gridSize = HelpingGridSize;
    props_.gridColor = HelpingGridColor;
    props_.bitmapColor = BitmapColor;
    Invalidate();
    return S_OK;
}

SIZE KelvraX::ExtentPixels() const {
    return SIZE{HimetricToPixels(extent_.cx, true), HimetricToPixels(extent_.cy, false)};
}

// The window's client area takes precedence over the stored extent, and a positive KVRWidth or
// KVRHeight takes precedence over both. Example: KVRWidth 0 and KVRHeight 300 in a 400 by 250
// window give a 400 by 300 chart.
SIZE KelvraX::ChartSize() const {
    SIZE control = ExtentPixels();
    if (window_) {
        RECT rc;
        GetClientRect(window_, &rc);
        control = SIZE{rc.right - rc.left, rc.bottom - rc.top};
    }
    return SIZE{props_.width > 0 ? props_.width : control.cx, props_.height > 0 ? props_.height : control.cy};
}

// ---- regions and custom objects -------------------------------------------------------

STDMETHODIMP KelvraX::Reset() {
    // Drops the regions, the custom objects and the chart text, so the next Build works from the
    // properties alone.
    ClearModel();
    props_.fileText.clear();
    Invalidate();
    return S_OK;
}

void KelvraX::ClearModel() {
    regions_.clear();
    // objects_ holds the one reference the lists own. The typed lists hold the same pointers
    // without a reference of their own, so they are cleared without releasing anything.
    for (CustomPart* o : objects_) o->Object()->Release();
    objects_.clear();
    boxes_.clear(), circles_.clear(), texts_.clear(), lines_.clear(), images_.clear(), symbols_.clear();
    polygons_.clear();
}

STDMETHODIMP KelvraX::AddRegion(IKelvraRegion** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (regions_.size() >= KVR_MAX_REGIONS)
        return Fail(E_FAIL, L"A chart holds " + std::to_wstring(KVR_MAX_REGIONS) + L" regions at most");
    // Adopt keeps the new region's first reference for the list; CopyTo adds the caller's.
    regions_.push_back(Ptr<Region>::Adopt(new Region()));
    Invalidate();
    return regions_.back().CopyTo(out);
}

STDMETHODIMP KelvraX::get_Region(LONG index, IKelvraRegion** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Indexes are 1-based, as in BASIC: index 1 is regions_[0].
    if (index < 1 || static_cast<size_t>(index) > regions_.size())
        return NoSuchElement(L"Region", index, regions_.size());
    return regions_[static_cast<size_t>(index) - 1].CopyTo(out);
}

template <class T, class I>
HRESULT KelvraX::AddObject(std::vector<T*>& list, I** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The cap counts every kind of custom object together.
    if (objects_.size() >= KVR_MAX_OBJECTS)
        return Fail(E_FAIL, L"A chart holds " + std::to_wstring(KVR_MAX_OBJECTS) + L" custom objects at most");
    T* object = new T();  // its first reference is the list's
    objects_.push_back(object);
    list.push_back(object);
    Invalidate();
    // The temporary Ptr adds a reference and drops it at the end of the statement, while CopyTo
    // adds the caller's. The net result is one reference for the caller and one for the list.
    return Ptr<I>(object).CopyTo(out);
}

namespace {

template <class T, class I>
HRESULT ObjectAt(const std::vector<T*>& list, LONG index, const wchar_t* what, I** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (index < 1 || static_cast<size_t>(index) > list.size()) return NoSuchElement(what, index, list.size());
    return Ptr<I>(list[static_cast<size_t>(index) - 1]).CopyTo(out);
}

}  // namespace

STDMETHODIMP KelvraX::AddCustomObjectBox(IKelvraCOBox** out) { return AddObject(boxes_, out); }
STDMETHODIMP KelvraX::AddCustomObjectCircle(IKelvraCOCircle** out) { return AddObject(circles_, out); }
STDMETHODIMP KelvraX::AddCustomObjectText(IKelvraCOText** out) { return AddObject(texts_, out); }
STDMETHODIMP KelvraX::AddCustomObjectLine(IKelvraCOLine** out) { return AddObject(lines_, out); }
STDMETHODIMP KelvraX::AddCustomObjectImage(IKelvraCOImage** out) { return AddObject(images_, out); }
STDMETHODIMP KelvraX::AddCustomObjectSymbol(IKelvraCOSymbol** out) { return AddObject(symbols_, out); }
STDMETHODIMP KelvraX::AddCustomObjectPolygon(IKelvraCOPolygon** out) { return AddObject(polygons_, out); }
STDMETHODIMP KelvraX::get_CustomObjectBox(LONG index, IKelvraCOBox** out) {
    return ObjectAt(boxes_, index, L"CustomObjectBox", out);
}
STDMETHODIMP KelvraX::get_CustomObjectCircle(LONG index, IKelvraCOCircle** out) {
    return ObjectAt(circles_, index, L"CustomObjectCircle", out);
}
STDMETHODIMP KelvraX::get_CustomObjectText(LONG index, IKelvraCOText** out) {
    return ObjectAt(texts_, index, L"CustomObjectText", out);
}
STDMETHODIMP KelvraX::get_CustomObjectLine(LONG index, IKelvraCOLine** out) {
    return ObjectAt(lines_, index, L"CustomObjectLine", out);
}
STDMETHODIMP KelvraX::get_CustomObjectImage(LONG index, IKelvraCOImage** out) {
    return ObjectAt(images_, index, L"CustomObjectImage", out);
}
STDMETHODIMP KelvraX::get_CustomObjectSymbol(LONG index, IKelvraCOSymbol** out) {
    return ObjectAt(symbols_, index, L"CustomObjectSymbol", out);
}
STDMETHODIMP KelvraX::get_CustomObjectPolygon(LONG index, IKelvraCOPolygon** out) {
    return ObjectAt(polygons_, index, L"CustomObjectPolygon", out);
}

// ---- building the chart ---------------------------------------------------------------

int32_t KelvraX::Build(bool show) {
    {
        // Set under the id mutex, because ChartsWereMade reads it under the same lock.
        std::lock_guard<std::mutex> lock(g_idMutex);
        g_chartsMade = true;
    }
    ChartBuild b;
    b.id = chartId_;
    // parent is null when the control has no window yet; builtInWindow_ later records which case
    // was built.
    HWND parent = window_;
    const bool fromText = !props_.fileText.empty();
    int32_t created = KVR_ERR_BADARG;
    if (fromText) {
        const std::string text = LibraryText(props_.fileText);
        created = b.Check(KVR_CreateChartFromFile(parent, chartId_, 0, 0, 0, text.c_str()), L"KVRFile");
    }
    // A chart text that failed falls back to the properties, except for KVR_ERR_NOGRAPHICS, which
    // ends the build below with the text's error.
    if (!fromText || (created < 0 && created != KVR_ERR_NOGRAPHICS)) {
        // Without a usable chart text the chart is made from the control's properties,
        // so that what was added to it still shows.
        tKVR_CHART chart{};
        const SIZE size = ChartSize();
        chart.nWidth = size.cx;
        chart.nHeight = size.cy;
        chart.nBackColor = props_.backColor;
        chart.nCtrlStyle = props_.style;
        PutPath(chart.sBgImage, props_.bgImage);
        PutText(chart.sFontName, FontName());
        chart.nToolTipWidth = props_.toolTipWidth;
        chart.nBitmapBKColor = props_.bitmapColor;
        const int32_t made = b.Check(KVR_CreateChartI(parent, chartId_, &chart), L"The chart");
        // After a failed text, created keeps the text's code, so only made decides whether the
        // fallback failed.
        if (!fromText) created = made;
        if (made < 0) {
            built_ = false;
            lastError_ = b.error;
            return b.code;
        }
    }
    if (created == KVR_ERR_NOGRAPHICS) {
        built_ = false;
        lastError_ = b.error;
        return b.code;
    }
    for (size_t i = 0; i < regions_.size(); ++i) regions_[i]->AddTo(b, static_cast<int>(i + 1));
    // Custom objects are numbered from 1, or from 31 when a chart text is used, because numbers 1
    // to 30 belong to the text's own objects. With a text, two objects get 31 and 32.
    const int32_t firstObject = fromText ? kChartTextObjects : 0;
    for (size_t k = 0; k < objects_.size(); ++k) objects_[k]->AddTo(b, firstObject + static_cast<int32_t>(k + 1));
    // A chart text brings its own helping grid.
    if (!fromText) b.Check(KVR_SetHelpingGrid(chartId_, props_.gridSize, props_.gridColor), L"The helping grid");
    if (show) b.Check(KVR_Draw(chartId_), L"Draw");
    built_ = true;
    dirty_ = false;
    builtInWindow_ = parent != nullptr;
    lastError_ = b.error;
    // A windowless container learns of the new picture only through its view sink.
    if (show && !window_ && viewSink_) viewSink_->OnViewChange(DVASPECT_CONTENT, -1);
    return b.code;
}

void KelvraX::ForgetChart() {
    // Only a built chart exists in the library to be deleted; dirty_ marks the chart as needing a
    // new build.
    if (built_) KVR_DeleteChart(chartId_);
    built_ = false;
    dirty_ = true;
}

STDMETHODIMP KelvraX::Draw(VARIANT_BOOL Refresh, LONG* Result) {
    // Always returns S_OK. The library's code goes to Result, which may be null, and a failure
    // raises no script error.
    const int32_t code = Build(Refresh != VARIANT_FALSE);
    if (Result) *Result = code;
    return S_OK;
}

STDMETHODIMP KelvraX::Draw2File(BSTR Path, LONG* Result) {
    const std::wstring path = FromBstr(Path);
    std::string file;
    // A name made only of spaces counts as missing.
    if (path.find_first_not_of(L' ') == std::wstring::npos) return BadArgument(L"Draw2File needs a file name");
    // Checked before building, so an unusable name builds nothing.
    if (!PathText(path, &file))
        return BadArgument(L"Draw2File: \"" + path + L"\" has characters that file names here cannot hold");
    // What the objects say now, as Draw would show it.
    const int32_t code = Build(true);
    // built_ is false only when the chart could not be made; lastError_ then holds the description
    // from Build.
    if (!built_) return Fail(E_FAIL, L"Draw2File: " + lastError_);
    const int32_t written = KVR_Draw2File(chartId_, file.c_str(), 0, 0, 0);
    if (written < 0) {
        lastError_ = L"Draw2File \"" + path + L"\": " + WideFromUtf8(KVR_ErrorText(written));
        // KVR_ERR_FORMAT is reported as a bad argument, and any other failure as E_FAIL.
        return Fail(written == KVR_ERR_FORMAT ? E_INVALIDARG : E_FAIL, lastError_);
    }
    // Result carries Build's code; the write's own success is not reported in it.
    if (Result) *Result = code;
    return S_OK;
}

STDMETHODIMP KelvraX::WriteKVRFile(BSTR Name, LONG* Result) {
    // The chart as shown (the user asks for it from the picture).
    if (!built_) Build(true);
    // LibraryPath converts the name to bytes in the ANSI code page through PathText.
    const int32_t code = KVR_WRITEKVRFILE(chartId_, LibraryPath(FromBstr(Name)).c_str());
    if (Result) *Result = code;
    return S_OK;
}

}  // namespace kelvrax
