// KelvraX, the Kelvra chart control: the object scripts create and forms site. It
// holds the chart as objects (chart_parts.h) and builds it in the library when it is
// drawn, exported or painted; as an OLE control it draws into its own window when a
// container activates it in place, and into any device context (print preview,
// metafiles) through IViewObject.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "chart_parts.h"
#include "com_support.h"

namespace kelvrax {

class EventPoint;

// The chart's own properties: the ones saved with a form or page.
struct ChartProps {
    LONG width = 0;   // 0: the control's width
    LONG height = 0;  // 0: the control's height
    LONG backColor = 0;
    LONG style = KVR_CTRLSTYLEFLAT;
    std::wstring bgImage;
    LONG toolTipWidth = 0;
    LONG gridSize = 0;
    LONG gridColor = 0;
    LONG bitmapColor = 0;
    std::wstring fileText;  // KVRFile
};

class KelvraX final : public Dispatch<IKelvraX>,
                      public IOleObject,
                      public IOleInPlaceObject,
                      public IOleInPlaceActiveObject,
                      public IOleControl,
                      public IViewObject2,
                      public IPersistStreamInit,
                      public IPersistPropertyBag,
                      public IConnectionPointContainer,
                      public IProvideClassInfo2 {
public:
    // A new control; null when its font cannot be made.
    static KelvraX* Create();

    // IUnknown, for every interface.
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override { return Dispatch::QueryInterface(riid, out); }
    STDMETHODIMP_(ULONG) AddRef() override { return Dispatch::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return Dispatch::Release(); }

    // IDispatch: a font name may be assigned to Font as text.
    STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* excep, UINT* argErr) override;

    // ---- IKelvraX
    STDMETHODIMP Reset() override;
    STDMETHODIMP SetProperties(LONG Width, LONG Height, LONG BackColor, LONG CtrlStyle, BSTR BgImage, BSTR FontName,
                               LONG ToolTipWidth, LONG HelpingGridSize, LONG HelpingGridColor,
                               LONG BitmapColor) override;
    STDMETHODIMP AddRegion(IKelvraRegion** out) override;
    STDMETHODIMP get_Region(LONG index, IKelvraRegion** out) override;
    STDMETHODIMP get_KVRRegion(LONG index, IKelvraRegion** out) override { return get_Region(index, out); }
    STDMETHODIMP get_RegionCount(LONG* out) override { return OutLong(static_cast<LONG>(regions_.size()), out); }
    STDMETHODIMP AddCustomObjectBox(IKelvraCOBox** out) override;
    STDMETHODIMP AddCustomObjectCircle(IKelvraCOCircle** out) override;
    STDMETHODIMP AddCustomObjectText(IKelvraCOText** out) override;
    STDMETHODIMP AddCustomObjectLine(IKelvraCOLine** out) override;
    STDMETHODIMP AddCustomObjectImage(IKelvraCOImage** out) override;
    STDMETHODIMP AddCustomObjectSymbol(IKelvraCOSymbol** out) override;
    STDMETHODIMP AddCustomObjectPolygon(IKelvraCOPolygon** out) override;
    STDMETHODIMP get_CustomObjectBox(LONG index, IKelvraCOBox** out) override;
    STDMETHODIMP get_CustomObjectCircle(LONG index, IKelvraCOCircle** out) override;
    STDMETHODIMP get_CustomObjectText(LONG index, IKelvraCOText** out) override;
    STDMETHODIMP get_CustomObjectLine(LONG index, IKelvraCOLine** out) override;
    STDMETHODIMP get_CustomObjectImage(LONG index, IKelvraCOImage** out) override;
    STDMETHODIMP get_CustomObjectSymbol(LONG index, IKelvraCOSymbol** out) override;
    STDMETHODIMP get_CustomObjectPolygon(LONG index, IKelvraCOPolygon** out) override;
    STDMETHODIMP get_CustomObjectCount(LONG* out) override {
        return OutLong(static_cast<LONG>(objects_.size()), out);
    }
    STDMETHODIMP get_KVRFile(BSTR* v) override { return OutText(props_.fileText, v); }
    STDMETHODIMP put_KVRFile(BSTR v) override;
    STDMETHODIMP get_KVRBackColor(LONG* v) override { return OutLong(props_.backColor, v); }
    STDMETHODIMP put_KVRBackColor(LONG v) override { return SetChartProp(props_.backColor, v); }
    STDMETHODIMP get_KVRStyle(LONG* v) override { return OutLong(props_.style, v); }
    STDMETHODIMP put_KVRStyle(LONG v) override { return SetChartProp(props_.style, v); }
    STDMETHODIMP get_KVRWidth(LONG* v) override { return OutLong(props_.width, v); }
    STDMETHODIMP put_KVRWidth(LONG v) override;
    STDMETHODIMP get_KVRHeight(LONG* v) override { return OutLong(props_.height, v); }
    STDMETHODIMP put_KVRHeight(LONG v) override;
    STDMETHODIMP get_KVRBgImage(BSTR* v) override { return OutText(props_.bgImage, v); }
    STDMETHODIMP put_KVRBgImage(BSTR v) override;
    STDMETHODIMP get_Font(IFontDisp** out) override;
    STDMETHODIMP put_Font(IFontDisp* font) override;
    STDMETHODIMP putref_Font(IFontDisp* font) override { return put_Font(font); }
    STDMETHODIMP get_KVRToolTipWidth(LONG* v) override { return OutLong(props_.toolTipWidth, v); }
    STDMETHODIMP put_KVRToolTipWidth(LONG v) override { return SetChartProp(props_.toolTipWidth, v); }
    STDMETHODIMP get_KVRHelpingGridSize(LONG* v) override { return OutLong(props_.gridSize, v); }
    STDMETHODIMP put_KVRHelpingGridSize(LONG v) override;
    STDMETHODIMP get_KVRHelpingGridColor(LONG* v) override { return OutLong(props_.gridColor, v); }
    STDMETHODIMP put_KVRHelpingGridColor(LONG v) override { return SetChartProp(props_.gridColor, v); }
    STDMETHODIMP get_KVRBitmapColor(LONG* v) override { return OutLong(props_.bitmapColor, v); }
    STDMETHODIMP put_KVRBitmapColor(LONG v) override { return SetChartProp(props_.bitmapColor, v); }
    STDMETHODIMP Draw(VARIANT_BOOL Refresh, LONG* Result) override;
    STDMETHODIMP Draw2File(BSTR Path, LONG* Result) override;
    STDMETHODIMP WriteKVRFile(BSTR Name, LONG* Result) override;
    STDMETHODIMP get_LastError(BSTR* text) override { return OutText(lastError_, text); }
    STDMETHODIMP get_Version(double* v) override { return OutDouble(KVR_GETVERSION(), v); }

