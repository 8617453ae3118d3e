#include "chart_parts.h"

#include <algorithm>

namespace kelvrax {

namespace {

// A list the library split for us, copied out and released.
template <class T, class Array>
std::vector<T> Split(const std::wstring& text, int32_t(KVR_CALL* split)(const char*, Array*),
                     void(KVR_CALL* release)(Array*)) {
    Array array{};
    const std::string bytes = LibraryText(text);
    const int32_t n = split(bytes.c_str(), &array);
    std::vector<T> values;
    if (n > 0 && array.pData) values.assign(array.pData, array.pData + n);
    release(&array);
    return values;
}

int32_t Count(size_t n) { return static_cast<int32_t>(std::min<size_t>(n, INT32_MAX)); }

std::wstring In(int32_t region, const std::wstring& what) { return Numbered(L"Region", region) + L", " + what; }

}  // namespace

int32_t ChartBuild::Check(int32_t result, const std::wstring& what) {
    if (result < 0 && code == 0) {
        code = result;
        error = what + L": " + WideFromUtf8(KVR_ErrorText(result));
    }
    return result;
}

std::wstring Numbered(const wchar_t* what, long n) { return std::wstring(what) + L" " + std::to_wstring(n); }

HRESULT NoSuchElement(const wchar_t* what, long index, size_t count) {
    std::wstring text = Numbered(what, index) + L" does not exist";
    if (count == 0)
        text += L": none has been added";
    else if (count == 1)
        text += L": only " + Numbered(what, 1) + L" has been added";
    else
        text += L": " + std::wstring(what) + L" 1 to " + std::to_wstring(count) + L" have been added";
    return Fail(DISP_E_BADINDEX, text);
}

std::vector<int32_t> SplitLongs(const std::wstring& text) {
    return Split<int32_t>(text, KVR_SPLIT2LONG, KVR_FreeLongArray);
}

std::wstring JoinLongs(const std::vector<int32_t>& values) {
    std::wstring out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += L'*';
        out += std::to_wstring(values[i]);
    }
    return out;
}

std::vector<double> SeriesData::Values() const {
    if (fromFile) return {};
    return Split<double>(values, KVR_SPLIT2DOUBLE, KVR_FreeDoubleArray);
}

void SeriesData::AddFile(ChartBuild& b, int32_t region, int32_t series, int32_t which, const std::wstring& what) const {
    if (!fromFile || series < 1) return;
    b.Check(KVR_SetSeriesDataFile(b.id, region, series, LibraryPath(file).c_str(), LibraryText(lines).c_str(),
                                  LibraryText(fields).c_str(), LibraryText(separator).c_str(), which),
            In(region, what + L", data file \"" + file + L"\""));
}

// ---- region elements -------------------------------------------------------

Caption::Caption() {
    rec_.nFontSize = 10;
    rec_.nIsBold = 1;
}

STDMETHODIMP Caption::SetProperties(BSTR Titel, LONG BackColor, LONG TextColor, LONG FontSize, VARIANT_BOOL Bold) {
    text_ = FromBstr(Titel);
    rec_.nBackColor = BackColor;
    rec_.nTextColor = TextColor;
    rec_.nFontSize = FontSize;
    rec_.nIsBold = FromBool(Bold);
    return S_OK;
}

void Caption::AddTo(ChartBuild& b, int32_t region) const {
    tKVR_CAPTION rec = rec_;
    PutText(rec.sText, text_);
    b.Check(KVR_AddCaptionI(b.id, region, &rec), In(region, L"caption"));
}

STDMETHODIMP Grid::SetProperties(LONG BackColor, VARIANT_BOOL AsGradient, LONG Left, LONG Top, LONG Width,
                                 LONG Height, LONG BicolorMode) {
    rec_.nGridBackColor = BackColor;
    rec_.nAsGradient = FromBool(AsGradient);
    rec_.nLeft = Left;
    rec_.nTop = Top;
    rec_.nWidth = Width;
    rec_.nHeight = Height;
    rec_.nBicolor = BicolorMode;
    return S_OK;
}

