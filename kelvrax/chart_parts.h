// The objects a chart is made of: regions with their caption, grid, axes, legend and
// series, and the custom objects. Each keeps its properties in the library's own
// record where there is one; nothing reaches the library until the control builds the
// chart, when each part adds itself (AddTo).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com_support.h"
// After the type library's header: its enumerations share their names with these macros.
#include "kelvra.h"

namespace kelvrax {

// One build of a chart: the library's id of the chart and the first thing that went
// wrong, in words.
struct ChartBuild {
    int32_t id = 0;
    // Zero while nothing has failed, so a non-zero value means Check has already kept a failure
    // and later ones leave it as it is.
    int32_t code = 0;  // the first failure's
    // Filled in together with code, from the `what` that Check was given for that first failure.
    std::wstring error;
    // Keeps the first failure (a negative result) with what was being done.
    int32_t Check(int32_t result, const std::wstring& what);
};

// Property accessors of the generated interfaces, over a field of the object.
#define KX_LONG(Name, field)                                                     \
    STDMETHODIMP get_##Name(LONG* v) override { return OutLong(field, v); }      \
    STDMETHODIMP put_##Name(LONG v) override {                                   \
        field = v;                                                               \
        return S_OK;                                                             \
    }
// Like the other property macros, the setter stores the value and returns S_OK without checking
// it. Nothing reaches the library until AddTo, so an unsuitable value shows up only when the chart
// is built. The field keeps whatever FromBool returns rather than the VARIANT_BOOL itself, which
// lets the record's integer flag fields hold it. OutBool turns the field back into a VARIANT_BOOL.
#define KX_BOOL(Name, field)                                                     \
    STDMETHODIMP get_##Name(VARIANT_BOOL* v) override { return OutBool(field, v); } \
    STDMETHODIMP put_##Name(VARIANT_BOOL v) override {                           \
        field = FromBool(v);                                                     \
        return S_OK;                                                             \
    }
// Same pattern for double-valued fields, such as an axis's MinValue and MaxValue.
#define KX_DOUBLE(Name, field)                                                   \
    STDMETHODIMP get_##Name(double* v) override { return OutDouble(field, v); }  \
    STDMETHODIMP put_##Name(double v) override {                                 \
        field = v;                                                               \
        return S_OK;                                                             \
    }
// FromBstr's result is assigned to a std::wstring member, so the object keeps a string of its own
// and not the caller's BSTR.
#define KX_TEXT(Name, field)                                                     \
    STDMETHODIMP get_##Name(BSTR* v) override { return OutText(field, v); }      \
    STDMETHODIMP put_##Name(BSTR v) override {                                   \
        field = FromBstr(v);                                                     \
        return S_OK;                                                             \
    }

// Where the values of a series come from: typed in ("*"-separated), or a data file.
struct SeriesData {
    // Kept exactly as typed, "*"-separated. Values() parses it only when the series is built, and
    // the DataString getters return this text unchanged.
    std::wstring values;
    // Records which source was set last. SetValues clears it and SetFile sets it, so the later of
    // the two calls decides where the data comes from.
    bool fromFile = false;
    // Stored as text and passed on. They matter only while fromFile is true.
    std::wstring file, lines, fields, separator;

    // Switches the series back to typed values. Any file settings keep their text but are no
    // longer used.
    void SetValues(BSTR text) {
        values = FromBstr(text);
        fromFile = false;
    }
    // Switches to the file. `values` keeps its old text, so the DataString getter still returns it
    // even though the file now supplies the data.
    void SetFile(BSTR f, BSTR l, BSTR fi, BSTR sep) {
        file = FromBstr(f), lines = FromBstr(l), fields = FromBstr(fi), separator = FromBstr(sep);
        fromFile = true;
    }
    // The typed-in values as the library reads them (none when they come from a file).
    std::vector<double> Values() const;
    // Reads the file into series `series` of region `region` (`which` 0: values or X, 1: Y).
    void AddFile(ChartBuild& b, int32_t region, int32_t series, int32_t which, const std::wstring& what) const;
};

// A "*"-separated list of whole numbers as the library reads it, and back.
std::vector<int32_t> SplitLongs(const std::wstring& text);
// The inverse of SplitLongs. The point-string getters use it, so reading back returns the numbers
// as parsed rather than the exact text the caller gave.
std::wstring JoinLongs(const std::vector<int32_t>& values);

// ---- region elements -------------------------------------------------------

class Caption final : public Dispatch<IKelvraCaption> {
public:
    Caption();
    // The title is held in text_, beside the record, instead of in rec_.
    KX_TEXT(Titel, text_)
    KX_LONG(BackColor, rec_.nBackColor)
    KX_LONG(TextColor, rec_.nTextColor)
    KX_LONG(FontSize, rec_.nFontSize)
    KX_BOOL(Bold, rec_.nIsBold)
    STDMETHODIMP SetProperties(BSTR Titel, LONG BackColor, LONG TextColor, LONG FontSize, VARIANT_BOOL Bold) override;
    // AddTo is const, so building leaves the caption's properties untouched and the same object
    // can take part in another build.
    void AddTo(ChartBuild& b, int32_t region) const;

private:
    // Value-initialised, so every field is zero until the constructor or a setter changes it.
    tKVR_CAPTION rec_{};
    std::wstring text_;
};