    // ---- IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG verb, LPMSG msg, IOleClientSite* site, LONG index, HWND parent,
                        LPCRECT posRect) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override;
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* clsid) override;
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return OLE_S_USEREG; }
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* size) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* size) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** e) override;
    STDMETHODIMP GetMiscStatus(DWORD aspect, DWORD* status) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // ---- IOleWindow (IOleInPlaceObject, IOleInPlaceActiveObject)
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    // ---- IOleInPlaceObject
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(LPCRECT pos, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }
    // ---- IOleInPlaceActiveObject
    STDMETHODIMP TranslateAccelerator(LPMSG) override { return S_FALSE; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // ---- IOleControl
    STDMETHODIMP GetControlInfo(CONTROLINFO* info) override;
    STDMETHODIMP OnMnemonic(MSG*) override { return E_NOTIMPL; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) override { return S_OK; }
    STDMETHODIMP FreezeEvents(BOOL freeze) override;

    // ---- IViewObject2
    STDMETHODIMP Draw(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* target, HDC targetDC, HDC dc,
                      LPCRECTL bounds, LPCRECTL windowBounds, BOOL(STDMETHODCALLTYPE* cont)(ULONG_PTR),
                      ULONG_PTR contArg) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override { return E_NOTIMPL; }
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* target, LPSIZEL size) override;

    // ---- IPersist, IPersistStreamInit, IPersistPropertyBag
    STDMETHODIMP GetClassID(CLSID* clsid) override;
    STDMETHODIMP IsDirty() override { return persistDirty_ ? S_OK : S_FALSE; }
    STDMETHODIMP Load(LPSTREAM stream) override;
    STDMETHODIMP Save(LPSTREAM stream, BOOL clearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;
    STDMETHODIMP InitNew() override;
    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;

    // ---- IConnectionPointContainer
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** e) override;
    STDMETHODIMP FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;

    // ---- IProvideClassInfo2
    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;

    // The in-place window's messages (control_window.cpp).
    LRESULT OnMessage(HWND window, UINT msg, WPARAM wp, LPARAM lp);

