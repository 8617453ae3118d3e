/*
 * Generates chart-building source text in C or in Python (ctypes) from a chart document, then
 * wraps it in a program frame. GenerateProgramSource picks a ProgramSpelling for the language,
 * lets ProgramWriter produce the body, and passes the body to CProgram or PythonProgram. In the
 * compact and extended styles, WalkChart drives ProgramWriter with one visitor method per element.
 * Each method gathers named values into maps and calls Element, which orders the arguments by the
 * library header's parameter list and appends the call with its result check. In the data-string
 * style the whole chart becomes one text literal passed to KVR_CreateChartFromFile.
 */
#include "program_source.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

#include "chart_properties.h"
#include "chart_walk.h"
#include "datastring.h"
#include "dev_systems.h"
#include "dll_source.h"
#include "kelvra.h"
#include "kelvra_records.h"
#include "library_header.h"
#include "named_colors.h"
#include "source_names.h"
#include "text_rules.h"

namespace kvr {

namespace {

// ---- the library's records: their fields in order, with kind and size -------------------

struct RecordField {
    // The record type name and the field name, both spelled as in the library's header, so they
    // can be compared with property and parameter names.
    std::string_view record, name;
    char kind;  // 'i' a 32-bit integer, 'd' a double, 't' a text of `size` bytes
    // The field's byte size; only 't' fields use it, to bound how much text is written.
    int size;
};

// Classifies a field's declared type: double gives 'd', any array gives 't', and every other type
// gives 'i'.
template <typename T>
constexpr char KindOf() {
    if constexpr (std::is_same_v<T, double>) return 'd';
    else if constexpr (std::is_array_v<T>) return 't';
    else return 'i';
}

// Each row stringizes the record and field names and derives kind and size from the declared
// member, so the table follows the header's structs without a hand-kept copy. The row order is the
// order Element uses for field lines.
#define KVR_RECORD_FIELD_ROW(R, F) RecordField{#R, #F, KindOf<decltype(R::F)>(), int(sizeof(R::F))},
constexpr RecordField kRecordFields[] = {KVR_RECORD_FIELDS(KVR_RECORD_FIELD_ROW)};
#undef KVR_RECORD_FIELD_ROW

// tKVR_XYAXIS is tKVR_DATAAXIS.
std::string_view Layout(std::string_view record) { return record == "tKVR_XYAXIS" ? "tKVR_DATAAXIS" : record; }

// Reads the library header once, on first use, and looks up a call by its full name, such as
// "KVR_AddGridI". An unknown name yields a default CCall with no parameters, so that call is
// written with an empty argument list.
const CCall& CallNamed(std::string_view name) {
    static const LibraryHeader h = ReadLibraryHeader("");
    const CCall* c = h.Call(name);
    if (!c) {
        static const CCall none;
        return none;
    }
    return *c;
}

// ---- how each language spells the parts of the text --------------------------------------

struct ProgramSpelling {
    // The development-system code that SpellingOf matches against.
    int code;
    std::string (*text)(std::string_view bytes);  // a text literal, byte for byte
    std::string (*color)(int32_t);
    std::string_view nothing;      // a null pointer
    std::string_view indent;       // of an element's statements
    std::string_view retVal, region, series, parent, ctrlId;  // the names the text uses
    std::string_view open, close;  // around an element's statements ("{" / "}" or nothing)
    std::string (*record)(std::string_view type);                          // declares the record variable t
    std::string (*field)(const RecordField& f, std::string_view value);    // t.field = value
    std::string (*list)(std::string_view name, bool doubles, const std::vector<std::string>& items);
    std::string_view recordArgument;  // "&t" or "byref(t)"
    std::string_view end;             // after a statement
    // Produces the line or lines that make the generated function return a negative result at
    // once.
    std::string (*check)(std::string_view var, std::string_view indent);
};

// C: octal escapes for what is not plain printable ASCII, so no escape runs into the next
// character; "?" escaped after "?" (no trigraph).
std::string CText(std::string_view bytes) {
    std::string out = "\"";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '?': out += i > 0 && bytes[i - 1] == '?' ? "\\?" : "?"; break;
            default:
                if (c < 0x20 || c >= 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\%03o", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    return out + "\"";
}

std::string PythonText(std::string_view bytes) {
    // A Python bytes literal, so the library gets the exact bytes with no encoding step. Other
    // bytes become \xNN, which in Python always takes exactly two hex digits. Example: byte 0x7F
    // becomes \x7f.
    std::string out = "b\"";
    for (unsigned char c : bytes) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c >= 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02x", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    return out + "\"";
}

// The first table entry with that value wins; no match gives an empty view, which the callers
// treat as unnamed.
std::string_view ColorName(int32_t v) {
    for (const NamedColor& c : ColorTable())
        if (c.value == v) return c.name;
    return {};
}

// Colours as ARGB hexadecimal, named in a comment where the table names them.
std::string CColor(int32_t v) {
    // Zero stays a bare 0, so Element can recognise it as a value a zero-filled record already
    // holds.
    if (v == 0) return "0";
    char buf[32];
    // Printed as unsigned hex and cast back, so a colour with the high bit set, for example -1, is
    // written (int32_t)0xFFFFFFFF.
    std::snprintf(buf, sizeof buf, "(int32_t)0x%08X", static_cast<unsigned>(v));
    const std::string_view name = ColorName(v);
    return std::string(buf) + (name.empty() ? "" : " /* " + std::string(name) + " */");
}

std::string PythonColor(int32_t v) {
    const std::string_view name = ColorName(v);
    // Python gets the signed decimal (-1 stays "-1") unless the table names the colour, in which
    // case the KVR_Colors attribute is written.
    return name.empty() ? std::to_string(v) : "KVR_Colors." + std::string(name);
}

// "= {0}" zero-initialises every field in C, which is what lets Element leave out zero fields.
std::string CRecord(std::string_view type) { return std::string(type) + " t = {0};"; }
std::string PythonRecord(std::string_view type) { return "t = " + std::string(type) + "()"; }

std::string CField(const RecordField& f, std::string_view value) {
    // Text fields are arrays in C and cannot be assigned, so they go through the KVR_PUT macro
    // that CProgram emits, which copies and cuts them.
    if (f.kind == 't') return "KVR_PUT(t." + std::string(f.name) + ", " + std::string(value) + ");";
    return "t." + std::string(f.name) + " = " + std::string(value) + ";";
}
std::string PythonField(const RecordField& f, std::string_view value) {
    return "t." + std::string(f.name) + " = " + std::string(value);
}

// Items are separated by ", "; an empty vector gives an empty string, which produces a call with
// no arguments.
std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
    return out;
}

// Example: CList("pValues", true, {"1", "2.5"}) gives static const double pValues[] = {1, 2.5};
std::string CList(std::string_view name, bool doubles, const std::vector<std::string>& items) {
    return std::string("static const ") + (doubles ? "double " : "int32_t ") + std::string(name) + "[] = {" +
           Joined(items) + "};";
}
// Builds a ctypes array instance. Example: PythonList("pValues", true, {"1", "2.5"}) gives pValues
// = (c_double * 2)(1, 2.5).
std::string PythonList(std::string_view name, bool doubles, const std::vector<std::string>& items) {
    return std::string(name) + " = (" + (doubles ? "c_double" : "c_int32") + " * " + std::to_string(items.size()) +
           ")(" + Joined(items) + ")";
}

std::string CCheck(std::string_view var, std::string_view indent) {
    // Example: CCheck("nRetVal", "    ") gives     if (nRetVal < 0) return nRetVal; so the
    // generated function stops at the first failing call and returns that call's negative result.
    return std::string(indent) + "if (" + std::string(var) + " < 0) return " + std::string(var) + ";\r\n";
}
std::string PythonCheck(std::string_view var, std::string_view indent) {
    return std::string(indent) + "if " + std::string(var) + " < 0:\r\n" + std::string(indent) + "    return " +
           std::string(var) + "\r\n";
}

// One row per supported language. The first row, C, is also the fallback in SpellingOf, so the
// order matters.
constexpr ProgramSpelling kSpellings[] = {
    {kDevC, CText, CColor, "NULL", "        ", "nRetVal", "nRegion", "nSeries", "hParent", "nCtrlId", "    {", "    }",
     CRecord, CField, CList, "&t", ";", CCheck},
    {kDevPython, PythonText, PythonColor, "None", "    ", "rc", "region", "series", "parent", "ctrl_id", "", "",
     PythonRecord, PythonField, PythonList, "byref(t)", "", PythonCheck},
};

// An unknown code falls back to the C spelling.
const ProgramSpelling& SpellingOf(int code) {
    for (const ProgramSpelling& s : kSpellings)
        if (s.code == code) return s;
    return kSpellings[0];
}

// A double that reads back as the same double.
std::string Exact(double v) {
    // std::to_chars without a format writes the shortest text that reads back as the same double.
    // Example: 0.1 gives "0.1" and 2.0 gives "2".
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    return s;
}

// The items of a "*"-list as the library's readers take them (what the preview passes).
std::vector<std::string> Doubles(std::string_view list) {
    std::vector<std::string> out;
    // A list that is empty or holds only spaces gives no items, so ListArgs writes a null pointer
    // and a count of zero.
    if (list.find_first_not_of(' ') == std::string_view::npos) return out;
    std::size_t start = 0;
    for (;;) {
        // Splits on each "*", and the last piece runs to the end of the text. Example: "1*2.5*3"
        // yields "1", "2.5" and "3". An empty piece between two stars still yields an item.
        const std::size_t star = list.find('*', start);
        out.push_back(Exact(ValueOf(list.substr(start, star == std::string_view::npos ? star : star - start),
                                    RadixReading::Plain)));
        if (star == std::string_view::npos) return out;
        start = star + 1;
    }
}

// Uses the same splitting as Doubles, but reads each piece with ValueOf's default reading and
// converts it with ToInt32. Example: "4*6" gives "4" and "6".
std::vector<std::string> Longs(std::string_view list) {
    std::vector<std::string> out;
    if (list.find_first_not_of(' ') == std::string_view::npos) return out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t star = list.find('*', start);
        out.push_back(std::to_string(ToInt32(ValueOf(list.substr(start, star == std::string_view::npos ? star : star - start)))));
        if (star == std::string_view::npos) return out;
        start = star + 1;
    }
}

// Turns a text of one entry per line into the library's "*"-separated form; used for label-axis
// labels and legend entries.
std::string LinesToStarsText(std::string_view text) { return LibraryText(text, LibText::Stars); }

enum class Family { None, Bar, Line, Volume, HighLow, Gridless, XY };

// Groups series types by the call that adds them. The Bar and Line families rely on their type
// constants forming contiguous ranges. Any other type is None, and Series skips it.
Family FamilyOf(int32_t type) {
    if (type >= KVR_BARSINGLE && type <= KVR_FLOATINGBARGROUP) return Family::Bar;
    if (type >= KVR_LINE && type <= KVR_LINE_STACKED100) return Family::Line;
    if (type == KVR_VOLUMEBAR) return Family::Volume;
    if (type == KVR_HIGHLOW) return Family::HighLow;
    if (type == KVR_GRIDLESS) return Family::Gridless;
    if (type == KVR_XY) return Family::XY;
    return Family::None;
}

// Maps an XY-axis role to the property part whose rows fill that axis's record. The final return
// is reached only for a role outside the four cases.
Part PartOf(XYAxisRole role) {
    switch (role) {
        case XYAxisRole::FirstX: return Part::XAxis1;
        case XYAxisRole::FirstY: return Part::YAxis1;
        case XYAxisRole::SecondX: return Part::XAxis2;
        case XYAxisRole::SecondY: return Part::YAxis2;
    }
    return Part::None;
}

// ---- the writer --------------------------------------------------------------------------

class ProgramWriter : private ChartVisitor {
public:
    // The writer keeps references to the document and the spelling, so both must outlive it. The
    // style is expected to be normalised already by GenerateProgramSource.
    ProgramWriter(const ChartDocument& doc, int style, const ProgramSpelling& sp)
        : doc_(doc), style_(style), sp_(sp) {}