// Grid declares no constructor, so every field of rec_ starts at zero from rec_{}.
class Grid final : public Dispatch<IKelvraGrid> {
public:
    // Each property reads and writes one record field directly; Left, Top, Width and Height are
    // the grid's position and size.
    KX_LONG(BackColor, rec_.nGridBackColor)
    KX_BOOL(AsGradient, rec_.nAsGradient)
    KX_LONG(BicolorMode, rec_.nBicolor)
    KX_LONG(Left, rec_.nLeft)
    KX_LONG(Top, rec_.nTop)
    KX_LONG(Width, rec_.nWidth)
    KX_LONG(Height, rec_.nHeight)
    STDMETHODIMP SetProperties(LONG BackColor, VARIANT_BOOL AsGradient, LONG Left, LONG Top, LONG Width, LONG Height,
                               LONG BicolorMode) override;
    // Adds the grid's record to region number `region` of the build.
    void AddTo(ChartBuild& b, int32_t region) const;

private:
    // Holds every grid property; Grid keeps no text of its own.
    tKVR_GRID rec_{};
};

// A data axis, or an X or a Y axis: the same record.
class Axis final : public Dispatch<IKelvraAxis> {
public:
    // Data, X and Y axes share one record and one interface. Kind is what tells them apart when
    // the axis is added.
    enum class Kind { Data, X, Y };
    // Kind and a starting alignment are fixed when the axis is created. Only the alignment can be
    // changed later, through its property.
    Axis(Kind kind, int32_t alignment);
    // MinValue and MaxValue are doubles. The three text properties (AxisUnit, AxisText,
    // LabelString) are stored outside rec_ as wide strings.
    KX_LONG(Alignment, rec_.nAlignment)
    KX_DOUBLE(MinValue, rec_.nMinValue)
    KX_DOUBLE(MaxValue, rec_.nMaxValue)
    KX_LONG(TickCount, rec_.nTickCount)
    KX_LONG(Fontsize, rec_.nFontsize)
    KX_LONG(TextColor, rec_.nTextColor)
    KX_LONG(LineColor, rec_.nLineColor)
    KX_LONG(LineStyle, rec_.nLineStyle)
    KX_LONG(DecimalDigits, rec_.nDecimalDigits)
    KX_TEXT(AxisUnit, unit_)
    KX_TEXT(AxisText, text_)
    KX_LONG(LabelTextAlignment, rec_.nLabelAlignment)
    KX_TEXT(LabelString, labels_)
    STDMETHODIMP SetProperties(LONG Alignment, double MinValue, double MaxValue, LONG TickCount, LONG Fontsize,
                               LONG TextColor, LONG LineColor, LONG LineStyle, LONG DecimalDigits, BSTR AxisUnit,
                               BSTR AxisText, BSTR LabelString, LONG LabelTextAlignment) override;
    // Uses kind_ to add the axis to region `region` as a data, X or Y axis.
    void AddTo(ChartBuild& b, int32_t region) const;

private:
    // Const, so an axis never changes kind after construction; this also makes Axis objects
    // non-assignable.
    const Kind kind_;
    // The same record type serves all three kinds of axis.
    tKVR_DATAAXIS rec_{};
    // Text for the unit, the axis title and the "LabelString" property, kept apart from the
    // record.
    std::wstring unit_, text_, labels_;
};

// The label axis of a region. A region holds at most one, unlike data, X and Y axes, which it
// keeps in lists.
class LabelAxis final : public Dispatch<IKelvraLabelAxis> {
public:
    LabelAxis();
    // AxisCount maps onto the record field nCount.
    KX_LONG(AxisCount, rec_.nCount)
    KX_LONG(TickCount, rec_.nTickCount)
    KX_LONG(Alignment, rec_.nAlignment)
    KX_LONG(Fontsize, rec_.nFontsize)
    KX_LONG(TextColor, rec_.nTextColor)
    KX_LONG(TextAlignment, rec_.nTextAlignment)
    KX_LONG(LineColor, rec_.nLineColor)
    KX_LONG(LineStyle, rec_.nLineStyle)
    KX_TEXT(AxisText, text_)
    KX_TEXT(LabelString, labels_)
    STDMETHODIMP SetProperties(LONG AxisCount, LONG TickCount, LONG Alignment, LONG Fontsize, LONG TextColor,
                               LONG TextAlignment, LONG LineColor, LONG LineStyle, BSTR AxisText) override;
    // Adds the label axis and its texts to region `region`.
    void AddTo(ChartBuild& b, int32_t region) const;

private:
    // Starts zeroed, then the constructor sets its own starting values.
    tKVR_LABELAXIS rec_{};
    // LabelString can be set only as a property: SetProperties takes AxisText but has no parameter
    // for it.
    std::wstring text_, labels_;
};