void Grid::AddTo(ChartBuild& b, int32_t region) const {
    b.Check(KVR_AddGridI(b.id, region, &rec_), In(region, L"grid"));
}

Axis::Axis(Kind kind, int32_t alignment) : kind_(kind) { rec_.nAlignment = alignment; }

STDMETHODIMP Axis::SetProperties(LONG Alignment, double MinValue, double MaxValue, LONG TickCount, LONG Fontsize,
                                 LONG TextColor, LONG LineColor, LONG LineStyle, LONG DecimalDigits, BSTR AxisUnit,
                                 BSTR AxisText, BSTR LabelString, LONG LabelTextAlignment) {
    rec_.nAlignment = Alignment;
    rec_.nMinValue = MinValue;
    rec_.nMaxValue = MaxValue;
    rec_.nTickCount = TickCount;
    rec_.nFontsize = Fontsize;
    rec_.nTextColor = TextColor;
    rec_.nLineColor = LineColor;
    rec_.nLineStyle = LineStyle;
    rec_.nDecimalDigits = DecimalDigits;
    unit_ = FromBstr(AxisUnit);
    text_ = FromBstr(AxisText);
    labels_ = FromBstr(LabelString);
    rec_.nLabelAlignment = LabelTextAlignment;
    return S_OK;
}

void Axis::AddTo(ChartBuild& b, int32_t region) const {
    tKVR_DATAAXIS rec = rec_;
    PutText(rec.sUnit, unit_);
    PutText(rec.sText, text_);
    PutText(rec.sLabels, labels_);
    switch (kind_) {
    case Kind::Data: b.Check(KVR_AddDataAxisI(b.id, region, &rec), In(region, L"data axis")); break;
    case Kind::X: b.Check(KVR_AddXAxisI(b.id, region, &rec), In(region, L"X axis")); break;
    case Kind::Y: b.Check(KVR_AddYAxisI(b.id, region, &rec), In(region, L"Y axis")); break;
    }
}

LabelAxis::LabelAxis() { rec_.nAlignment = KVR_LABELAXISBOTTOM; }

STDMETHODIMP LabelAxis::SetProperties(LONG AxisCount, LONG TickCount, LONG Alignment, LONG Fontsize, LONG TextColor,
                                      LONG TextAlignment, LONG LineColor, LONG LineStyle, BSTR AxisText) {
    rec_.nCount = AxisCount;
    rec_.nTickCount = TickCount;
    rec_.nAlignment = Alignment;
    rec_.nFontsize = Fontsize;
    rec_.nTextColor = TextColor;
    rec_.nTextAlignment = TextAlignment;
    rec_.nLineColor = LineColor;
    rec_.nLineStyle = LineStyle;
    text_ = FromBstr(AxisText);
    return S_OK;
}

void LabelAxis::AddTo(ChartBuild& b, int32_t region) const {
    tKVR_LABELAXIS rec = rec_;
    PutText(rec.sText, text_);
    b.Check(KVR_AddLabelAxisI(b.id, region, LibraryText(labels_).c_str(), &rec), In(region, L"label axis"));
}

Legend::Legend() {
    rec_.nLegendAlign = KVR_LEGEND_RIGHT;
    rec_.nLegendStyle = KVR_LEGENDRECT;
    rec_.nLegendFontSize = 8;
}

STDMETHODIMP Legend::SetProperties(LONG Alignment, LONG BackColor, LONG Style, LONG TextColor, LONG Fontsize,
                                   VARIANT_BOOL Bold) {
    rec_.nLegendAlign = Alignment;
    rec_.nLegendBackColor = BackColor;
    rec_.nLegendStyle = Style;
    rec_.nLegendTextColor = TextColor;
    rec_.nLegendFontSize = Fontsize;
    rec_.nLegendIsBold = FromBool(Bold);
    return S_OK;
}