    // out_ is cleared first and moved out at the end, so each call produces a fresh body.
    // WalkChart calls the visitor methods below in chart order, and each one appends lines to
    // out_.
    std::string Body() {
        out_.clear();
        if (style_ == kStyleDataString) {
            DataString();
        } else {
            WalkChart(doc_, *this);
        }
        return std::move(out_);
    }

private:
    // Values by the library field (or argument) they go to; the set names those that are
    // zero (or empty), which a zero-filled record already holds.
    using Values = std::map<std::string, std::string, std::less<>>;
    // The zero values as spelled (a value set over one by the consumer is not zero).
    mutable std::map<std::string, std::string, std::less<>> zeros_;

    // Every style other than compact counts as extended here. DataString never calls Element, so
    // the data-string style is unaffected.
    bool Extended() const { return style_ != kStyleCompact; }
    // Each line ends in CR LF, matching the frames.
    void Line(std::string_view indent, std::string_view text) { (out_ += indent) += text, out_ += "\r\n"; }

    // Asks for the BCX spelling because that one is the bare constant name; when there is no name,
    // the decimal value is written.
    std::string Enum(int kind, int32_t v) const {
        const std::string name = EnumConstName(kind, v, kDevBcx);  // the bare constant of kelvra.h
        return name.empty() ? std::to_string(v) : name;
    }

