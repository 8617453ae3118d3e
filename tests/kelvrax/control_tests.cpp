// KelvraX as a control: sited in a container's window and activated in place, it shows
// the chart as the library draws it, a Ctrl+click fires its information event with what
// lies under the mouse, it draws into device contexts and metafiles (print preview), and
// it keeps its design-time properties. Also the object model's failures as callers see
// them.
#include <gtest/gtest.h>

#include "control_host.h"
#include "kelvrax_test_support.h"

#include <oleauto.h>

#include <algorithm>
#include <map>
#include <string>

#include "kelvra.h"

using namespace kvrx_test;

namespace {

class Bstr {
public:
    explicit Bstr(const std::wstring& s) : b_(SysAllocStringLen(s.data(), static_cast<UINT>(s.size()))) {}
    Bstr() = default;
    ~Bstr() { SysFreeString(b_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    operator BSTR() const { return b_; }
    BSTR* Out() {
        SysFreeString(b_);
        b_ = nullptr;
        return &b_;
    }
    std::wstring Text() const { return b_ ? std::wstring(b_, SysStringLen(b_)) : std::wstring(); }

private:
    BSTR b_ = nullptr;
};

// The description the control left for the caller.
std::wstring ErrorText() {
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) != S_OK || !info) return {};
    Bstr text;
    info->GetDescription(text.Out());
    info->Release();
    return text.Text();
}

IKelvraX* NewControl() {
    IKelvraX* c = nullptr;
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(L"Kelvra.KelvraX", &clsid))) return nullptr;
    CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IKelvraX, reinterpret_cast<void**>(&c));
    return c;
}

LRESULT CALLBACK FormProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcW(w, msg, wp, lp); }

// The test's form: a top-level window the control is sited in.
HWND NewForm(int width, int height) {
    static const bool registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = FormProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = L"KelvraXTestForm";
        return RegisterClassW(&wc) != 0;
    }();
    if (!registered) return nullptr;
    RECT r{0, 0, width, height};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    HWND w = CreateWindowExW(0, L"KelvraXTestForm", L"KelvraX on a form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                             r.right - r.left, r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (w) {
        SetForegroundWindow(w);
        Pump(200);
    }
    return w;
}

void Key(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
}

// A real click at a point of a window, with keys held down meanwhile.
void ClickWith(HWND window, POINT at, std::initializer_list<WORD> keys) {
    POINT screen = at;
    ClientToScreen(window, &screen);
    for (WORD k : keys) Key(k, false);
    INPUT in[3] = {};
    in[0].type = INPUT_MOUSE;
    in[0].mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    in[0].mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    in[1].type = in[2].type = INPUT_MOUSE;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(3, in, sizeof in[0]);
    for (WORD k : keys) Key(k, true);
}

class ControlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registered_ = RegisterControl(true, &registration_);
        folder_ = NewWorkFolder(L"kelvrax-control");
        SetCurrentDirectoryW(folder_.c_str());
    }
    static void TearDownTestSuite() { UnregisterControl(true); }
    void SetUp() override {
        ASSERT_TRUE(registered_) << registration_;
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    }
    void TearDown() override { CoUninitialize(); }

    static std::wstring Chart(const wchar_t* name) { return folder_ + L"\\" + name + L".kvr"; }

    // The library's own picture of a chart file.
    static Picture Reference(const wchar_t* name) {
        Picture p;
        const std::wstring png = folder_ + L"\\" + name + L"-library.png";
        EXPECT_EQ(RenderWithLibrary(Narrow(Chart(name)), png), 0);
        EXPECT_TRUE(LoadPicture(png, &p));
        return p;
    }

    static void ExpectSamePicture(const Picture& got, const Picture& expected, const std::wstring& name,
                                  size_t allowed) {
        ASSERT_EQ(got.width, expected.width);
        ASSERT_EQ(got.height, expected.height);
        SavePng(folder_ + L"\\" + name + L".png", got);
        const Difference d = Compare(got, expected, 24);
        if (d.pixels > allowed)
            SavePng(folder_ + L"\\" + name + L"-difference.png", DifferenceImage(got, expected, 24));
        EXPECT_LE(d.pixels, allowed) << d.pixels << " pixels differ (largest " << d.largest << "); see "
                                     << Narrow(folder_) << "\\" << Narrow(name) << "-difference.png";
    }

    static bool registered_;
    static std::string registration_;
    static std::wstring folder_;
};