class Legend final : public Dispatch<IKelvraLegend> {
public:
    Legend();
    // LegendString is not among SetProperties' parameters, so the legend's entries can be set only
    // through that property.
    KX_LONG(Alignment, rec_.nLegendAlign)
    KX_LONG(BackColor, rec_.nLegendBackColor)
    KX_LONG(Style, rec_.nLegendStyle)
    KX_LONG(TextColor, rec_.nLegendTextColor)
    KX_LONG(Fontsize, rec_.nLegendFontSize)
    KX_BOOL(Bold, rec_.nLegendIsBold)
    KX_TEXT(LegendString, entries_)
    STDMETHODIMP SetProperties(LONG Alignment, LONG BackColor, LONG Style, LONG TextColor, LONG Fontsize,
                               VARIANT_BOOL Bold) override;
    // Adds the legend to region `region`.
    void AddTo(ChartBuild& b, int32_t region) const;

private:
    // Field names here carry a "Legend" prefix, unlike the other records.
    tKVR_LEGEND rec_{};
    // The legend entries exactly as set through LegendString.
    std::wstring entries_;
};

// ---- series ------------------------------------------------------------------

// What every series does when the chart is built: adds itself to its region and
// returns the library's number for it (or a negative code).
class SeriesPart {
public:
    // Count follows the six real kinds, so its value equals the number of kinds, 6.
    enum class Kind { Bar, Line, VolumeBar, HighLow, Gridless, XY, Count };
    virtual ~SeriesPart() = default;
    // Lets code that holds only a SeriesPart* tell which concrete series it has.
    virtual Kind SeriesKind() const = 0;
    // Unlike the AddTo of the region elements, this one returns a value, so the caller can tell a
    // series the library numbered from one that failed.
    virtual int32_t AddTo(ChartBuild& b, int32_t region, int index) const = 0;
    // SeriesPart does not derive from IDispatch. This is the route from a SeriesPart* back to the
    // COM object it belongs to.
    virtual IDispatch* Object() = 0;
};

// Inherits both the COM interface implementation and SeriesPart, so one object serves scripting
// callers and the region's build loop.
class BarSeries final : public Dispatch<IKelvraBarSeries>, public SeriesPart {
public:
    // Sets the record's starting values over the zeroed rec_.
    BarSeries();
    KX_LONG(SeriesType, rec_.nType)
    KX_LONG(SeriesStyle, rec_.nStyle)
    KX_BOOL(Lucent, rec_.nIsLucent)
    KX_LONG(Color, rec_.nColor)
    KX_BOOL(Horizontal, rec_.nIsHorizontal)
    KX_LONG(WhichDataAxis, rec_.nWhichDataAxis)
    KX_LONG(ValueLabelOn, rec_.nValueLabelOn)
    KX_LONG(PointsPerColumn, rec_.nPointsPerColumn)
    KX_LONG(HatchMode, rec_.nHatchMode)
    STDMETHODIMP get_DataString(BSTR* v) override { return OutText(data_.values, v); }
    // Selects typed values as the source, replacing any data file set earlier.
    STDMETHODIMP put_DataString(BSTR v) override {
        data_.SetValues(v);
        return S_OK;
    }
    STDMETHODIMP SetProperties(LONG SeriesType, LONG SeriesStyle, VARIANT_BOOL Lucent, LONG Color,
                               VARIANT_BOOL Horizontal, LONG WhichDataAxis, LONG ValueLabelOn, LONG PointsPerColumn,
                               LONG HatchMode) override;
    // Selects the file as the source. The typed DataString stays readable but is no longer used.
    STDMETHODIMP SetDataFile(BSTR File, BSTR Lines, BSTR Fields, BSTR Separator) override {
        data_.SetFile(File, Lines, Fields, Separator);
        return S_OK;
    }
    // Adds the bar record and its data to region `region`, returning the library's series number
    // or a negative code.
    int32_t AddTo(ChartBuild& b, int32_t region, int index) const override;
    // Fixed for the class; the Region uses it to tell series apart in its general list.
    Kind SeriesKind() const override { return Kind::Bar; }
    // Converts through the Dispatch base, the only IDispatch base this class has.
    IDispatch* Object() override { return this; }

private:
    // Carries every bar property except the data.
    tKVR_BARSERIES rec_{};
    // Either typed values or a data file, whichever was set last.
    SeriesData data_;
};