    // A property's value as the program writes it, its texts as the library takes them.
    template <typename Owner>
    std::string Spelled(const Property<Owner>& p, const Owner& owner, int textSize = 0) const {
        // ReadField exposes exactly one of a double, an int or a text. Doubles go through Exact,
        // ints are spelled by the property's spell kind, and texts are converted by LibraryText
        // into the library's form.
        const FieldRef f = ReadField(p, owner);
        if (f.d) return Exact(*f.d);
        if (f.i) {
            switch (p.spell) {
                case Spell::Color: return sp_.color(*f.i);
                case Spell::Enum: return Enum(p.enumKind, *f.i);
                default: return std::to_string(*f.i);
            }
        }
        // Cutting to textSize - 1 bytes leaves room for the terminating zero. Example: a 64-byte
        // field takes at most 63 bytes, matching KVR_PUT in C. A textSize of 0 means the value is
        // not a text field and is not cut.
        std::string text = LibraryText(f.t.Raw(), p.libText);
        // Python's fixed-size fields take no more than they hold; C's KVR_PUT cuts alike.
        if (textSize > 0 && text.size() > std::size_t(textSize - 1)) text.resize(std::size_t(textSize - 1));
        return sp_.text(text);
    }

    // The values of a part's rows, for the record's own fields.
    template <typename Owner>
    Values PartValues(Part part, const Owner& owner, const PropertyTable<Owner>& table, std::string_view record) const {
        // Only rows of the requested part that name a library field are used; the other rows
        // belong to other elements or have no library field.
        Values v;
        for (const Property<Owner>& p : table) {
            if (p.part != part || !p.lib) continue;
            int size = 0;
            // Finds the text field's byte size in the record's layout. Non-text fields give 0, so
            // Spelled leaves them uncut.
            for (const RecordField& f : kRecordFields)
                if (f.record == Layout(record) && f.name == p.lib) size = f.kind == 't' ? f.size : 0;
            v[p.lib] = Spelled(p, owner, size);
            // Records the spelling of each value that is zero or an empty library text. Element
            // can then skip such a value even when its spelling is not "0", such as an enum
            // constant name or an empty literal.
            const FieldRef f = ReadField(p, owner);
            if ((f.i && *f.i == 0) || (f.d && *f.d == 0) || (!f.i && !f.d && LibraryText(f.t.Raw(), p.libText).empty()))
                zeros_[p.lib] = v[p.lib];
        }
        return v;
    }

