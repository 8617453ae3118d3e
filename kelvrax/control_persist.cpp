// The control's design-time properties as forms and pages keep them: a binary stream
// (IPersistStreamInit) or named values (IPersistPropertyBag, the PARAM tags of a page).
// Only the chart's own properties, its chart text and the control's extent are kept:
// regions and objects are what a program adds at run time.
#include <cstring>

#include "control.h"

namespace kelvrax {

namespace {

// The stream opens with these four bytes and then kVersion; Load rejects a stream whose first
// eight bytes differ before it reads any property.
constexpr char kMagic[4] = {'K', 'V', 'R', 'X'};
constexpr uint32_t kVersion = 1;
// A text longer than this is not one the control wrote.
constexpr uint32_t kMaxChars = 1u << 24;

// Reads exactly size bytes. A short read, such as 3 of 4 bytes at the end of the stream, becomes
// E_FAIL even when the stream call itself succeeded, so a truncated stream is never taken as a
// value.
HRESULT ReadAll(IStream* s, void* data, ULONG size) {
    ULONG got = 0;
    HRESULT hr = s->Read(data, size, &got);
    if (FAILED(hr)) return hr;
    return got == size ? S_OK : E_FAIL;
}

// Fewer bytes written than asked turns into STG_E_MEDIUMFULL, even when the stream call itself
// reports success.
HRESULT WriteAll(IStream* s, const void* data, ULONG size) {
    ULONG put = 0;
    HRESULT hr = s->Write(data, size, &put);
    if (FAILED(hr)) return hr;
    return put == size ? S_OK : STG_E_MEDIUMFULL;
}

// Numbers are kept as 4-byte int32_t whatever the width of LONG, so the stream layout is fixed; v
// changes only when all four bytes arrived.
HRESULT ReadLong(IStream* s, LONG& v) {
    int32_t x = 0;
    HRESULT hr = ReadAll(s, &x, sizeof x);
    if (SUCCEEDED(hr)) v = x;
    return hr;
}

HRESULT WriteLong(IStream* s, LONG v) {
    const int32_t x = v;
    return WriteAll(s, &x, sizeof x);
}

// Text is a uint32_t count of wchar_t followed by that many wide characters, with no terminator;
// L"ab" is count 2, then 2 * sizeof(wchar_t) bytes. The count is checked against kMaxChars before
// the string is allocated, so a damaged count cannot demand a huge buffer, and text is replaced
// only after a full read.
HRESULT ReadText(IStream* s, std::wstring& text) {
    uint32_t n = 0;
    HRESULT hr = ReadAll(s, &n, sizeof n);
    if (FAILED(hr)) return hr;
    if (n > kMaxChars) return E_FAIL;
    std::wstring t(n, L'\0');
    if (n > 0) hr = ReadAll(s, t.data(), static_cast<ULONG>(n * sizeof(wchar_t)));
    if (SUCCEEDED(hr)) text = std::move(t);
    return hr;
}

// Longer text is cut to kMaxChars characters so that ReadText accepts whatever is written; an
// empty string writes the count alone.
HRESULT WriteText(IStream* s, const std::wstring& text) {
    const uint32_t n = static_cast<uint32_t>(std::min<size_t>(text.size(), kMaxChars));
    HRESULT hr = WriteAll(s, &n, sizeof n);
    if (SUCCEEDED(hr) && n > 0) hr = WriteAll(s, text.data(), static_cast<ULONG>(n * sizeof(wchar_t)));
    return hr;
}

// The numbers of the stream in their order.
struct Numbers {
    // Pointers into one SIZEL and one ChartProps. Load and Save walk them in this order, so this
    // order is the stream layout, and any change makes streams written with the present order
    // unreadable.
    LONG* fields[10];
};

// Both arguments must outlive the returned Numbers, since it holds their addresses; Load and Save
// pass local copies.
Numbers NumbersOf(SIZEL& extent, ChartProps& p) {
    return {{&extent.cx, &extent.cy, &p.width, &p.height, &p.backColor, &p.style, &p.toolTipWidth, &p.gridSize,
             &p.gridColor, &p.bitmapColor}};
}

// Checks only the fields with a range: extent and grid size not negative, width and height within
// 0..KVR_MAX_SIZE. Colours, style and tooltip width pass as read.
bool Valid(const SIZEL& extent, const ChartProps& p) {
    return extent.cx >= 0 && extent.cy >= 0 && p.width >= 0 && p.width <= KVR_MAX_SIZE && p.height >= 0 &&
           p.height <= KVR_MAX_SIZE && p.gridSize >= 0;
}

}  // namespace

// The class ID that IPersist reports, so a container can tell which class the saved data belongs
// to.
STDMETHODIMP KelvraX::GetClassID(CLSID* clsid) {
    if (!clsid) return E_POINTER;
    *clsid = CLSID_KelvraX;
    return S_OK;
}

// Returns S_OK without changing anything, so the control keeps the properties it already has.
STDMETHODIMP KelvraX::InitNew() { return S_OK; }

// Reads into local copies in the order Save writes: magic, version, ten numbers, then background
// image, font name and chart text. Only after every read and Valid succeed are they moved into the
// control, the font applied, the control redrawn and the dirty flag cleared.
STDMETHODIMP KelvraX::Load(LPSTREAM stream) {
    if (!stream) return E_POINTER;
    // Read everything first: damaged data changes nothing.
    char magic[4] = {};
    uint32_t version = 0;
    SIZEL extent{};
    ChartProps props;
    std::wstring font;
    HRESULT hr = ReadAll(stream, magic, sizeof magic);
    if (SUCCEEDED(hr)) hr = ReadAll(stream, &version, sizeof version);
    // A wrong magic or version sets a failure here, and every read below is skipped because each
    // one checks hr first.
    if (SUCCEEDED(hr) && (std::memcmp(magic, kMagic, sizeof magic) != 0 || version != kVersion)) hr = E_FAIL;
    Numbers numbers = NumbersOf(extent, props);
    // Each read runs only while hr still succeeds, so the first failure keeps its HRESULT and
    // nothing more is read.
    for (LONG* f : numbers.fields)
        if (SUCCEEDED(hr)) hr = ReadLong(stream, *f);
    if (SUCCEEDED(hr)) hr = ReadText(stream, props.bgImage);
    if (SUCCEEDED(hr)) hr = ReadText(stream, font);
    if (SUCCEEDED(hr)) hr = ReadText(stream, props.fileText);
    if (SUCCEEDED(hr) && !Valid(extent, props)) hr = E_FAIL;
    // Every failure, whether a read, the magic, the version or a range, ends here with the control
    // unchanged.
    if (FAILED(hr)) return Fail(hr, L"The saved KelvraX properties are damaged or from another program; nothing was loaded");
    extent_ = extent;
    props_ = std::move(props);
    // The font name is kept apart from props_ and applied through SetFontName.
    SetFontName(font);
    Invalidate();
    // The control now matches what was stored, so it starts clean.
    persistDirty_ = false;
    return S_OK;
}

// Writes the layout Load reads. If a later write fails, the bytes already written stay in the
// stream. The dirty flag is cleared only when every write succeeded and clearDirty asks for it.
STDMETHODIMP KelvraX::Save(LPSTREAM stream, BOOL clearDirty) {
    if (!stream) return E_POINTER;
    HRESULT hr = WriteAll(stream, kMagic, sizeof kMagic);
    if (SUCCEEDED(hr)) hr = WriteAll(stream, &kVersion, sizeof kVersion);
    // NumbersOf needs non-const references, so the numbers are taken from copies; Save never
    // changes extent_ or props_.
    SIZEL extent = extent_;
    ChartProps props = props_;
    Numbers numbers = NumbersOf(extent, props);
    for (LONG* f : numbers.fields)
        if (SUCCEEDED(hr)) hr = WriteLong(stream, *f);
    if (SUCCEEDED(hr)) hr = WriteText(stream, props_.bgImage);
    if (SUCCEEDED(hr)) hr = WriteText(stream, FontName());
    if (SUCCEEDED(hr)) hr = WriteText(stream, props_.fileText);
    if (SUCCEEDED(hr) && clearDirty) persistDirty_ = false;
    return hr;
}

// Eight header bytes, 40 bytes of numbers, 12 bytes of text counts, then the characters. With an
// empty image and chart text and a five-letter font name, that is 60 + 5 * sizeof(wchar_t), which
// is 70 bytes with 2-byte wchar_t.
STDMETHODIMP KelvraX::GetSizeMax(ULARGE_INTEGER* size) {
    if (!size) return E_POINTER;
    size->QuadPart = sizeof kMagic + sizeof kVersion + 10 * sizeof(int32_t) + 3 * sizeof(uint32_t) +
                     (props_.bgImage.size() + FontName().size() + props_.fileText.size()) * sizeof(wchar_t);
    return S_OK;
}

namespace {

// Ties one PARAM name to the LONG it fills on load or is written from on save.
struct BagLong {
    const wchar_t* name;
    LONG* field;
};

}  // namespace

// Starts from the control's current values, so a name missing from the bag, or one that does not
// convert, keeps what the control has. Unlike the stream Load, this never fails on bad values and
// returns S_OK whenever bag is given.
STDMETHODIMP KelvraX::Load(IPropertyBag* bag, IErrorLog* log) {
    if (!bag) return E_POINTER;
    SIZEL extent = extent_;
    ChartProps props = props_;
    // The same names Save(IPropertyBag*) writes; _ExtentX and _ExtentY carry the extent.
    const BagLong longs[] = {
        {L"_ExtentX", &extent.cx},       {L"_ExtentY", &extent.cy},
        {L"KVRWidth", &props.width},     {L"KVRHeight", &props.height},
        {L"KVRBackColor", &props.backColor}, {L"KVRStyle", &props.style},
        {L"KVRToolTipWidth", &props.toolTipWidth}, {L"KVRHelpingGridSize", &props.gridSize},
        {L"KVRHelpingGridColor", &props.gridColor}, {L"KVRBitmapColor", &props.bitmapColor},
    };
    // Starting values; a field read out of range below goes back to these.
    const SIZEL oldExtent = extent;
    const ChartProps oldProps = props;
    for (const BagLong& l : longs) {
        VARIANT v;
        VariantInit(&v);
        // Asks the bag for a VT_I4, but the value can still come back as another type, such as a
        // PARAM's text.
        V_VT(&v) = VT_I4;
        // A value that is not there keeps what the control has.
        if (FAILED(bag->Read(l.name, &v, log))) continue;
        // Converts in place, so VALUE="120" becomes 120; a value that does not convert leaves the
        // field as it was.
        if (SUCCEEDED(VariantChangeType(&v, &v, 0, VT_I4))) *l.field = V_I4(&v);
        VariantClear(&v);
    }
    // Values out of range are left out one by one, as a page with one bad PARAM should
    // still show the chart.
    if (extent.cx < 0) extent.cx = oldExtent.cx;
    if (extent.cy < 0) extent.cy = oldExtent.cy;
    if (props.width < 0 || props.width > KVR_MAX_SIZE) props.width = oldProps.width;
    if (props.height < 0 || props.height > KVR_MAX_SIZE) props.height = oldProps.height;
    if (props.gridSize < 0) props.gridSize = oldProps.gridSize;

    struct BagText {
        const wchar_t* name;
        std::wstring* field;
    };
    // Starts from the current font, so a bag without Font keeps it.
    std::wstring font = FontName();
    const BagText texts[] = {{L"KVRBgImage", &props.bgImage}, {L"Font", &font}, {L"KVRFile", &props.fileText}};
    for (const BagText& t : texts) {
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = VT_BSTR;
        if (FAILED(bag->Read(t.name, &v, log))) continue;
        // The converted text replaces the field, and VariantClear then frees the BSTR.
        if (SUCCEEDED(VariantChangeType(&v, &v, 0, VT_BSTR))) *t.field = FromBstr(V_BSTR(&v));
        VariantClear(&v);
    }
    // Text values are taken as read, without the range checks applied to the numbers.
    extent_ = extent;
    props_ = std::move(props);
    SetFontName(font);
    Invalidate();
    persistDirty_ = false;
    return S_OK;
}

// Writes each number as VT_I4 and each text as VT_BSTR under the names Load reads. The first
// failed Write returns at once, leaving the entries already written and the dirty flag as they
// were. The last argument is ignored.
STDMETHODIMP KelvraX::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) {
    if (!bag) return E_POINTER;
    const BagLong longs[] = {
        {L"_ExtentX", &extent_.cx},       {L"_ExtentY", &extent_.cy},
        {L"KVRWidth", &props_.width},     {L"KVRHeight", &props_.height},
        {L"KVRBackColor", &props_.backColor}, {L"KVRStyle", &props_.style},
        {L"KVRToolTipWidth", &props_.toolTipWidth}, {L"KVRHelpingGridSize", &props_.gridSize},
        {L"KVRHelpingGridColor", &props_.gridColor}, {L"KVRBitmapColor", &props_.bitmapColor},
    };
    for (const BagLong& l : longs) {
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = VT_I4;
        // A VT_I4 holds no allocation, so this variant needs no VariantClear.
        V_I4(&v) = *l.field;
        HRESULT hr = bag->Write(l.name, &v);
        if (FAILED(hr)) return hr;
    }
    const std::pair<const wchar_t*, std::wstring> texts[] = {
        {L"KVRBgImage", props_.bgImage}, {L"Font", FontName()}, {L"KVRFile", props_.fileText}};
    for (const auto& [name, text] : texts) {
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = VT_BSTR;
        // A length-counted copy, so null characters inside the text are kept.
        V_BSTR(&v) = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        HRESULT hr = bag->Write(name, &v);
        // Frees the BSTR whether or not Write succeeded.
        VariantClear(&v);
        if (FAILED(hr)) return hr;
    }
    if (clearDirty) persistDirty_ = false;
    return S_OK;
}

}  // namespace kelvrax