void Legend::AddTo(ChartBuild& b, int32_t region) const {
    b.Check(KVR_AddLegendI(b.id, region, LibraryText(entries_).c_str(), &rec_), In(region, L"legend"));
}

// ---- series ------------------------------------------------------------------

BarSeries::BarSeries() {
    rec_.nType = KVR_BARSINGLE;
    rec_.nStyle = KVR_COLUMN_FLAT;
    rec_.nWhichDataAxis = 1;
}

STDMETHODIMP BarSeries::SetProperties(LONG SeriesType, LONG SeriesStyle, VARIANT_BOOL Lucent, LONG Color,
                                      VARIANT_BOOL Horizontal, LONG WhichDataAxis, LONG ValueLabelOn,
                                      LONG PointsPerColumn, LONG HatchMode) {
    rec_.nType = SeriesType;
    rec_.nStyle = SeriesStyle;
    rec_.nIsLucent = FromBool(Lucent);
    rec_.nColor = Color;
    rec_.nIsHorizontal = FromBool(Horizontal);
    rec_.nWhichDataAxis = WhichDataAxis;
    rec_.nValueLabelOn = ValueLabelOn;
    rec_.nPointsPerColumn = PointsPerColumn;
    rec_.nHatchMode = HatchMode;
    return S_OK;
}

int32_t BarSeries::AddTo(ChartBuild& b, int32_t region, int index) const {
    const std::wstring what = Numbered(L"bar series", index);
    const std::vector<double> values = data_.Values();
    const int32_t n = b.Check(KVR_AddBarSeriesI(b.id, region, values.data(), Count(values.size()), &rec_),
                              In(region, what));
    data_.AddFile(b, region, n, 0, what);
    return n;
}

LineSeries::LineSeries() {
    rec_.nType = KVR_LINE;
    rec_.nStyle = KVR_LINE_FLAT;
    rec_.nLineStyle = KVR_LSTYLE_LINE;
    rec_.nWhichDataAxis = 1;
}

STDMETHODIMP LineSeries::SetProperties(LONG SeriesType, LONG SeriesStyle, LONG LineStyle, VARIANT_BOOL Lucent,
                                       LONG Color, LONG SymbolStyle, LONG WhichDataAxis, LONG ValueLabelOn,
                                       LONG HatchMode) {
    rec_.nType = SeriesType;
    rec_.nStyle = SeriesStyle;
    rec_.nLineStyle = LineStyle;
    rec_.nIsLucent = FromBool(Lucent);
    rec_.nColor = Color;
    rec_.nSeriesSymbol = SymbolStyle;
    rec_.nWhichDataAxis = WhichDataAxis;
    rec_.nValueLabelOn = ValueLabelOn;
    rec_.nHatchMode = HatchMode;
    return S_OK;
}

int32_t LineSeries::AddTo(ChartBuild& b, int32_t region, int index) const {
    const std::wstring what = Numbered(L"line series", index);
    const std::vector<double> values = data_.Values();
    const std::vector<int32_t> columns = SplitLongs(columns_);
    const int32_t n = b.Check(KVR_AddLineSeriesI(b.id, region, values.data(), Count(values.size()), columns.data(),
                                                 Count(columns.size()), &rec_),
                              In(region, what));
    data_.AddFile(b, region, n, 0, what);
    return n;
}

// The type is KVR_VOLUMEBAR whatever is given: a script without the type library's
// constants passes an empty value for the name.
STDMETHODIMP VolumeBarSeries::SetProperties(LONG, LONG WhichDataAxis, LONG Color, LONG, LONG) {
    axis_ = WhichDataAxis;
    color_ = Color;
    return S_OK;
}

int32_t VolumeBarSeries::AddTo(ChartBuild& b, int32_t region, int index) const {
    const std::wstring what = Numbered(L"volume-bar series", index);
    const std::vector<double> values = data_.Values();
    const std::vector<int32_t> columns = SplitLongs(columns_);
    const int32_t n = b.Check(KVR_AddVolumeBarSeries(b.id, region, values.data(), Count(values.size()), columns.data(),
                                                     Count(columns.size()), color_, axis_),
                              In(region, what));
    data_.AddFile(b, region, n, 0, what);
    return n;
}