    // An element: its record filled and the call ending in I (extended), or the argument
    // call (compact). `args` are the arguments that are no record field (the control id,
    // the region, lists, texts of their own); record fields without a value stay zero.
    void Element(std::string_view record, std::string_view call, const Values& fields, const Values& args,
                 std::string_view result) {
        // A record is built only in the extended style and only for elements that have a record
        // type. Compact style and record-less calls pass every value as an argument.
        const bool record_ = Extended() && !record.empty();
        bool lists = false;
        // Argument keys that begin with "list:" carry the array declarations placed by ListArgs.
        for (const auto& [name, decl] : args) lists = lists || name.rfind("list:", 0) == 0;
        // A block of its own where the element declares something.
        const bool block = !sp_.open.empty() && (record_ || lists);
        // In C, a block of its own is opened when the element declares t or an array, so the next
        // element can declare those names again. Python's open text is empty, so Python never
        // opens a block and stays at the function's indent.
        const std::string_view in = block ? sp_.indent : std::string_view("    ");
        if (block) Line("", sp_.open);
        // Array declarations come first so the call can refer to them.
        for (const auto& [name, decl] : args)
            if (name.rfind("list:", 0) == 0) Line(in, decl);
        std::string callName = "KVR_" + std::string(call);
        std::vector<std::string> argv;
        if (record_) {
            Line(in, sp_.record(record));
            for (const RecordField& f : kRecordFields) {
                if (f.record != Layout(record)) continue;
                auto at = fields.find(f.name);
                // The record starts zero-filled: zeros and empty texts need no line.
                if (at == fields.end() || at->second == "0") continue;
                // Skips a value equal to the zero spelling that PartValues recorded for this
                // field. A value a visitor set over it, such as nTop = "10", differs and is
                // written.
                if (auto z = zeros_.find(f.name); z != zeros_.end() && z->second == at->second) continue;
                Line(in, sp_.field(f, at->second));
            }
            callName += "I";
        }
        // Arguments follow the header's parameter order. Each parameter takes, in order of
        // preference: an explicit argument, the record reference, a field value (how compact style
        // passes fields), or a default by type. The defaults are an empty text, the null pointer
        // for lists and handles, and otherwise 0.
        const CCall& c = CallNamed(callName);
        for (const CParam& p : c.params) {
            if (auto at = args.find(p.name); at != args.end()) {
                argv.push_back(at->second);
            } else if (p.type == CType::Record) {
                argv.push_back(std::string(sp_.recordArgument));
            } else if (auto f = fields.find(p.name); f != fields.end()) {
                argv.push_back(f->second);
            } else {
                argv.push_back(p.type == CType::Text ? sp_.text("")
                               : p.type == CType::Doubles || p.type == CType::Longs || p.type == CType::Handle
                                   ? std::string(sp_.nothing)
                                   : "0");
            }
        }
        // The result goes to the variable named by result, such as the region or series variable,
        // so later elements can pass it on.
        Line(in, std::string(result) + " = " + callName + "(" + Joined(argv) + ")" + std::string(sp_.end));
        out_ += sp_.check(result, in);
        if (block) Line("", sp_.close);
        // Clearing here ties zeros_ to one element. The next element's PartValues runs before its
        // Element call, because it is evaluated while the arguments are built.
        zeros_.clear();
    }

    // A list argument: its declaration and the two arguments (the list and its count).
    void ListArgs(Values& args, std::string_view pointer, std::string_view count, const std::vector<std::string>& items,
                  bool doubles) const {
        // No items gives a null pointer and a zero count, with no declaration.
        if (items.empty()) {
            args[std::string(pointer)] = std::string(sp_.nothing);
            args[std::string(count)] = "0";
            return;
        }
        // Example: three doubles for pValues give a "list:pValues" declaration, pValues =
        // "pValues" and nCount = "3". When two lists share one count name, as in Object, the
        // second call writes the same count again.
        args["list:" + std::string(pointer)] = sp_.list(pointer, doubles, items);
        args[std::string(pointer)] = std::string(pointer);
        args[std::string(count)] = std::to_string(items.size());
    }

    // Every call takes the control id. Region-level elements also take the region variable set by
    // the most recent Region call.
    Values Base(bool withRegion = true) const {
        Values a{{"nCtrlId", std::string(sp_.ctrlId)}};
        if (withRegion) a["nRegion"] = std::string(sp_.region);
        return a;
    }

    // ---- the walk ----
    void Chart(const ControlProps& c) override {
        // The chart is placed at 10, 10 in its parent whatever the document says, and it takes the
        // parent handle instead of a region.
        Values f = PartValues(Part::Chart, c, ControlProperties(), "tKVR_CHART");
        f["nTop"] = f["nLeft"] = "10";
        Values a = Base(false);
        a["hParent"] = std::string(sp_.parent);
        Element("tKVR_CHART", "CreateChart", f, a, sp_.retVal);
    }

    bool Region(const RegionRecord& reg, int) override {
        // The call assigns the region variable, which the captions, axes, legends and series that
        // follow pass along.
        Element("tKVR_REGION", "AddRegion", PartValues(Part::Region, reg, RegionProperties(), "tKVR_REGION"),
                Base(false), sp_.region);
        return true;
    }

    void Caption(const RegionRecord& reg, int) override {
        // No caption call is written when the caption text is empty.
        if (reg.caption.sText.Empty()) return;
        Element("tKVR_CAPTION", "AddCaption", PartValues(Part::Caption, reg, RegionProperties(), "tKVR_CAPTION"),
                Base(), sp_.retVal);
    }