// Unlike BarSeries, where PointsPerColumn is one number in the record, points per column here is
// "*"-separated text.
class LineSeries final : public Dispatch<IKelvraLineSeries>, public SeriesPart {
public:
    // Sets the line record's starting values.
    LineSeries();
    KX_LONG(SeriesType, rec_.nType)
    KX_LONG(SeriesStyle, rec_.nStyle)
    KX_LONG(LineStyle, rec_.nLineStyle)
    KX_BOOL(Lucent, rec_.nIsLucent)
    KX_LONG(Color, rec_.nColor)
    KX_LONG(SymbolStyle, rec_.nSeriesSymbol)
    KX_LONG(WhichDataAxis, rec_.nWhichDataAxis)
    KX_LONG(ValueLabelOn, rec_.nValueLabelOn)
    KX_LONG(HatchMode, rec_.nHatchMode)
    KX_TEXT(PointsPerColumnString, columns_)
    STDMETHODIMP get_DataString(BSTR* v) override { return OutText(data_.values, v); }
    // Selects typed values, replacing a file source set earlier.
    STDMETHODIMP put_DataString(BSTR v) override {
        data_.SetValues(v);
        return S_OK;
    }
    STDMETHODIMP SetProperties(LONG SeriesType, LONG SeriesStyle, LONG LineStyle, VARIANT_BOOL Lucent, LONG Color,
                               LONG SymbolStyle, LONG WhichDataAxis, LONG ValueLabelOn, LONG HatchMode) override;
    // Selects a data file as the source.
    STDMETHODIMP SetDataFile(BSTR File, BSTR Lines, BSTR Fields, BSTR Separator) override {
        data_.SetFile(File, Lines, Fields, Separator);
        return S_OK;
    }
    // Adds the line series to region `region` and returns its number or a negative code.
    int32_t AddTo(ChartBuild& b, int32_t region, int index) const override;
    Kind SeriesKind() const override { return Kind::Line; }
    IDispatch* Object() override { return this; }

private:
    tKVR_LINESERIES rec_{};
    // The PointsPerColumnString text, kept outside the record.
    std::wstring columns_;
    SeriesData data_;
};

// Keeps no library record of its own. Its colour and data-axis choice are plain fields.
class VolumeBarSeries final : public Dispatch<IKelvraVolumeBarSeries>, public SeriesPart {
public:
    KX_LONG(Color, color_)
    KX_LONG(WhichDataAxis, axis_)
    KX_TEXT(PointsPerColumnString, columns_)
    STDMETHODIMP get_DataString(BSTR* v) override { return OutText(data_.values, v); }
    // Selects typed values as the source.
    STDMETHODIMP put_DataString(BSTR v) override {
        data_.SetValues(v);
        return S_OK;
    }
    STDMETHODIMP SetProperties(LONG SeriesType, LONG WhichDataAxis, LONG Color, LONG Reserved1,
                               LONG Reserved2) override;
    // Selects a data file as the source.
    STDMETHODIMP SetDataFile(BSTR File, BSTR Lines, BSTR Fields, BSTR Separator) override {
        data_.SetFile(File, Lines, Fields, Separator);
        return S_OK;
    }
    // Adds the volume bars to region `region`.
    int32_t AddTo(ChartBuild& b, int32_t region, int index) const override;
    Kind SeriesKind() const override { return Kind::VolumeBar; }
    IDispatch* Object() override { return this; }

private:
    // Colour starts at zero.
    int32_t color_ = 0;
    // The data axis starts at 1, not zero like the colour.
    int32_t axis_ = 1;
    std::wstring columns_;
    SeriesData data_;
};

// Like VolumeBarSeries, it has no record, only a style, an axis and the column text.
class HighLowSeries final : public Dispatch<IKelvraHighLowSeries>, public SeriesPart {
public:
    KX_LONG(SeriesStyle, style_)
    KX_LONG(WhichDataAxis, axis_)
    KX_TEXT(PointsPerColumnString, columns_)
    STDMETHODIMP get_DataString(BSTR* v) override { return OutText(data_.values, v); }
    // Selects typed values as the source.
    STDMETHODIMP put_DataString(BSTR v) override {
        data_.SetValues(v);
        return S_OK;
    }
    STDMETHODIMP SetProperties(LONG SeriesStyle, LONG WhichDataAxis, LONG Reserved1, LONG Reserved2,
                               LONG Reserved3) override;
    // Selects a data file as the source.
    STDMETHODIMP SetDataFile(BSTR File, BSTR Lines, BSTR Fields, BSTR Separator) override {
        data_.SetFile(File, Lines, Fields, Separator);
        return S_OK;
    }
    // Adds the high-low series to region `region`.
    int32_t AddTo(ChartBuild& b, int32_t region, int index) const override;
    Kind SeriesKind() const override { return Kind::HighLow; }
    IDispatch* Object() override { return this; }

private:
    // Starts as KVR_OHLC, one of the type library's enumerations.
    int32_t style_ = KVR_OHLC;
    // The data axis starts at 1.
    int32_t axis_ = 1;
    std::wstring columns_;
    SeriesData data_;
};