STDMETHODIMP HighLowSeries::SetProperties(LONG SeriesStyle, LONG WhichDataAxis, LONG, LONG, LONG) {
    style_ = SeriesStyle;
    axis_ = WhichDataAxis;
    return S_OK;
}

int32_t HighLowSeries::AddTo(ChartBuild& b, int32_t region, int index) const {
    const std::wstring what = Numbered(L"high-low series", index);
    const std::vector<double> values = data_.Values();
    const std::vector<int32_t> columns = SplitLongs(columns_);
    const int32_t n = b.Check(KVR_AddHighLowSeries(b.id, region, values.data(), Count(values.size()), columns.data(),
                                                   Count(columns.size()), style_, axis_, 0, 0),
                              In(region, what));
    data_.AddFile(b, region, n, 0, what);
    return n;
}

GridlessSeries::GridlessSeries() {
    rec_.nStyle = KVR_PIE_FLAT;
    rec_.nPieAlignment = KVR_FULL;
}

STDMETHODIMP GridlessSeries::SetProperties(LONG SeriesStyle, LONG Alignment, LONG Explodemode, VARIANT_BOOL Lucent,
                                           LONG ValueLabelOn, LONG HatchMode, LONG StartAngle) {
    rec_.nStyle = SeriesStyle;
    rec_.nPieAlignment = Alignment;
    rec_.nExplodemode = Explodemode;
    rec_.nIsLucent = FromBool(Lucent);
    rec_.nValueLabelOn = ValueLabelOn;
    rec_.nHatchMode = HatchMode;
    rec_.nStartAngle = StartAngle;
    return S_OK;
}

// Slices beyond a series' values are never drawn; the bound only keeps a stray index
// from taking memory.
constexpr LONG kMaxSliceColors = 65536;

STDMETHODIMP GridlessSeries::SetColorValue(LONG Index, LONG Color) {
    if (Index < 1 || Index > kMaxSliceColors)
        return BadArgument(L"SetColorValue: slice " + std::to_wstring(Index) + L" is not 1 to " +
                           std::to_wstring(kMaxSliceColors));
    if (static_cast<size_t>(Index) > colors_.size()) colors_.resize(static_cast<size_t>(Index), 0);
    colors_[static_cast<size_t>(Index) - 1] = Color;
    return S_OK;
}

STDMETHODIMP GridlessSeries::get_ColorValue(LONG Index, LONG* Color) {
    if (Index < 1) return BadArgument(L"ColorValue: slices count from 1");
    return OutLong(static_cast<size_t>(Index) <= colors_.size() ? colors_[static_cast<size_t>(Index) - 1] : 0, Color);
}

int32_t GridlessSeries::AddTo(ChartBuild& b, int32_t region, int index) const {
    const std::wstring what = Numbered(L"gridless series", index);
    const std::vector<double> values = data_.Values();
    const int32_t n = b.Check(KVR_AddGridlessSeriesI(b.id, region, values.data(), Count(values.size()), colors_.data(),
                                                     Count(colors_.size()), &rec_),
                              In(region, what));
    data_.AddFile(b, region, n, 0, what);
    return n;
}

XYSeries::XYSeries() {
    rec_.nStyle = KVR_XY_LINE;
    rec_.nLineStyle = KVR_LSTYLE_LINE;
    rec_.nWhichXAxis = KVR_XAXISBOTTOM;
    rec_.nWhichYAxis = KVR_YAXISLEFT;
}