    void Grid(const RegionRecord& reg, int) override {
        Element("tKVR_GRID", "AddGrid", PartValues(Part::Grid, reg, RegionProperties(), "tKVR_GRID"), Base(),
                sp_.retVal);
    }

    void DataAxis(const RegionRecord& reg, int) override {
        Element("tKVR_DATAAXIS", "AddDataAxis",
                PartValues(Part::DataAxis, reg, RegionProperties(), "tKVR_DATAAXIS"), Base(), sp_.retVal);
    }

    void SecondDataAxis(const RegionRecord& reg, int) override {
        // The second axis's alignment is always replaced by the side opposite the first axis,
        // whatever its own stored value is.
        Values f = PartValues(Part::DataAxis2, reg, RegionProperties(), "tKVR_DATAAXIS");
        // Always on the side opposite the first axis.
        f["nAlignment"] = Enum(kEnumDataAxisAlignment, OppositeDataAxisSide(reg.dataAxis.nAlignment));
        Element("tKVR_DATAAXIS", "AddDataAxis", f, Base(), sp_.retVal);
    }

    void LabelAxis(const RegionRecord& reg, int) override {
        Values a = Base();
        // Labels are stored one per line, and the library takes them as a single "*"-separated
        // text argument.
        a["sLabels"] = sp_.text(LinesToStarsText(reg.labelAxis.sLabels.View()));
        Element("tKVR_LABELAXIS", "AddLabelAxis",
                PartValues(Part::LabelAxis, reg, RegionProperties(), "tKVR_LABELAXIS"), a, sp_.retVal);
    }

    void XYAxis(const RegionRecord& reg, int, const XYAxisGroup&, XYAxisRole role) override {
        // Both X roles go to AddXAxis and both Y roles to AddYAxis. The role also picks which
        // part's rows fill the tKVR_XYAXIS record, which uses the data-axis layout.
        const bool x = role == XYAxisRole::FirstX || role == XYAxisRole::SecondX;
        Element("tKVR_XYAXIS", x ? "AddXAxis" : "AddYAxis",
                PartValues(PartOf(role), reg, RegionProperties(), "tKVR_XYAXIS"), Base(), sp_.retVal);
    }

    void Legend(const RegionRecord& reg, int) override {
        // kNoLegend means no legend call at all.
        if (reg.legend.nLegendAlign == kNoLegend) return;
        Values a = Base();
        a["sEntries"] = sp_.text(LinesToStarsText(reg.legend.sLegendText.View()));
        Element("tKVR_LEGEND", "AddLegend", PartValues(Part::Legend, reg, RegionProperties(), "tKVR_LEGEND"), a,
                sp_.retVal);
    }

    void DataFile(const SeriesRecord& s, int which) {
        // A which of 0 selects the first data file and 1 the second, the Y list of an XY series;
        // every field comes from the matching set of stored settings.
        const bool second = which == 1;
        Values a = Base();
        a["nSeries"] = std::string(sp_.series);
        a["sFile"] = sp_.text((second ? s.sDataFile2 : s.sDataFile).Value());
        a["sLines"] = sp_.text((second ? s.sDataLines2 : s.sDataLines).Value());
        a["sFields"] = sp_.text((second ? s.sDataFields2 : s.sDataFields).Value());
        a["sSeparator"] = sp_.text((second ? s.sDataSeparator2 : s.sDataSeparator).Value());
        a["nWhich"] = std::to_string(which);
        // There is no record here, so SetSeriesDataFile takes all of its values as arguments.
        Element("", "SetSeriesDataFile", {}, a, sp_.retVal);
    }