// A series drawn without a grid, with per-index colours besides its record.
class GridlessSeries final : public Dispatch<IKelvraGridlessSeries>, public SeriesPart {
public:
    // Sets the record's starting values.
    GridlessSeries();
    KX_LONG(SeriesStyle, rec_.nStyle)
    KX_LONG(Alignment, rec_.nPieAlignment)
    KX_LONG(Explodemode, rec_.nExplodemode)
    KX_BOOL(Lucent, rec_.nIsLucent)
    KX_LONG(ValueLabelOn, rec_.nValueLabelOn)
    KX_LONG(HatchMode, rec_.nHatchMode)
    KX_LONG(StartAngle, rec_.nStartAngle)
    STDMETHODIMP get_DataString(BSTR* v) override { return OutText(data_.values, v); }
    // Selects typed values as the source.
    STDMETHODIMP put_DataString(BSTR v) override {
        data_.SetValues(v);
        return S_OK;
    }
    STDMETHODIMP SetProperties(LONG SeriesStyle, LONG Alignment, LONG Explodemode, VARIANT_BOOL Lucent,
                               LONG ValueLabelOn, LONG HatchMode, LONG StartAngle) override;
    // Stores Color at position Index in colors_; get_ColorValue reads the same list.
    STDMETHODIMP SetColorValue(LONG Index, LONG Color) override;
    STDMETHODIMP get_ColorValue(LONG Index, LONG* Color) override;
    // Selects a data file as the source.
    STDMETHODIMP SetDataFile(BSTR File, BSTR Lines, BSTR Fields, BSTR Separator) override {
        data_.SetFile(File, Lines, Fields, Separator);
        return S_OK;
    }
    // Adds the series and its colours to region `region`.
    int32_t AddTo(ChartBuild& b, int32_t region, int index) const override;
    Kind SeriesKind() const override { return Kind::Gridless; }
    IDispatch* Object() override { return this; }

private:
    tKVR_GRIDLESSSERIES rec_{};
    // The colours set by SetColorValue, held outside the record.
    std::vector<int32_t> colors_;
    SeriesData data_;
};

// The X and Y values come from two independent SeriesData, so X can come from a file while Y is
// typed, or the other way round.
class XYSeries final : public Dispatch<IKelvraXYSeries>, public SeriesPart {
public:
    // Sets the XY record's starting values.
    XYSeries();
    KX_LONG(Color, rec_.nColor)
    KX_LONG(SeriesStyle, rec_.nStyle)
    KX_LONG(LineStyle, rec_.nLineStyle)
    KX_LONG(SymbolStyle, rec_.nSeriesSymbol)
    KX_LONG(WhichXAxis, rec_.nWhichXAxis)
    KX_LONG(WhichYAxis, rec_.nWhichYAxis)
    KX_LONG(ValueLabelOn, rec_.nValueLabelOn)
    STDMETHODIMP get_DataXString(BSTR* v) override { return OutText(x_.values, v); }
    // Changes only the X source; Y keeps its own.
    STDMETHODIMP put_DataXString(BSTR v) override {
        x_.SetValues(v);
        return S_OK;
    }
    STDMETHODIMP get_DataYString(BSTR* v) override { return OutText(y_.values, v); }
    // Changes only the Y source.
    STDMETHODIMP put_DataYString(BSTR v) override {
        y_.SetValues(v);
        return S_OK;
    }
    STDMETHODIMP SetProperties(LONG Color, LONG SeriesStyle, LONG LineStyle, LONG SymbolStyle, LONG WhichXAxis,
                               LONG WhichYAxis, LONG ValueLabelOn) override;
    // Sets the X values to come from a file; Y is unaffected.
    STDMETHODIMP SetDataXFile(BSTR File, BSTR Lines, BSTR Fields, BSTR Separator) override {
        x_.SetFile(File, Lines, Fields, Separator);
        return S_OK;
    }
    // Sets the Y values to come from a file.
    STDMETHODIMP SetDataYFile(BSTR File, BSTR Lines, BSTR Fields, BSTR Separator) override {
        y_.SetFile(File, Lines, Fields, Separator);
        return S_OK;
    }
    // Adds both value sets to region `region`. For file data, the `which` argument of
    // SeriesData::AddFile is 0 for X and 1 for Y.
    int32_t AddTo(ChartBuild& b, int32_t region, int index) const override;
    Kind SeriesKind() const override { return Kind::XY; }
    IDispatch* Object() override { return this; }

private:
    tKVR_XYSERIES rec_{};
    // One data source per coordinate.
    SeriesData x_, y_;
};

// ---- the region ----------------------------------------------------------------

class Region final : public Dispatch<IKelvraRegion> {
public:
    // Sets the region record's starting values.
    Region();
    KX_LONG(Left, rec_.nLeft)
    KX_LONG(Top, rec_.nTop)
    KX_LONG(Width, rec_.nWidth)
    KX_LONG(Height, rec_.nHeight)
    KX_TEXT(Footer, footer_)
    KX_BOOL(ShowBorder, rec_.nShowBorder)
    STDMETHODIMP SetProperties(LONG Left, LONG Top, LONG Width, LONG Height, BSTR Footer) override;