bool ControlTest::registered_ = false;
std::string ControlTest::registration_;
std::wstring ControlTest::folder_;

// The chart the form shows: the bar chart example, 900 x 600 pixels.
constexpr int kWidth = 900, kHeight = 600;
const RECT kPlace{10, 10, 10 + kWidth, 10 + kHeight};

TEST_F(ControlTest, ActiveInPlaceItShowsTheChartAsTheLibraryDrawsIt) {
    HWND form = NewForm(kWidth + 20, kHeight + 20);
    ASSERT_NE(form, nullptr);
    ControlHost host;
    ASSERT_EQ(host.Create(form, kPlace), S_OK);
    HWND window = host.ControlWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetParent(window), form);
    ASSERT_EQ(host.Control()->put_KVRFile(Bstr(Chart(L"bars"))), S_OK);
    LONG result = -1;
    ASSERT_EQ(host.Control()->Draw(VARIANT_TRUE, &result), S_OK);
    EXPECT_EQ(result, 0);
    Pump(500);

    Picture shown;
    ASSERT_TRUE(CaptureClient(window, &shown));
    SavePng(folder_ + L"\\bars-in-place.png", shown);

    // The container moves and sizes it; the window follows.
    host.Move(RECT{0, 0, 600, 400});
    Pump(200);
    RECT rc;
    GetWindowRect(window, &rc);
    EXPECT_EQ(rc.right - rc.left, 600);
    EXPECT_EQ(rc.bottom - rc.top, 400);
    host.Destroy();
    EXPECT_FALSE(IsWindow(window));
    DestroyWindow(form);

    // The library's own chart window with the same chart, at the same place on the
    // screen: the control's window must show the same pixels.
    HWND reference = NewForm(kWidth + 20, kHeight + 20);
    constexpr int32_t kId = 7003;
    ASSERT_EQ(KVR_CreateChartFromFile(reference, kId, kPlace.left, kPlace.top, 0, Narrow(Chart(L"bars")).c_str()), 0);
    Pump(500);
    HWND chart = FindWindowExW(reference, nullptr, L"KelvraChart", nullptr);
    ASSERT_NE(chart, nullptr);
    Picture expected;
    ASSERT_TRUE(CaptureClient(chart, &expected));
    KVR_DeleteChart(kId);
    DestroyWindow(reference);
    ExpectSamePicture(shown, expected, L"bars-in-place", static_cast<size_t>(kWidth * kHeight / 2000));
}

// Ctrl+click on a bar: the event names its region, its series and the point, with the
// point's value, as the library's own information record does.
TEST_F(ControlTest, CtrlClickFiresTheInformationEvent) {
    // Where the second bar of the first series lies, from the library's layout.
    constexpr int32_t kId = 7002;
    ASSERT_EQ(KVR_CreateChartFromFile(nullptr, kId, 0, 0, 0, Narrow(Chart(L"bars")).c_str()), 0);
    ASSERT_EQ(KVR_Draw(kId), 0);
    std::vector<std::pair<POINT, tKVR_INFO>> hits;
    // Region 1 is the upper left quarter.
    for (int y = 0; y < kHeight / 2; y += 10) {
        for (int x = 0; x < kWidth / 2; x += 10) {
            tKVR_INFO info{};
            if (KVR_GETINFO(kId, x, y, &info) == 0 && info.nRegionIndex == 1 && info.nSeriesIndex == 1 &&
                info.nDataIndex == 1)
                hits.push_back({POINT{x, y}, info});
        }
    }
    KVR_DeleteChart(kId);
    ASSERT_FALSE(hits.empty());
    const auto [at, expected] = hits[hits.size() / 2];
    EXPECT_EQ(expected.nData1, 95);  // the chart file's "80*95*110*70"

    HWND form = NewForm(kWidth + 20, kHeight + 20);
    ControlHost host;
    ASSERT_EQ(host.Create(form, kPlace), S_OK);
    ASSERT_EQ(host.Control()->put_KVRFile(Bstr(Chart(L"bars"))), S_OK);
    LONG result = -1;
    ASSERT_EQ(host.Control()->Draw(VARIANT_TRUE, &result), S_OK);
    Pump(300);
    HWND window = host.ControlWindow();
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(form);
    Pump(200);

    // A plain click tells nothing.
    ClickWith(window, at, {});
    Pump(500);
    EXPECT_TRUE(host.infos.empty());

    ClickWith(window, at, {VK_CONTROL});
    ASSERT_TRUE(PumpUntil([&] { return !host.infos.empty(); }, 5000)) << "no ChartInfo event";
    ASSERT_EQ(host.infos.size(), 1u);
    const InfoEvent& e = host.infos[0];
    EXPECT_EQ(e.region, 1);
    EXPECT_EQ(e.series, 1);
    EXPECT_EQ(e.point, 2);  // the second bar, counted from 1
    EXPECT_EQ(e.values[0], 95);
    EXPECT_EQ(e.x, at.x);
    EXPECT_EQ(e.y, at.y);

    // Ctrl+Shift+click asks for the chart file, which the program then writes.
    ClickWith(window, at, {VK_CONTROL, VK_SHIFT});
    ASSERT_TRUE(PumpUntil([&] { return host.fileRequests == 1; }, 5000)) << "no ChartFileRequest event";
    EXPECT_EQ(host.infos.size(), 1u);
    LONG written = -1;
    ASSERT_EQ(host.Control()->WriteKVRFile(Bstr(L"kelvrax-request.kvr"), &written), S_OK);
    EXPECT_EQ(written, 0);
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    const std::string text = ReadFile(std::wstring(temp) + L"Kelvra\\kelvrax-request.kvr");
    EXPECT_NE(text.find("00003900|00004600"), std::string::npos) << text.substr(0, 80);

    host.Destroy();
    DestroyWindow(form);
}