    void Series(const RegionRecord& reg, int, const SeriesRecord& s, int) override {
        const Family family = FamilyOf(s.nType);
        const bool manual = s.nDataSource == kSourceManual;
        // Only series of a known family with manual or file data produce code. Manual values are
        // written inline. For file data the value list stays empty, which gives a null pointer,
        // and the data-file call follows the series call.
        if (family == Family::None || (!manual && s.nDataSource != kSourceFile)) return;
        // Data axis 2 when the series is set to the second axis, otherwise 1.
        const std::string axis = s.nSecondAxis != 0 ? "2" : "1";
        Values a = Base();
        const std::vector<std::string> values = manual ? Doubles(s.sValues.Value()) : std::vector<std::string>{};
        switch (family) {
            case Family::Bar: {
                Values f = PartValues(Part::Series, s, SeriesProperties(), "tKVR_BARSERIES");
                // A multicolour bar series has its colour replaced by KVR_COLOR_MULTI.
                if (s.nMultiColor != 0) f["nColor"] = sp_.color(KVR_COLOR_MULTI);
                f["nWhichDataAxis"] = axis;
                ListArgs(a, "pValues", "nCount", values, true);
                Element("tKVR_BARSERIES", "AddBarSeries", f, a, sp_.series);
                break;
            }
            case Family::Line: {
                Values f = PartValues(Part::Series, s, SeriesProperties(), "tKVR_LINESERIES");
                f["nWhichDataAxis"] = axis;
                ListArgs(a, "pValues", "nCount", values, true);
                // The points per column are written as a separate integer list.
                ListArgs(a, "pColumns", "nColumns", Longs(s.sPointsPerColumn.Value()), false);
                Element("tKVR_LINESERIES", "AddLineSeries", f, a, sp_.series);
                break;
            }
            case Family::Volume:
            case Family::HighLow: {
                ListArgs(a, "pValues", "nCount", values, true);
                ListArgs(a, "pColumns", "nColumns", Longs(s.sPointsPerColumn.Value()), false);
                // Volume and high-low series have no record, so the few values in f reach the call
                // as arguments.
                Values f;
                f["nWhichDataAxis"] = axis;
                if (family == Family::Volume) {
                    f["nColor"] = sp_.color(s.nColor);
                    Element("", "AddVolumeBarSeries", f, a, sp_.series);
                } else {
                    f["nStyle"] = Enum(kEnumHighLowStyle, s.nStyle);
                    Element("", "AddHighLowSeries", f, a, sp_.series);
                }
                break;
            }
            case Family::Gridless: {
                Values f = PartValues(Part::Series, s, SeriesProperties(), "tKVR_GRIDLESSSERIES");
                ListArgs(a, "pValues", "nCount", values, true);
                // The slice colours as stored, padding included.
                const std::string_view raw = s.sColors.Raw();
                // The stored text is cut at its first NUL byte, so zero padding does not produce
                // items.
                ListArgs(a, "pColors", "nColors", Longs(raw.substr(0, raw.find('\0'))), false);
                Element("tKVR_GRIDLESSSERIES", "AddGridlessSeries", f, a, sp_.series);
                break;
            }
            case Family::XY: {
                Values f = PartValues(Part::Series, s, SeriesProperties(), "tKVR_XYSERIES");
                f["nStyle"] = Enum(kEnumXYSeriesStyle, s.nStyle);
                // An nXYAxisPair of 1 uses the first X and Y axes, and any other value uses the
                // second pair. The chosen axes' alignment constants are passed to the library.
                const bool firstPair = s.nXYAxisPair == 1;
                f["nWhichXAxis"] = Enum(kEnumXYAxisAlignment, firstPair ? reg.xAxis1.nAlignment : reg.xAxis2.nAlignment);
                f["nWhichYAxis"] = Enum(kEnumXYAxisAlignment, firstPair ? reg.yAxis1.nAlignment : reg.yAxis2.nAlignment);
                // Each list follows its own source.
                const bool yFromFile = s.nDataSource2 == kSourceFile;
                // X values come from the first source. Y values come from sValues2 unless the
                // second source is a file; in that case Y is empty and a DataFile call with which
                // = 1 loads it.
                ListArgs(a, "pX", "nXCount", values, true);
                ListArgs(a, "pY", "nYCount", yFromFile ? std::vector<std::string>{} : Doubles(s.sValues2.Value()),
                         true);
                Element("tKVR_XYSERIES", "AddXYSeries", f, a, sp_.series);
                if (!manual) DataFile(s, 0);
                if (yFromFile) DataFile(s, 1);
                // Returns early so the common DataFile call after the switch is not written a
                // second time.
                return;
            }
            case Family::None: return;
        }
        // For every other family, a file-sourced series gets its data-file call right after the
        // series call.
        if (!manual) DataFile(s, 0);
    }

    void Object(const CustomObjectRecord& o, int) override {
        Values a = Base(false);
        // nCenterX and nCenterY repeat the left and top values.
        a["nNumber"] = std::to_string(o.nNumber);
        Values f{{"nLeft", std::to_string(o.nLeft)},          {"nTop", std::to_string(o.nTop)},
                 {"nCenterX", std::to_string(o.nLeft)},       {"nCenterY", std::to_string(o.nTop)},
                 {"nWidth", std::to_string(o.nWidth)},        {"nHeight", std::to_string(o.nHeight)},
                 {"nBackColor", sp_.color(o.nBackColor)},      {"nLineColor", sp_.color(o.nLineColor)},
                 {"nTransparency", std::to_string(o.nTransparency)}, {"nTextColor", sp_.color(o.nTextColor)},
                 {"nLineType", std::to_string(o.nLineType)},   {"nPenSize", std::to_string(o.nPenSize)},
                 {"nStartCap", Enum(kEnumLineAnchor, o.nStartCap)}, {"nEndCap", Enum(kEnumLineAnchor, o.nEndCap)},
                 {"nLineAlign", Enum(kEnumTextLineAlignment, o.nLineAlign)}};
        const char* call = nullptr;
        // Each object type picks its call and the fields its style needs; an unknown type writes
        // nothing.
        switch (o.nType) {
            case kObjectText:
                call = "COText";
                f["nStyle"] = Enum(kEnumBoxStyle, o.nStyle);
                a["sText"] = sp_.text(o.Text());
                a["sProperties"] = sp_.text(TextObjectOptions(o));
                break;
            case kObjectBox: call = "COBox", f["nStyle"] = Enum(kEnumBoxStyle, o.nStyle); break;
            case kObjectCircle: call = "COCircle", f["nStyle"] = Enum(kEnumCircleStyle, o.nStyle); break;
            case kObjectImage: call = "COImage", a["sFile"] = sp_.text(o.Text()); break;
            case kObjectSymbol:
                call = "COSymbol", f["nStyle"] = Enum(kEnumSymbol, o.nStyle), f["nColor"] = sp_.color(o.nBackColor);
                break;
            case kObjectLine:
            case kObjectPolygon: {
                call = o.nType == kObjectLine ? "COLine" : "COPolygon";
                f["nStyle"] = Enum(kEnumObjectLineStyle, o.nStyle);
                // Never more points than both lists hold, whatever the stated count says.
                std::vector<std::string> xs, ys;
                for (int k = 0; k < o.UsablePoints(); ++k)
                    xs.push_back(std::to_string(o.pXPoints[std::size_t(k)])),
                        ys.push_back(std::to_string(o.pYPoints[std::size_t(k)]));
                // The X and Y lists share the count parameter nPointCount. Both lists have the
                // same length, so the value written twice agrees.
                ListArgs(a, "pX", "nPointCount", xs, false);
                ListArgs(a, "pY", "nPointCount", ys, false);
                break;
            }
            default: return;
        }
        Element("", call, f, a, sp_.retVal);
    }