STDMETHODIMP XYSeries::SetProperties(LONG Color, LONG SeriesStyle, LONG LineStyle, LONG SymbolStyle, LONG WhichXAxis,
                                     LONG WhichYAxis, LONG ValueLabelOn) {
    rec_.nColor = Color;
    rec_.nStyle = SeriesStyle;
    rec_.nLineStyle = LineStyle;
    rec_.nSeriesSymbol = SymbolStyle;
    rec_.nWhichXAxis = WhichXAxis;
    rec_.nWhichYAxis = WhichYAxis;
    rec_.nValueLabelOn = ValueLabelOn;
    return S_OK;
}

int32_t XYSeries::AddTo(ChartBuild& b, int32_t region, int index) const {
    const std::wstring what = Numbered(L"XY series", index);
    const std::vector<double> xs = x_.Values(), ys = y_.Values();
    const int32_t n = b.Check(
        KVR_AddXYSeriesI(b.id, region, xs.data(), Count(xs.size()), ys.data(), Count(ys.size()), &rec_),
        In(region, what));
    x_.AddFile(b, region, n, 0, what + L" (X)");
    y_.AddFile(b, region, n, 1, what + L" (Y)");
    return n;
}

// ---- the region ----------------------------------------------------------------

Region::Region() {
    rec_.nLeft = 5;
    rec_.nTop = 5;
    rec_.nWidth = -5;
    rec_.nHeight = -5;
}

Region::~Region() {
    for (SeriesPart* s : series_) s->Object()->Release();
}

STDMETHODIMP Region::SetProperties(LONG Left, LONG Top, LONG Width, LONG Height, BSTR Footer) {
    rec_.nLeft = Left;
    rec_.nTop = Top;
    rec_.nWidth = Width;
    rec_.nHeight = Height;
    footer_ = FromBstr(Footer);
    return S_OK;
}

namespace {

// A new element that replaces the one before.
template <class T, class I, class... A>
HRESULT Replace(Ptr<T>& slot, I** out, A... args) {
    slot = Ptr<T>::Adopt(new T(args...));
    return slot.CopyTo(out);
}

// An element of which a region has one or two.
HRESULT AddAxis(std::vector<Ptr<Axis>>& list, Axis::Kind kind, int32_t first, int32_t second, const wchar_t* what,
                IKelvraAxis** out) {
    if (list.size() >= 2) return Fail(E_FAIL, std::wstring(L"A region has two ") + what + L"es at most");
    list.push_back(Ptr<Axis>::Adopt(new Axis(kind, list.empty() ? first : second)));
    return list.back().CopyTo(out);
}

template <class T, class I>
HRESULT Lookup(const Ptr<T>& slot, const wchar_t* what, I** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!slot) return Fail(DISP_E_BADINDEX, std::wstring(what) + L" has not been added");
    return slot.CopyTo(out);
}

template <class T, class I>
HRESULT LookupAt(const std::vector<T*>& list, LONG index, const wchar_t* what, I** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (index < 1 || static_cast<size_t>(index) > list.size()) return NoSuchElement(what, index, list.size());
    return Ptr<I>(list[static_cast<size_t>(index) - 1]).CopyTo(out);
}

template <class T, class I>
HRESULT LookupAt(const std::vector<Ptr<T>>& list, LONG index, const wchar_t* what, I** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (index < 1 || static_cast<size_t>(index) > list.size()) return NoSuchElement(what, index, list.size());
    return Ptr<I>(list[static_cast<size_t>(index) - 1].Get()).CopyTo(out);
}

template <class T, class I>
HRESULT LookupLast(const std::vector<T*>& list, const wchar_t* what, I** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (list.empty()) return Fail(DISP_E_BADINDEX, std::wstring(L"No ") + what + L" has been added");
    return Ptr<I>(list.back()).CopyTo(out);
}

}  // namespace