// Containers draw an inactive control, a print preview or a document through
// IViewObject: into a device context, and into a metafile.
TEST_F(ControlTest, DrawsIntoDeviceContextsAndMetafiles) {
    IKelvraX* control = NewControl();
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->put_KVRFile(Bstr(Chart(L"gridless"))), S_OK);
    IViewObject2* view = nullptr;
    ASSERT_EQ(control->QueryInterface(IID_IViewObject2, reinterpret_cast<void**>(&view)), S_OK);
    const Picture expected = Reference(L"gridless");
    const RECTL bounds{0, 0, expected.width, expected.height};

    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = expected.width;
    bmi.bmiHeader.biHeight = -expected.height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC mem = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateDIBSection(mem, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    auto read = [&] {
        GdiFlush();
        Picture p;
        p.width = expected.width;
        p.height = expected.height;
        p.pixels.assign(static_cast<uint32_t*>(bits), static_cast<uint32_t*>(bits) + p.width * p.height);
        for (uint32_t& px : p.pixels) px |= 0xFF000000;
        return p;
    };
    RECT all{0, 0, expected.width, expected.height};

    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, mem, &bounds, nullptr, nullptr, 0), S_OK);
    ExpectSamePicture(read(), expected, L"gridless-view", static_cast<size_t>(expected.width * expected.height / 200));

    // A metafile, played back at the same size.
    HDC screen = GetDC(nullptr);
    // The frame in the reference device's own millimetres per pixel: played back into a
    // rectangle of the chart's size, the metafile is drawn at scale 1.
    RECT frame{0, 0, MulDiv(expected.width, 100 * GetDeviceCaps(screen, HORZSIZE), GetDeviceCaps(screen, HORZRES)),
               MulDiv(expected.height, 100 * GetDeviceCaps(screen, VERTSIZE), GetDeviceCaps(screen, VERTRES))};
    HDC emf = CreateEnhMetaFileW(screen, nullptr, &frame, L"Kelvra\0chart\0");
    ReleaseDC(nullptr, screen);
    ASSERT_NE(emf, nullptr);
    ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, emf, &bounds, nullptr, nullptr, 0), S_OK);
    HENHMETAFILE metafile = CloseEnhMetaFile(emf);
    ASSERT_NE(metafile, nullptr);
    EXPECT_GT(GetEnhMetaFileBits(metafile, 0, nullptr), 1000u);
    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ASSERT_TRUE(PlayEnhMetaFile(mem, metafile, &all));
    DeleteEnhMetaFile(metafile);
    ExpectSamePicture(read(), expected, L"gridless-metafile",
                      static_cast<size_t>(expected.width * expected.height / 200));

    // Only the content aspect exists.
    EXPECT_EQ(view->Draw(DVASPECT_ICON, -1, nullptr, nullptr, nullptr, mem, &bounds, nullptr, nullptr, 0),
              DV_E_DVASPECT);
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    view->Release();
    control->Release();
}