    // The caption, grid, label axis and legend are held singly. Data, X and Y axes and most series
    // kinds are kept in lists and read back by index.
    STDMETHODIMP AddCaption(IKelvraCaption** out) override;
    STDMETHODIMP AddGrid(IKelvraGrid** out) override;
    // Data axes are kept in a list, so a region can have several; get_DataAxis reads them by
    // index.
    STDMETHODIMP AddDataAxis(IKelvraAxis** out) override;
    STDMETHODIMP AddLabelAxis(IKelvraLabelAxis** out) override;
    STDMETHODIMP AddXAxis(IKelvraAxis** out) override;
    STDMETHODIMP AddYAxis(IKelvraAxis** out) override;
    STDMETHODIMP AddLegend(IKelvraLegend** out) override;
    // Bar and line series are kept in lists and read back by index.
    STDMETHODIMP AddBarSeries(IKelvraBarSeries** out) override;
    STDMETHODIMP AddLineSeries(IKelvraLineSeries** out) override;
    // The getters for volume-bar and high-low series take no index, unlike those for bar, line and
    // XY series.
    STDMETHODIMP AddVolumeBarSeries(IKelvraVolumeBarSeries** out) override;
    STDMETHODIMP AddHighLowSeries(IKelvraHighLowSeries** out) override;
    STDMETHODIMP AddGridlessSeries(IKelvraGridlessSeries** out) override;
    // XY series are read back by index through get_XYSeries.
    STDMETHODIMP AddXYSeries(IKelvraXYSeries** out) override;

    // Reads back the single caption held in caption_.
    STDMETHODIMP get_Caption(IKelvraCaption** out) override;
    STDMETHODIMP get_Grid(IKelvraGrid** out) override;
    // Indexed getters take a LONG index into a per-kind list. NoSuchElement, declared below,
    // builds the failure that names the numbers that do exist.
    STDMETHODIMP get_DataAxis(LONG index, IKelvraAxis** out) override;
    STDMETHODIMP get_LabelAxis(IKelvraLabelAxis** out) override;
    STDMETHODIMP get_XAxis(LONG index, IKelvraAxis** out) override;
    STDMETHODIMP get_YAxis(LONG index, IKelvraAxis** out) override;
    STDMETHODIMP get_Legend(IKelvraLegend** out) override;
    STDMETHODIMP get_BarSeries(LONG index, IKelvraBarSeries** out) override;
    STDMETHODIMP get_LineSeries(LONG index, IKelvraLineSeries** out) override;
    // No index parameter: the caller gets one volume-bar series.
    STDMETHODIMP get_VolumeBarSeries(IKelvraVolumeBarSeries** out) override;
    STDMETHODIMP get_HighLowSeries(IKelvraHighLowSeries** out) override;
    STDMETHODIMP get_GridLessSeries(IKelvraGridlessSeries** out) override;
    STDMETHODIMP get_XYSeries(LONG index, IKelvraXYSeries** out) override;
    // Counts every series of every kind together, from series_.
    STDMETHODIMP get_SeriesCount(LONG* out) override { return OutLong(static_cast<LONG>(series_.size()), out); }

    // Adds the region and everything in it; returns the library's region number.
    int32_t AddTo(ChartBuild& b, int index) const;

protected:
    // Protected, so a Region cannot be deleted from outside or created on the stack; its life is
    // governed by the Dispatch base.
    ~Region() override;

private:
    // One body serves all six series kinds. `kind` is a word for messages, and `kept` is where the
    // caller receives the object as its concrete type.
    template <class T>
    HRESULT AddSeries(std::vector<T*>& list, T* series, const wchar_t* kind, T** kept);

    // The region's position and border flag; the footer is kept apart, in footer_.
    tKVR_REGION rec_{};
    // The Footer text, also settable through SetProperties.
    std::wstring footer_;
    // At most one caption per region.
    Ptr<Caption> caption_;
    Ptr<Grid> grid_;
    // Three separate lists, though all three hold Axis objects, each created with its own Kind.
    std::vector<Ptr<Axis>> dataAxes_, xAxes_, yAxes_;
    Ptr<LabelAxis> labelAxis_;
    // At most one legend per region.
    Ptr<Legend> legend_;
    // Every series in the order added (each holds one reference), and per kind.
    std::vector<SeriesPart*> series_;
    // Typed views of the series that are also in series_, so indexed getters can reach, for
    // example, the second bar series directly.
    std::vector<BarSeries*> bars_;
    std::vector<LineSeries*> lines_;
    std::vector<VolumeBarSeries*> volumes_;
    std::vector<HighLowSeries*> highLows_;
    std::vector<GridlessSeries*> gridless_;
    std::vector<XYSeries*> xys_;
};

// ---- custom objects --------------------------------------------------------------

class CustomPart {
public:
    // Parts are used through CustomPart pointers, so the virtual destructor lets them be destroyed
    // through one.
    virtual ~CustomPart() = default;
    // Adds the object under the library's object number `number`.
    virtual void AddTo(ChartBuild& b, int32_t number) const = 0;
    // The way back from a CustomPart* to the COM object, since CustomPart is not derived from
    // IDispatch.
    virtual IDispatch* Object() = 0;
};

// Holds plain fields, not a library record; AddTo passes them to the library under the given
// object number.
class COBox final : public Dispatch<IKelvraCOBox>, public CustomPart {
public:
    KX_LONG(Left, left_)
    KX_LONG(Top, top_)
    KX_LONG(Width, width_)
    KX_LONG(Height, height_)
    KX_LONG(Style, style_)
    KX_LONG(BGColor, back_)
    KX_LONG(LineColor, line_)
    KX_LONG(Transparency, transparency_)
    STDMETHODIMP SetProperties(LONG Left, LONG Top, LONG Width, LONG Height, LONG Style, LONG BGColor,
                               LONG LineColor, LONG Transparency) override;
    // Adds the box as object `number`.
    void AddTo(ChartBuild& b, int32_t number) const override;
    IDispatch* Object() override { return this; }

private:
    // All fields start at zero except the style, which starts as KVR_BOX_FLAT.
    int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0, style_ = KVR_BOX_FLAT, back_ = 0, line_ = 0,
            transparency_ = 0;
};