STDMETHODIMP Region::AddCaption(IKelvraCaption** out) { return Replace(caption_, out); }
STDMETHODIMP Region::AddGrid(IKelvraGrid** out) { return Replace(grid_, out); }
STDMETHODIMP Region::AddDataAxis(IKelvraAxis** out) {
    return AddAxis(dataAxes_, Axis::Kind::Data, KVR_DATAAXISLEFT, KVR_DATAAXISRIGHT, L"data ax", out);
}
STDMETHODIMP Region::AddLabelAxis(IKelvraLabelAxis** out) { return Replace(labelAxis_, out); }
STDMETHODIMP Region::AddXAxis(IKelvraAxis** out) {
    return AddAxis(xAxes_, Axis::Kind::X, KVR_XAXISBOTTOM, KVR_XAXISTOP, L"X ax", out);
}
STDMETHODIMP Region::AddYAxis(IKelvraAxis** out) {
    return AddAxis(yAxes_, Axis::Kind::Y, KVR_YAXISLEFT, KVR_YAXISRIGHT, L"Y ax", out);
}
STDMETHODIMP Region::AddLegend(IKelvraLegend** out) { return Replace(legend_, out); }

template <class T>
HRESULT Region::AddSeries(std::vector<T*>& list, T* series, const wchar_t* kind, T** kept) {
    if (series_.size() >= KVR_MAX_SERIES) {
        series->Release();
        return Fail(E_FAIL, std::wstring(L"A region holds ") + std::to_wstring(KVR_MAX_SERIES) +
                                L" series at most; this " + kind + L" series is one too many");
    }
    series_.push_back(series);  // the reference the new object came with
    list.push_back(series);
    *kept = series;
    return S_OK;
}

#define KX_ADD_SERIES(Method, Class, Interface, list, kind)          \
    STDMETHODIMP Region::Method(Interface** out) {                   \
        if (!out) return E_POINTER;                                  \
        *out = nullptr;                                              \
        Class* s = nullptr;                                          \
        HRESULT hr = AddSeries(list, new Class(), kind, &s);         \
        if (FAILED(hr)) return hr;                                   \
        return Ptr<Interface>(s).CopyTo(out);                        \
    }
KX_ADD_SERIES(AddBarSeries, BarSeries, IKelvraBarSeries, bars_, L"bar")
KX_ADD_SERIES(AddLineSeries, LineSeries, IKelvraLineSeries, lines_, L"line")
KX_ADD_SERIES(AddVolumeBarSeries, VolumeBarSeries, IKelvraVolumeBarSeries, volumes_, L"volume-bar")
KX_ADD_SERIES(AddHighLowSeries, HighLowSeries, IKelvraHighLowSeries, highLows_, L"high-low")
KX_ADD_SERIES(AddGridlessSeries, GridlessSeries, IKelvraGridlessSeries, gridless_, L"gridless")
KX_ADD_SERIES(AddXYSeries, XYSeries, IKelvraXYSeries, xys_, L"XY")
#undef KX_ADD_SERIES

STDMETHODIMP Region::get_Caption(IKelvraCaption** out) { return Lookup(caption_, L"The caption", out); }
STDMETHODIMP Region::get_Grid(IKelvraGrid** out) { return Lookup(grid_, L"The grid", out); }
STDMETHODIMP Region::get_DataAxis(LONG index, IKelvraAxis** out) {
    return LookupAt(dataAxes_, index, L"DataAxis", out);
}
STDMETHODIMP Region::get_LabelAxis(IKelvraLabelAxis** out) { return Lookup(labelAxis_, L"The label axis", out); }
STDMETHODIMP Region::get_XAxis(LONG index, IKelvraAxis** out) { return LookupAt(xAxes_, index, L"XAxis", out); }
STDMETHODIMP Region::get_YAxis(LONG index, IKelvraAxis** out) { return LookupAt(yAxes_, index, L"YAxis", out); }
STDMETHODIMP Region::get_Legend(IKelvraLegend** out) { return Lookup(legend_, L"The legend", out); }
STDMETHODIMP Region::get_BarSeries(LONG index, IKelvraBarSeries** out) {
    return LookupAt(bars_, index, L"BarSeries", out);
}
STDMETHODIMP Region::get_LineSeries(LONG index, IKelvraLineSeries** out) {
    return LookupAt(lines_, index, L"LineSeries", out);
}
STDMETHODIMP Region::get_VolumeBarSeries(IKelvraVolumeBarSeries** out) {
    return LookupLast(volumes_, L"volume-bar series", out);
}
STDMETHODIMP Region::get_HighLowSeries(IKelvraHighLowSeries** out) {
    return LookupLast(highLows_, L"high-low series", out);
}
STDMETHODIMP Region::get_GridLessSeries(IKelvraGridlessSeries** out) {
    return LookupLast(gridless_, L"gridless series", out);
}
STDMETHODIMP Region::get_XYSeries(LONG index, IKelvraXYSeries** out) {
    return LookupAt(xys_, index, L"XYSeries", out);
}