protected:
    ~KelvraX() override;
    void* Find(REFIID riid) override;

private:
    KelvraX();

    // Builds the whole chart in the library from the objects; `show` draws it (into
    // the window when there is one). Returns 0 or the first failure's code.
    int32_t Build(bool show);
    // The chart as the library holds it matches the objects (built since the last
    // change of the chart's own properties).
    bool Current() const { return built_ && !dirty_; }
    // After a change of what the container shows: rebuild at the next paint.
    void Invalidate();
    HRESULT SetChartProp(LONG& field, LONG value);
    // The chart's font name: the one given, or what a caller set through the font
    // object (Visual Basic sets .Font = "Arial" as the font's Name).
    std::wstring FontName();
    void SetFontName(const std::wstring& name);
    void WatchFont();
    // The chart's size in pixels: its own, or the control's where it has none.
    SIZE ChartSize() const;
    SIZE ExtentPixels() const;

    // In-place activation (control_window.cpp).
    HRESULT InPlaceActivate(bool ui);
    HWND CreateControlWindow(HWND parent, const RECT& pos);
    // The container's background colour (its form's), for the area beside the chart.
    COLORREF AmbientBackColor() const;
    void DestroyControlWindow();
    void ForgetChart();

    // Events.
    void CreateEvents();
    void DestroyEvents();
    void FireChartInfo(const tKVR_INFO& info);
    void FireChartFileRequest();

    template <class T, class I>
    HRESULT AddObject(std::vector<T*>& list, I** out);
    void ClearModel();
    void MarkPersistDirty() { persistDirty_ = true; }

    const int32_t chartId_;
    ChartProps props_;
    Ptr<IFont> font_;
    std::wstring fontName_;
    bool fontChanged_ = false;  // through the font object
    DWORD fontCookie_ = 0;
    Ptr<IPropertyNotifySink> fontSink_;
    std::vector<Ptr<Region>> regions_;
    // Every custom object in the order added (each holds one reference), and per kind.
    std::vector<CustomPart*> objects_;
    std::vector<COBox*> boxes_;
    std::vector<COCircle*> circles_;
    std::vector<COText*> texts_;
    std::vector<COLine*> lines_;
    std::vector<COImage*> images_;
    std::vector<COSymbol*> symbols_;
    std::vector<COPolygon*> polygons_;

    bool built_ = false;
    bool dirty_ = true;
    bool builtInWindow_ = false;
    std::wstring lastError_;
    bool persistDirty_ = false;

    // OLE embedding.
    SIZEL extent_{};  // HIMETRIC
    Ptr<IOleClientSite> site_;
    Ptr<IOleAdviseHolder> adviseHolder_;
    Ptr<IAdviseSink> viewSink_;
    DWORD viewAspects_ = 0, viewFlags_ = 0;
    Ptr<IOleInPlaceSite> inPlaceSite_;
    Ptr<IOleInPlaceFrame> frame_;
    Ptr<IOleInPlaceUIWindow> uiWindow_;
    HWND window_ = nullptr;
    bool uiActive_ = false;
    LONG freezeEvents_ = 0;
    EventPoint* events_ = nullptr;  // owned: one reference
};

// Pixels of the screen and HIMETRIC units (0.01 mm) of an extent.
LONG PixelsToHimetric(LONG pixels, bool horizontal);
LONG HimetricToPixels(LONG himetric, bool horizontal);

// Removes the in-place window's class when the DLL is unloaded.
void UnregisterControlWindowClass();

// The chart ids the controls of this process use in the library: unique while in use,
// small enough for the notifications' 16-bit control id.
int32_t NewChartId();
void FreeChartId(int32_t id);
// Whether a chart was ever made in this process: GDI+ and the chart window class
// then stay for the life of the process, and so does the DLL.
bool ChartsWereMade();

}  // namespace kelvrax