// Positioned by its centre; Width is its only size.
class COCircle final : public Dispatch<IKelvraCOCircle>, public CustomPart {
public:
    KX_LONG(XCenter, x_)
    KX_LONG(YCenter, y_)
    KX_LONG(Width, width_)
    KX_LONG(Style, style_)
    KX_LONG(BGColor, back_)
    KX_LONG(LineColor, line_)
    KX_LONG(Transparency, transparency_)
    STDMETHODIMP SetProperties(LONG XCenter, LONG YCenter, LONG Width, LONG Style, LONG BGColor, LONG LineColor,
                               LONG Transparency) override;
    // Adds the circle as object `number`.
    void AddTo(ChartBuild& b, int32_t number) const override;
    IDispatch* Object() override { return this; }

private:
    // The style starts as KVR_CIRCLE_FLAT; every other field starts at zero.
    int32_t x_ = 0, y_ = 0, width_ = 0, style_ = KVR_CIRCLE_FLAT, back_ = 0, line_ = 0, transparency_ = 0;
};

// A box with text, combining the box's fields with text, font and alignment settings.
class COText final : public Dispatch<IKelvraCOText>, public CustomPart {
public:
    KX_TEXT(Text, text_)
    KX_LONG(Left, left_)
    KX_LONG(Top, top_)
    KX_LONG(Width, width_)
    KX_LONG(Height, height_)
    KX_LONG(Style, style_)
    KX_LONG(BGColor, back_)
    KX_LONG(LineColor, line_)
    KX_LONG(Transparency, transparency_)
    KX_LONG(LineAlignment, lineAlign_)
    KX_LONG(TextColor, textColor_)
    KX_LONG(TextAlignment, textAlign_)
    KX_BOOL(FontBold, bold_)
    KX_LONG(FontSize, fontSize_)
    STDMETHODIMP SetProperties(BSTR Text, LONG Left, LONG Top, LONG Width, LONG Height, LONG Style, LONG BGColor,
                               LONG LineColor, LONG Transparency, LONG LineAlignment, LONG TextColor,
                               LONG TextAlignment, VARIANT_BOOL FontBold, LONG FontSize) override;
    // Adds the text object as object `number`.
    void AddTo(ChartBuild& b, int32_t number) const override;
    IDispatch* Object() override { return this; }

private:
    std::wstring text_;
    // The defaults are no box (KVR_BOX_NONE), a horizontal line alignment, left-aligned text and
    // font size 10.
    int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0, style_ = KVR_BOX_NONE, back_ = 0, line_ = 0,
            transparency_ = 0, lineAlign_ = KVR_LINE_HORIZONTAL, textColor_ = 0, textAlign_ = KVR_TEXTLEFT,
            bold_ = 0, fontSize_ = 10;
};

// Points of lines and polygons.
struct PointLists {
    // Separate lists that may differ in length; Count uses the shorter one.
    std::vector<int32_t> x, y;
    // Replaces the whole X list with the parsed text, leaving Y as it was.
    void SetX(BSTR text) { x = SplitLongs(FromBstr(text)); }
    void SetY(BSTR text) { y = SplitLongs(FromBstr(text)); }
    // The number of complete (x, y) pairs. For example, x = {1, 2, 3} and y = {4, 5} gives 2, and
    // the third x value goes unused.
    int32_t Count() const { return static_cast<int32_t>(x.size() < y.size() ? x.size() : y.size()); }
};