int32_t Region::AddTo(ChartBuild& b, int index) const {
    tKVR_REGION rec = rec_;
    PutText(rec.sFooter, footer_);
    const int32_t n = b.Check(KVR_AddRegionI(b.id, &rec), Numbered(L"Region", index));
    // The parts of a region the library did not take would land in another one.
    if (n < 1) return n;
    if (caption_) caption_->AddTo(b, n);
    if (grid_) grid_->AddTo(b, n);
    for (const Ptr<Axis>& a : dataAxes_) a->AddTo(b, n);
    if (labelAxis_) labelAxis_->AddTo(b, n);
    // X and Y axes go in pairs: the first pair, then the second.
    for (size_t i = 0; i < 2; ++i) {
        if (i < xAxes_.size()) xAxes_[i]->AddTo(b, n);
        if (i < yAxes_.size()) yAxes_[i]->AddTo(b, n);
    }
    if (legend_) legend_->AddTo(b, n);
    // Series by kind are numbered as the kind's own property counts them.
    int numbers[static_cast<int>(SeriesPart::Kind::Count)] = {};
    for (const SeriesPart* s : series_) s->AddTo(b, n, ++numbers[static_cast<int>(s->SeriesKind())]);
    return n;
}

// ---- custom objects --------------------------------------------------------------

STDMETHODIMP COBox::SetProperties(LONG Left, LONG Top, LONG Width, LONG Height, LONG Style, LONG BGColor,
                                  LONG LineColor, LONG Transparency) {
    left_ = Left, top_ = Top, width_ = Width, height_ = Height, style_ = Style, back_ = BGColor, line_ = LineColor,
    transparency_ = Transparency;
    return S_OK;
}

void COBox::AddTo(ChartBuild& b, int32_t number) const {
    b.Check(KVR_COBox(b.id, number, left_, top_, width_, height_, style_, back_, line_, transparency_),
            Numbered(L"Custom object", number) + L" (box)");
}

STDMETHODIMP COCircle::SetProperties(LONG XCenter, LONG YCenter, LONG Width, LONG Style, LONG BGColor, LONG LineColor,
                                     LONG Transparency) {
    x_ = XCenter, y_ = YCenter, width_ = Width, style_ = Style, back_ = BGColor, line_ = LineColor,
    transparency_ = Transparency;
    return S_OK;
}

void COCircle::AddTo(ChartBuild& b, int32_t number) const {
    b.Check(KVR_COCircle(b.id, number, x_, y_, width_, style_, back_, line_, transparency_),
            Numbered(L"Custom object", number) + L" (circle)");
}

STDMETHODIMP COText::SetProperties(BSTR Text, LONG Left, LONG Top, LONG Width, LONG Height, LONG Style, LONG BGColor,
                                   LONG LineColor, LONG Transparency, LONG LineAlignment, LONG TextColor,
                                   LONG TextAlignment, VARIANT_BOOL FontBold, LONG FontSize) {
    text_ = FromBstr(Text);
    left_ = Left, top_ = Top, width_ = Width, height_ = Height, style_ = Style, back_ = BGColor, line_ = LineColor;
    transparency_ = Transparency, lineAlign_ = LineAlignment, textColor_ = TextColor, textAlign_ = TextAlignment;
    bold_ = FromBool(FontBold), fontSize_ = FontSize;
    return S_OK;
}