// A property bag as a page's PARAM tags or a form file keep the values.
class Bag final : public IPropertyBag {
public:
    std::map<std::wstring, std::wstring> values;
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IPropertyBag)) return E_NOINTERFACE;
        *out = this;
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP Read(LPCOLESTR name, VARIANT* v, IErrorLog*) override {
        auto it = values.find(name);
        if (it == values.end()) return E_INVALIDARG;
        VARIANT text;
        VariantInit(&text);
        V_VT(&text) = VT_BSTR;
        V_BSTR(&text) = SysAllocString(it->second.c_str());
        const VARTYPE want = V_VT(v);
        VariantInit(v);
        HRESULT hr = VariantChangeType(v, &text, 0, want == VT_EMPTY ? static_cast<VARTYPE>(VT_BSTR) : want);
        VariantClear(&text);
        return hr;
    }
    STDMETHODIMP Write(LPCOLESTR name, VARIANT* v) override {
        VARIANT text;
        VariantInit(&text);
        if (FAILED(VariantChangeType(&text, v, 0, VT_BSTR))) return E_FAIL;
        values[name] = V_BSTR(&text);
        VariantClear(&text);
        return S_OK;
    }
};

std::map<std::wstring, std::wstring> Saved(IKelvraX* c) {
    Bag bag;
    IPersistPropertyBag* p = nullptr;
    if (SUCCEEDED(c->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&p)))) {
        p->Save(&bag, FALSE, TRUE);
        p->Release();
    }
    return bag.values;
}

TEST_F(ControlTest, KeepsItsDesignTimePropertiesInStreamsAndPropertyBags) {
    IKelvraX* a = NewControl();
    ASSERT_NE(a, nullptr);
    const auto defaults = Saved(a);
    ASSERT_EQ(a->put_KVRWidth(640), S_OK);
    ASSERT_EQ(a->put_KVRHeight(480), S_OK);
    ASSERT_EQ(a->put_KVRBackColor(-657931), S_OK);
    ASSERT_EQ(a->put_KVRStyle(2), S_OK);
    ASSERT_EQ(a->put_KVRFile(Bstr(Chart(L"xy"))), S_OK);
    // A font name given as text, as scripts do.
    DISPID putId = DISPID_PROPERTYPUT;
    VARIANT name;
    VariantInit(&name);
    V_VT(&name) = VT_BSTR;
    V_BSTR(&name) = SysAllocString(L"Arial");
    DISPPARAMS put{&name, &putId, 1, 1};
    ASSERT_EQ(a->Invoke(DISPID_FONT, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr), S_OK);
    VariantClear(&name);
    const auto saved = Saved(a);
    EXPECT_EQ(saved.at(L"KVRWidth"), L"640");
    EXPECT_EQ(saved.at(L"KVRBackColor"), L"-657931");
    EXPECT_EQ(saved.at(L"Font"), L"Arial");
    EXPECT_EQ(saved.at(L"KVRFile"), Chart(L"xy"));

    // Stream: a second control loads what the first saved.
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    IPersistStreamInit* persist = nullptr;
    ASSERT_EQ(a->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&persist)), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_OK);
    ASSERT_EQ(persist->Save(stream, TRUE), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    persist->Release();
    IKelvraX* b = NewControl();
    ASSERT_EQ(b->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&persist)), S_OK);
    LARGE_INTEGER start{};
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    ASSERT_EQ(persist->Load(stream), S_OK);
    EXPECT_EQ(Saved(b), saved);

    // Damaged data loads nothing and says so.
    IStream* damaged = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &damaged), S_OK);
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    char head[30];
    ULONG got = 0;
    stream->Read(head, sizeof head, &got);
    damaged->Write(head, got, nullptr);
    damaged->Seek(start, STREAM_SEEK_SET, nullptr);
    IKelvraX* c = NewControl();
    IPersistStreamInit* cPersist = nullptr;
    ASSERT_EQ(c->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&cPersist)), S_OK);
    EXPECT_TRUE(FAILED(cPersist->Load(damaged)));
    EXPECT_NE(ErrorText().find(L"damaged"), std::wstring::npos);
    EXPECT_EQ(Saved(c), defaults);
    cPersist->Release();
    damaged->Release();
    persist->Release();
    stream->Release();

    // A property bag with one bad value loads the good ones.
    Bag bag;
    bag.values = {{L"KVRWidth", L"-5"}, {L"KVRHeight", L"300"}, {L"Font", L"Tahoma"}, {L"KVRFile", Chart(L"lines")}};
    IPersistPropertyBag* bagPersist = nullptr;
    ASSERT_EQ(c->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&bagPersist)), S_OK);
    ASSERT_EQ(bagPersist->Load(&bag, nullptr), S_OK);
    bagPersist->Release();
    const auto loaded = Saved(c);
    EXPECT_EQ(loaded.at(L"KVRWidth"), defaults.at(L"KVRWidth"));
    EXPECT_EQ(loaded.at(L"KVRHeight"), L"300");
    EXPECT_EQ(loaded.at(L"KVRFile"), Chart(L"lines"));

    // A name set through the font object itself (Visual Basic's .Font = "...") counts.
    IFontDisp* fontDisp = nullptr;
    ASSERT_EQ(a->get_Font(&fontDisp), S_OK);
    IFont* font = nullptr;
    ASSERT_EQ(fontDisp->QueryInterface(IID_IFont, reinterpret_cast<void**>(&font)), S_OK);
    ASSERT_EQ(font->put_Name(Bstr(L"Tahoma")), S_OK);
    EXPECT_EQ(Saved(a).at(L"Font"), L"Tahoma");
    font->Release();
    fontDisp->Release();

    a->Release();
    b->Release();
    c->Release();
}