    // Runs after the walk: the helping grid is set first, and Draw is the last call of the body.
    void End(const ChartDocument& doc) override {
        const ControlProps& c = doc.control;
        Values a = Base(false);
        a["nSize"] = std::to_string(c.nHelpingGridSize);
        a["nColor"] = sp_.color(c.nHelpingGridColor);
        Element("", "SetHelpingGrid", {}, a, sp_.retVal);
        Element("", "Draw", {}, Base(false), sp_.retVal);
    }

    void DataString() {
        // Serialises the whole chart through WriteDataString; the const_cast is there because that
        // function takes a non-const document.
        const std::string text = WriteDataString(const_cast<ChartDocument&>(doc_), "");
        std::string literal;
        // The chart text in pieces of 80 characters, one literal per line.
        const std::string_view in = sp_.indent;
        // In C, adjacent string literals join into one array, so only the last piece ends with
        // ";". Example: a 170-byte text gives pieces of 80, 80 and 10 bytes.
        if (sp_.code == kDevC) {
            Line("    ", "static const char text[] =");
            for (std::size_t at = 0; at < text.size(); at += 80)
                Line(in, sp_.text(std::string_view(text).substr(at, 80)) + (at + 80 >= text.size() ? ";" : ""));
        } else {
            // In Python, adjacent bytes literals inside the parentheses join into one bytes
            // object.
            Line(in, "text = (");
            for (std::size_t at = 0; at < text.size(); at += 80)
                Line("        ", sp_.text(std::string_view(text).substr(at, 80)));
            Line(in, ")");
        }
        // Only hParent, the position 10, 10 and the text variable are set; every other parameter
        // of KVR_CreateChartFromFile gets 0.
        Values a = Base(false);
        a["hParent"] = std::string(sp_.parent);
        a["nLeft"] = a["nTop"] = "10";
        a["sText"] = "text";
        const std::string call = "KVR_CreateChartFromFile";
        std::vector<std::string> argv;
        // The parameter order comes from the header, as in Element.
        for (const CParam& p : CallNamed(call).params) argv.push_back(a.count(p.name) ? a[p.name] : "0");
        Line(sp_.code == kDevC ? "    " : in, std::string(sp_.retVal) + " = " + call + "(" + Joined(argv) + ")" +
                                               std::string(sp_.end));
        out_ += sp_.check(sp_.retVal, sp_.code == kDevC ? "    " : in);
    }