void COText::AddTo(ChartBuild& b, int32_t number) const {
    // The library takes size, weight and alignment as one short text: "09BC".
    std::string size = std::to_string(fontSize_ < 0 ? -static_cast<int64_t>(fontSize_) : fontSize_);
    if (size.size() < 2) size.insert(0, 2 - size.size(), '0');
    std::string props = (fontSize_ < 0 ? "-" : "") + size;
    if (bold_) props += 'B';
    switch (textAlign_) {
    case KVR_TEXTCENTER: props += 'C'; break;
    case KVR_TEXTLEFT: props += 'L'; break;
    case KVR_TEXTRIGHT: props += 'R'; break;
    default: break;
    }
    b.Check(KVR_COText(b.id, number, LibraryText(text_).c_str(), left_, top_, width_, height_, style_, back_, line_,
                       transparency_, lineAlign_, textColor_, props.c_str()),
            Numbered(L"Custom object", number) + L" (text)");
}

HRESULT COLine::SetEnd(std::vector<int32_t>& list, size_t end, LONG v) {
    if (list.size() < 2) list.resize(2, 0);
    list[end] = v;
    return S_OK;
}

STDMETHODIMP COLine::SetProperties(LONG XStart, LONG YStart, LONG XEnd, LONG YEnd, LONG Style, LONG LineColor,
                                   VARIANT_BOOL AsSpline, LONG LineWidth, LONG StartCap, LONG EndCap) {
    // All four ends 0 leave the points to PointXString and PointYString.
    if (XStart != 0 || YStart != 0 || XEnd != 0 || YEnd != 0) {
        points_.x = {XStart, XEnd};
        points_.y = {YStart, YEnd};
    }
    style_ = Style, line_ = LineColor, spline_ = FromBool(AsSpline), penSize_ = LineWidth, startCap_ = StartCap,
    endCap_ = EndCap;
    return S_OK;
}

void COLine::AddTo(ChartBuild& b, int32_t number) const {
    b.Check(KVR_COLine(b.id, number, points_.x.data(), points_.y.data(), points_.Count(), style_, line_, spline_,
                       penSize_, startCap_, endCap_),
            Numbered(L"Custom object", number) + L" (line)");
}

STDMETHODIMP COImage::SetProperties(BSTR ImagePath, LONG Left, LONG Top, LONG Width, LONG Height) {
    path_ = FromBstr(ImagePath);
    left_ = Left, top_ = Top, width_ = Width, height_ = Height;
    return S_OK;
}

void COImage::AddTo(ChartBuild& b, int32_t number) const {
    b.Check(KVR_COImage(b.id, number, LibraryPath(path_).c_str(), left_, top_, width_, height_),
            Numbered(L"Custom object", number) + L" (image)");
}

STDMETHODIMP COSymbol::SetProperties(LONG XCenter, LONG YCenter, LONG Style, LONG BGColor) {
    x_ = XCenter, y_ = YCenter, style_ = Style, back_ = BGColor;
    return S_OK;
}

void COSymbol::AddTo(ChartBuild& b, int32_t number) const {
    b.Check(KVR_COSymbol(b.id, number, x_, y_, style_, back_), Numbered(L"Custom object", number) + L" (symbol)");
}

STDMETHODIMP COPolygon::SetProperties(LONG BGColor, LONG LineColor, VARIANT_BOOL AsSpline, LONG Transparency) {
    back_ = BGColor, line_ = LineColor, spline_ = FromBool(AsSpline), transparency_ = Transparency;
    return S_OK;
}

void COPolygon::AddTo(ChartBuild& b, int32_t number) const {
    b.Check(KVR_COPolygon(b.id, number, points_.x.data(), points_.y.data(), points_.Count(), back_, line_, spline_,
                          transparency_),
            Numbered(L"Custom object", number) + L" (polygon)");
}

}  // namespace kelvrax