// The start and end are the first two entries of the point lists. With PointXString "10*20*30",
// XStart reads 10 and XEnd reads 20.
class COLine final : public Dispatch<IKelvraCOLine>, public CustomPart {
public:
    KX_LONG(Style, style_)
    KX_LONG(LineColor, line_)
    KX_BOOL(AsSpline, spline_)
    KX_LONG(LineWidth, penSize_)
    KX_LONG(StartCap, startCap_)
    KX_LONG(EndCap, endCap_)
    STDMETHODIMP get_XStart(LONG* v) override { return OutLong(Coordinate(points_.x, 0), v); }
    // Setting an end through SetEnd gives the line two points at least.
    STDMETHODIMP put_XStart(LONG v) override { return SetEnd(points_.x, 0, v); }
    STDMETHODIMP get_YStart(LONG* v) override { return OutLong(Coordinate(points_.y, 0), v); }
    STDMETHODIMP put_YStart(LONG v) override { return SetEnd(points_.y, 0, v); }
    STDMETHODIMP get_XEnd(LONG* v) override { return OutLong(Coordinate(points_.x, 1), v); }
    STDMETHODIMP put_XEnd(LONG v) override { return SetEnd(points_.x, 1, v); }
    STDMETHODIMP get_YEnd(LONG* v) override { return OutLong(Coordinate(points_.y, 1), v); }
    STDMETHODIMP put_YEnd(LONG v) override { return SetEnd(points_.y, 1, v); }
    // Returns the list re-joined from the stored numbers, including the start and end entries.
    STDMETHODIMP get_PointXString(BSTR* v) override { return OutText(JoinLongs(points_.x), v); }
    STDMETHODIMP put_PointXString(BSTR v) override {
        points_.SetX(v);
        return S_OK;
    }
    STDMETHODIMP get_PointYString(BSTR* v) override { return OutText(JoinLongs(points_.y), v); }
    STDMETHODIMP put_PointYString(BSTR v) override {
        points_.SetY(v);
        return S_OK;
    }
    // Takes the start and end coordinates instead of point strings.
    STDMETHODIMP SetProperties(LONG XStart, LONG YStart, LONG XEnd, LONG YEnd, LONG Style, LONG LineColor,
                               VARIANT_BOOL AsSpline, LONG LineWidth, LONG StartCap, LONG EndCap) override;
    // Adds the line as object `number`, with the points Count allows.
    void AddTo(ChartBuild& b, int32_t number) const override;
    IDispatch* Object() override { return this; }

private:
    // Returns 0 for a missing entry. For example, XEnd on an X list holding one value reads 0.
    static int32_t Coordinate(const std::vector<int32_t>& list, size_t i) { return i < list.size() ? list[i] : 0; }
    // A coordinate of the start (0) or the end (1): the line then has two points at least.
    HRESULT SetEnd(std::vector<int32_t>& list, size_t end, LONG v);
    // Both the endpoints and any further points live here.
    PointLists points_;
    // The pen size starts at 1; every other field starts at zero, apart from the style, which
    // starts as KVR_FLAT_LINE.
    int32_t style_ = KVR_FLAT_LINE, line_ = 0, spline_ = 0, penSize_ = 1, startCap_ = 0, endCap_ = 0;
};

// An image placed at a given position and size.
class COImage final : public Dispatch<IKelvraCOImage>, public CustomPart {
public:
    KX_TEXT(ImagePath, path_)
    KX_LONG(Left, left_)
    KX_LONG(Top, top_)
    KX_LONG(Width, width_)
    KX_LONG(Height, height_)
    STDMETHODIMP SetProperties(BSTR ImagePath, LONG Left, LONG Top, LONG Width, LONG Height) override;
    // Adds the image as object `number`.
    void AddTo(ChartBuild& b, int32_t number) const override;
    IDispatch* Object() override { return this; }

private:
    // The ImagePath text as set.
    std::wstring path_;
    int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// A symbol placed at a centre point.
class COSymbol final : public Dispatch<IKelvraCOSymbol>, public CustomPart {
public:
    KX_LONG(XCenter, x_)
    KX_LONG(YCenter, y_)
    KX_LONG(BGColor, back_)
    KX_LONG(Style, style_)
    STDMETHODIMP SetProperties(LONG XCenter, LONG YCenter, LONG Style, LONG BGColor) override;
    // Adds the symbol as object `number`.
    void AddTo(ChartBuild& b, int32_t number) const override;
    IDispatch* Object() override { return this; }

private:
    // The style starts as KVR_SYMBOL_ROUND.
    int32_t x_ = 0, y_ = 0, back_ = 0, style_ = KVR_SYMBOL_ROUND;
};

// Its points come only from the two point strings, paired up by PointLists::Count.
class COPolygon final : public Dispatch<IKelvraCOPolygon>, public CustomPart {
public:
    KX_LONG(BGColor, back_)
    KX_LONG(LineColor, line_)
    KX_BOOL(AsSpline, spline_)
    KX_LONG(Transparency, transparency_)
    STDMETHODIMP get_PointXString(BSTR* v) override { return OutText(JoinLongs(points_.x), v); }
    STDMETHODIMP put_PointXString(BSTR v) override {
        points_.SetX(v);
        return S_OK;
    }
    STDMETHODIMP get_PointYString(BSTR* v) override { return OutText(JoinLongs(points_.y), v); }
    STDMETHODIMP put_PointYString(BSTR v) override {
        points_.SetY(v);
        return S_OK;
    }
    STDMETHODIMP SetProperties(LONG BGColor, LONG LineColor, VARIANT_BOOL AsSpline, LONG Transparency) override;
    // Adds the polygon as object `number`.
    void AddTo(ChartBuild& b, int32_t number) const override;
    IDispatch* Object() override { return this; }

private:
    // The polygon's corners, held as separate X and Y lists.
    PointLists points_;
    int32_t back_ = 0, line_ = 0, spline_ = 0, transparency_ = 0;
};

// "Region 3", "bar series 2" and so on, for messages.
std::wstring Numbered(const wchar_t* what, long n);
// The failure for an element number that does not exist, with the numbers that do.
HRESULT NoSuchElement(const wchar_t* what, long index, size_t count);

}  // namespace kelvrax