    // The constructor sets all four fields; out_ is rebuilt by each Body call.
    const ChartDocument& doc_;
    const int style_;
    const ProgramSpelling& sp_;
    std::string out_;
};

// ---- the frames ----------------------------------------------------------------------------

std::string CProgram(const std::string& body, bool complete) {
    // The body is inserted between the variable declarations and the final return 0. complete adds
    // the includes, a window to show the chart on Windows, and main; without complete, only
    // DoTheChart is written.
    std::string t;
    auto line = [&](std::string_view s) { (t += s) += "\r\n"; };
    line("/* The chart made with KVRDesigner, built through the Kelvra library (kelvra.h). */");
    if (complete) {
        line("#include <stdio.h>");
        line("#include <string.h>");
        line("#ifdef _WIN32");
        line("#include <windows.h>");
        line("#endif");
        line("");
        line("#include \"kelvra.h\"");
        line("");
        line("#define ID_KVR1 1001");
    } else {
        line("#include <string.h>");
        line("");
        line("#include \"kelvra.h\"");
    }
    line("");
    line("/* A text into a record's field, cut to the field's size as the library would cut it. */");
    // CField's KVR_PUT lines rely on this macro. It copies at most sizeof(field) - 1 bytes and
    // always terminates the field, matching the cut in Spelled.
    line("#define KVR_PUT(field, text) (strncpy((field), (text), sizeof(field) - 1), (field)[sizeof(field) - 1] = '\\0')");
    line("");
    line("/* Builds the chart: a chart control in the window hParent, or off screen when hParent is");
    line("   NULL. Returns 0, or the negative result of the call that failed. */");
    line("int32_t DoTheChart(void* hParent, int32_t nCtrlId) {");
    line("    int32_t nRetVal = 0, nRegion = 0, nSeries = 0;");
    // Casting to void keeps compilers from warning when the body never uses nRegion or nSeries, as
    // in the data-string style.
    line("    (void)nRegion, (void)nSeries;");
    t += body;
    line("    return 0;");
    line("}");
    if (!complete) return t;
    line("");
    line("#ifdef _WIN32");
    line("/* Without a file name: the chart in a window of its own, until it is closed. */");
    line("static LRESULT CALLBACK ChartWindow(HWND w, UINT msg, WPARAM wp, LPARAM lp) {");
    line("    if (msg == WM_DESTROY) PostQuitMessage(0);");
    line("    return DefWindowProcA(w, msg, wp, lp);");
    line("}");
    line("");
    line("static int ShowInWindow(void) {");
    line("    WNDCLASSA wc = {0};");
    line("    HWND w;");
    line("    MSG m;");
    line("    int32_t rc;");
    line("    wc.lpfnWndProc = ChartWindow;");
    line("    wc.hInstance = GetModuleHandleA(NULL);");
    line("    wc.hCursor = LoadCursor(NULL, IDC_ARROW);");
    line("    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);");
    line("    wc.lpszClassName = \"KelvraChart\";");
    line("    RegisterClassA(&wc);");
    line("    w = CreateWindowA(\"KelvraChart\", \"Kelvra\", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,");
    line("                      1000, 750, NULL, NULL, wc.hInstance, NULL);");
    // In the window path, the control is created inside the new window with id ID_KVR1. A negative
    // result shows the library's error text and ends with 1.
    line("    rc = DoTheChart(w, ID_KVR1);");
    line("    if (rc < 0) {");
    line("        MessageBoxA(w, KVR_ErrorText(rc), \"Kelvra\", MB_OK);");
    line("        return 1;");
    line("    }");
    line("    while (GetMessageA(&m, NULL, 0, 0) > 0) {");
    line("        TranslateMessage(&m);");
    line("        DispatchMessageA(&m);");
    line("    }");
    line("    return 0;");
    line("}");
    line("#endif");
    line("");
    line("int main(int argc, char** argv) {");
    line("    int32_t rc;");
    // With no argument, the Windows build shows the chart in a window; elsewhere the program
    // prints its usage and exits with 2.
    line("    if (argc < 2) {");
    line("#ifdef _WIN32");
    line("        return ShowInWindow();");
    line("#else");
    line("        fprintf(stderr, \"usage: %s PICTURE (.png, .svg, .pdf)\\n\", argv[0]);");
    line("        return 2;");
    line("#endif");
    line("    }");
    // With a file argument, the chart is built off screen with a null parent and drawn to that
    // file. Any failure prints the error text and exits with 1; on success the chart is deleted
    // before exiting.
    line("    rc = DoTheChart(NULL, ID_KVR1);");
    line("    if (rc >= 0) rc = KVR_Draw2File(ID_KVR1, argv[1], 0, 0, 0);");
    line("    if (rc < 0) {");
    line("        fprintf(stderr, \"%s: %s\\n\", argv[1], KVR_ErrorText(rc));");
    line("        return 1;");
    line("    }");
    line("    KVR_DeleteChart(ID_KVR1);");
    line("    return 0;");
    line("}");
    return t;
}

// Has the same shape as the C frame but no window path. complete adds sys, the control id and a
// __main__ block that draws to the file named on the command line.
std::string PythonProgram(const std::string& body, bool complete) {
    std::string t;
    auto line = [&](std::string_view s) { (t += s) += "\r\n"; };
    line("# The chart made with KVRDesigner, built through the Kelvra library (kelvra.py, ctypes).");
    if (complete) line("import sys");
    line("from ctypes import byref, c_double, c_int32");
    line("");
    line("from kelvra import *");
    line("");
    if (complete) {
        line("ID_KVR1 = 1001");
        line("");
    }
    line("");
    line("def do_the_chart(parent, ctrl_id):");
    line("    \"\"\"Builds the chart: a chart control in the window parent, or off screen when parent is");
    line("    None. Returns 0, or the negative result of the call that failed.\"\"\"");
    // Initialises the variables the body assigns, so a body that never adds a region or series
    // still runs.
    line("    rc = region = series = 0");
    t += body;
    line("    return 0");
    if (!complete) return t;
    line("");
    line("");
    line("if __name__ == \"__main__\":");
    line("    if len(sys.argv) < 2:");
    line("        sys.exit(\"usage: %s PICTURE (.png, .svg, .pdf)\" % sys.argv[0])");
    line("    rc = do_the_chart(None, ID_KVR1)");
    line("    if rc >= 0:");
    // The file name is encoded to bytes because the library takes texts as bytes, as PythonText
    // writes them.
    line("        rc = KVR_Draw2File(ID_KVR1, sys.argv[1].encode(), 0, 0, 0)");
    line("    if rc < 0:");
    line("        sys.exit(\"%s: %s\" % (sys.argv[1], KVR_ErrorText(rc).decode()))");
    line("    KVR_DeleteChart(ID_KVR1)");
    return t;
}

}  // namespace

// Any code other than Python gets the C frame, and SpellingOf also falls back to C, so an unknown
// code yields C text throughout. complete counts only when it equals 1.
std::string GenerateProgramSource(const ChartDocument& doc, int style, int complete, int code) {
    const ProgramSpelling& sp = SpellingOf(code);
    // Anything but the compact and data-string styles is the extended one.
    const int s = style == kStyleCompact || style == kStyleDataString ? style : kStyleExtended;
    // By this point, styles other than compact and data string have been mapped to extended.
    const std::string body = ProgramWriter(doc, s, sp).Body();
    return code == kDevPython ? PythonProgram(body, complete == 1) : CProgram(body, complete == 1);
}

}  // namespace kvr