// Failures reach early-bound callers as error information and scripts as exceptions
// with the same words; nothing is left half done.
TEST_F(ControlTest, FailuresAreReportedInWords) {
    IKelvraX* c = NewControl();
    ASSERT_NE(c, nullptr);
    IKelvraRegion* region = nullptr;
    EXPECT_EQ(c->get_Region(3, &region), DISP_E_BADINDEX);
    EXPECT_EQ(ErrorText(), L"Region 3 does not exist: none has been added");

    // Late bound, as VBScript calls it.
    OLECHAR* member = const_cast<OLECHAR*>(L"Region");
    DISPID id = 0;
    ASSERT_EQ(c->GetIDsOfNames(IID_NULL, &member, 1, 0, &id), S_OK);
    VARIANT index;
    VariantInit(&index);
    V_VT(&index) = VT_I2;
    V_I2(&index) = 3;
    DISPPARAMS args{&index, nullptr, 1, 0};
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO excep{};
    EXPECT_EQ(c->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET | DISPATCH_METHOD, &args, &result, &excep, nullptr),
              DISP_E_EXCEPTION);
    EXPECT_EQ(std::wstring(excep.bstrDescription ? excep.bstrDescription : L""),
              L"Region 3 does not exist: none has been added");
    SysFreeString(excep.bstrDescription);
    SysFreeString(excep.bstrSource);

    EXPECT_EQ(c->put_KVRWidth(-1), E_INVALIDARG);
    LONG width = -2;
    c->get_KVRWidth(&width);
    EXPECT_EQ(width, 0);

    // A data file that is not there: the chart is drawn without it, and Draw says why.
    ASSERT_EQ(c->AddRegion(&region), S_OK);
    IKelvraBarSeries* bars = nullptr;
    ASSERT_EQ(region->AddBarSeries(&bars), S_OK);
    ASSERT_EQ(bars->SetDataFile(Bstr(L"no-such-file.csv"), Bstr(L""), Bstr(L""), Bstr(L"")), S_OK);
    LONG code = 0;
    ASSERT_EQ(c->Draw(VARIANT_TRUE, &code), S_OK);
    EXPECT_EQ(code, KVR_ERR_FILE);
    Bstr last;
    c->get_LastError(last.Out());
    EXPECT_EQ(last.Text().find(L"Region 1, bar series 1, data file \"no-such-file.csv\""), 0u) << last.Text();

    // A picture that cannot be written is an error, not a silent result.
    EXPECT_TRUE(FAILED(c->Draw2File(Bstr(L"Z:\\no\\such\\folder\\chart.png"), &code)));
    EXPECT_NE(ErrorText().find(L"Draw2File"), std::wstring::npos);
    EXPECT_EQ(c->Draw2File(Bstr(L"chart.unknown"), &code), E_INVALIDARG);
    EXPECT_EQ(c->Draw2File(Bstr(L"  "), &code), E_INVALIDARG);

    bars->Release();
    region->Release();
    c->Release();
}

}  // namespace
