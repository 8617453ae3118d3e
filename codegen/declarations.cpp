/*
 * Builds the text of each declaration file from a parsed LibraryHeader. PowerBasic, VisualBasic6,
 * VisualBasicNet and Python walk the header's constants, records and calls, and add the colour
 * table and watermark constants. Bcx writes only colours and watermark constants over an include
 * of kelvra.h. Each language has its own spelling functions for parameters and fields; ParamList
 * applies one to a call's parameters and Wrapped joins them into a declaration.
 * LibraryDeclarations runs every generator once, DeclarationFileFor maps a system code to a file
 * name, and ExportList lists each call with its stack byte count.
 */
#include "declarations.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "dev_systems.h"
#include "named_colors.h"
#include "source_names.h"

namespace kvr {

namespace {

// Trailing parameters the generated programs leave out: the BASIC declarations make
// them optional (0 or an empty text).
int OptionalTail(std::string_view call) {
    // The count is taken from the end of the parameter list: ParamList marks parameter i optional
    // when i >= size - count, so a call of 7 parameters with a count of 5 gets parameters 2 to 6
    // optional. Any call not named here has none.
    if (call == "KVR_Draw2File") return 3;
    if (call == "KVR_Draw2Printer") return 5;
    if (call == "KVR_AddDataAxis" || call == "KVR_AddXAxis" || call == "KVR_AddYAxis") return 2;
    return 0;
}

// Visual Basic 6 lays out its Types with 4-byte alignment; the chart record then has
// two bytes of padding, which these exports take.
std::string_view Vb6Export(std::string_view call) {
    // Only VisualBasic6 uses this; when the name differs it writes an Alias clause, so the VB6
    // program calls the C name while reaching the VB export.
    if (call == "KVR_CreateChartI") return "KVR_CreateChartIVB";
    if (call == "KVR_CreateChartOnDCI") return "KVR_CreateChartOnDCIVB";
    return call;
}

// Calls and records only the C interface and the routes above need.
bool ForVbOnly(std::string_view name) { return name.size() > 2 && name.substr(name.size() - 2) == "VB"; }

// Zero is written as a bare 0. Any other value gets the BASIC &H prefix and eight upper-case hex
// digits; the unsigned cast turns a negative ARGB such as -1 into &HFFFFFFFF instead of a signed
// number.
std::string Hex(int32_t v) {
    if (v == 0) return "0";
    char buf[16];
    std::snprintf(buf, sizeof buf, "&H%08X", static_cast<unsigned>(v));
    return buf;
}

// Lines end with CR LF, as the programs that include them expect on Windows.
class Text {
public:
    // Appends with no line end, for lines assembled from pieces that close with their own "\r\n".
    Text& operator<<(std::string_view s) {
        out_.append(s);
        return *this;
    }
    // Called with no argument, writes an empty line.
    void Line(std::string_view s = {}) { out_.append(s).append("\r\n"); }
    // Moves the buffer out, leaving this Text's string valid but unspecified, so each generator
    // calls it once, as its last step.
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// A declaration with its parameters, continued with " _" where the line grows long.
std::string Wrapped(std::string_view head, const std::vector<std::string>& params, std::string_view tail,
                    std::string_view indent) {
    // lineStart holds where the current output line begins, so the length test below measures only
    // that line and not the whole declaration.
    std::string out(head);
    out += '(';
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i) {
            out += ',';
            // Before each parameter after the first, the current line plus the next parameter is
            // tested against 100 characters. A line at 90 with a 15-character parameter comes to
            // 105, so it ends with " _" and CR LF and the next line starts with the indent. The
            // first parameter always stays on the head's line, and a single parameter over 100 is
            // never split.
            if (out.size() - lineStart + params[i].size() > 100) {
                out += " _\r\n";
                lineStart = out.size();
                out += indent;
            } else {
                out += ' ';
            }
        }
        out += params[i];
    }
    // The tail follows the closing parenthesis, e.g. a result type such as " AS LONG"; it is empty
    // for a sub.
    out += ')';
    out += tail;
    return out;
}

// ---- PowerBASIC ----------------------------------------------------------------------

std::string PbParam(const CParam& p, bool optional) {
    // Numbers and handles go BYVAL. Texts, Doubles, Longs and records carry no BYVAL, so
    // PowerBASIC passes them by reference and an array's first element or a record variable is
    // handed over as an address.
    std::string s = optional ? "OPTIONAL " : "";
    switch (p.type) {
        case CType::Int: return s + "BYVAL " + p.name + " AS LONG";
        case CType::Double: return s + "BYVAL " + p.name + " AS DOUBLE";
        case CType::Handle: return s + "BYVAL " + p.name + " AS LONG";
        case CType::Text: return s + p.name + " AS ASCIIZ";
        case CType::Doubles: return s + p.name + " AS DOUBLE";
        case CType::Longs: return s + p.name + " AS LONG";
        // Any other type is a record, spelled with the record name the parameter carries.
        default: return s + p.name + " AS " + p.record;
    }
}

// Char arrays become fixed-length ASCIIZ strings of the field's length, pointers DWORD; every
// other type falls to LONG.
std::string PbField(const CField& f) {
    switch (f.type) {
        case CType::Double: return f.name + " AS DOUBLE";
        case CType::CharArray: return f.name + " AS ASCIIZ * " + std::to_string(f.length);
        case CType::Pointer: return f.name + " AS DWORD";
        default: return f.name + " AS LONG";
    }
}

// ---- Visual Basic 6 ------------------------------------------------------------------

std::string Vb6Param(const CParam& p, bool optional) {
    std::string s = optional ? "Optional " : "";
    // Only optional numbers, handles and texts get a default: = "" for a text, = 0 otherwise.
    // Optional Doubles, Longs and records get the Optional keyword alone.
    const std::string tail = optional ? (p.type == CType::Text ? " = \"\"" : " = 0") : "";
    switch (p.type) {
        case CType::Int:
        case CType::Handle: return s + "ByVal " + p.name + " As Long" + tail;
        case CType::Double: return s + "ByVal " + p.name + " As Double" + tail;
        // In a VB6 Declare, a String passed ByVal reaches the callee as a pointer to an ANSI C
        // text.
        case CType::Text: return s + "ByVal " + p.name + " As String" + tail;
        case CType::Doubles: return s + p.name + " As Double";
        case CType::Longs: return s + p.name + " As Long";
        default: return s + p.name + " As " + p.record;
    }
}

// There is no Pointer case here, so a pointer field falls to the default and is written As Long.
std::string Vb6Field(const CField& f) {
    switch (f.type) {
        case CType::Double: return f.name + " As Double";
        case CType::CharArray: return f.name + " As String * " + std::to_string(f.length);
        default: return f.name + " As Long";
    }
}

// ---- Visual Basic .NET -----------------------------------------------------------------

std::string NetParam(const CParam& p, bool optional) {
    // A Declare passes a String ByVal as VB6 did (the callee may write into it), which
    // .NET does only on Windows; a plain C text is what the library takes everywhere.
    std::string s = std::string(p.type == CType::Text ? "<MarshalAs(UnmanagedType.LPStr)> " : "") +
                    (optional ? "Optional " : "");
    const std::string tail = optional ? (p.type == CType::Text ? " = \"\"" : " = 0") : "";
    switch (p.type) {
        // A VB.NET Integer is 32 bits, matching the C int; a VB.NET Long would be 64.
        case CType::Int: return s + "ByVal " + p.name + " As Integer" + tail;
        case CType::Handle: return s + "ByVal " + p.name + " As IntPtr";
        case CType::Double: return s + "ByVal " + p.name + " As Double" + tail;
        case CType::Text: return s + "ByVal " + p.name + " As String" + tail;
        // Arrays and records go ByRef, so the callee receives the address of the first element or
        // of the structure.
        case CType::Doubles: return s + "ByRef " + p.name + " As Double";
        case CType::Longs: return s + "ByRef " + p.name + " As Integer";
        default: return s + "ByRef " + p.name + " As " + p.record;
    }
}

// A char array becomes a fixed inline buffer of SizeConst characters; pointers become IntPtr, so
// they take the pointer width of whichever platform runs the program.
std::string NetField(const CField& f) {
    switch (f.type) {
        case CType::Double: return "Public " + f.name + " As Double";
        case CType::CharArray:
            return "<MarshalAs(UnmanagedType.ByValTStr, SizeConst:=" + std::to_string(f.length) + ")> Public " +
                   f.name + " As String";
        case CType::Pointer: return "Public " + f.name + " As IntPtr";
        default: return "Public " + f.name + " As Integer";
    }
}

using ParamSpelling = std::string (*)(const CParam&, bool);

std::vector<std::string> ParamList(const CCall& c, ParamSpelling spell) {
    std::vector<std::string> out;
    // The comparison is done in int so that an optional count larger than the list makes size -
    // optional negative and marks every parameter optional, instead of wrapping around as an
    // unsigned difference would.
    const int optional = OptionalTail(c.name);
    for (std::size_t i = 0; i < c.params.size(); ++i)
        out.push_back(spell(c.params[i], int(i) >= int(c.params.size()) - optional));
    return out;
}

// Written into every file's opening comment, after "' " in the BASIC files and inside the Python
// docstring.
const char* kHeaderNote =
    "made by the build from kelvra.h and the library's list of calls; the names the designer's generated "
    "programs use";

std::string PowerBasic(const LibraryHeader& h) {
    Text t;
    t.Line("' kelvra.inc - the Kelvra charting library (kelvra.dll) for PowerBASIC,");
    t << "' " << kHeaderNote << ".\r\n";
    t.Line("' Your own watermark: the KVR_USERWM equates at the end.");
    // The %KELVRA_INC equate guards the whole file, so including it twice defines nothing twice.
    t.Line("#IF NOT %DEF(%KELVRA_INC)");
    t.Line("%KELVRA_INC = 1");
    t.Line();
    t.Line("' ---- constants");
    for (const auto& [name, value] : h.constants) t.Line("%" + name + " = " + std::to_string(value));
    t.Line();
    t.Line("' ---- named colours (ARGB)");
    for (const NamedColor& c : ColorTable()) t.Line(std::string("%Color") + c.name + " = " + Hex(c.value));
    t.Line();
    t.Line("' ---- records (byte-packed, as the library reads them)");
    for (const CRecord& r : h.records) {
        // Names ending in VB are skipped in every generator here; VB6 reaches those exports only
        // through the Alias from Vb6Export.
        if (ForVbOnly(r.name)) continue;
        t.Line("TYPE " + r.name);
        for (const CField& f : r.fields) t.Line("    " + PbField(f));
        t.Line("END TYPE");
    }
    t.Line();
    t.Line("' ---- calls");
    for (const CCall& c : h.calls) {
        if (ForVbOnly(c.name)) continue;
        const bool sub = c.result == CType::Void;
        std::string head = std::string(sub ? "DECLARE SUB " : "DECLARE FUNCTION ") + c.name + " LIB \"kelvra.dll\" ALIAS \"" +
                           c.name + "\" ";
        // A text result is declared AS DWORD, so the program receives the C text's address as a
        // number; Double results are DOUBLE, and every other result type is LONG.
        std::string tail = sub ? "" : c.result == CType::Double ? " AS DOUBLE" : c.result == CType::Text ? " AS DWORD"
                                                                                                            : " AS LONG";
        t.Line(Wrapped(head, ParamList(c, PbParam), tail, "    "));
    }
    t.Line();
    t.Line("' ---- your watermark (KVR_SetWatermark): no text, no watermark");
    // KVR_USERWM alone is a text, written as a $ string equate; the others are % numeric equates.
    for (const WatermarkDefault& w : WatermarkDefaults())
        t.Line(w.name == "KVR_USERWM" ? "$" + std::string(w.name) + " = \"" + std::string(w.text) + "\""
                                      : "%" + std::string(w.name) + " = " + std::to_string(w.value));
    t.Line("#ENDIF");
    return t.Take();
}

// Takes no header, because the generated file includes kelvra.h for the calls, records and KVR_
// constants and adds only colours and watermark constants.
std::string Bcx() {
    Text t;
    t.Line("' kelvrabcx.inc - the Kelvra charting library (kelvra.dll) for BCX,");
    t << "' " << kHeaderNote << ".\r\n";
    t.Line("' The calls, records and KVR_ constants are those of kelvra.h (keep it beside this file);");
    t.Line("' link with kelvra.lib (MSVC, Pelles C) or libkelvra.dll.a (MinGW).");
    t.Line("#include \"kelvra.h\"");
    t.Line();
    t.Line("' ---- named colours (ARGB)");
    for (const NamedColor& c : ColorTable()) t.Line(std::string("CONST Color") + c.name + " = " + Hex(c.value));
    t.Line();
    t.Line("' ---- your watermark (KVR_SetWatermark): no text, no watermark");
    for (const WatermarkDefault& w : WatermarkDefaults())
        t.Line("CONST " + std::string(w.name) + " = " +
               (w.name == "KVR_USERWM" ? "\"" + std::string(w.text) + "\"" : std::to_string(w.value)));
    return t.Take();
}

std::string VisualBasic6(const LibraryHeader& h) {
    Text t;
    // VB6 reads the module name from this attribute line, so it comes before every other line.
    t.Line("Attribute VB_Name = \"Kelvra\"");
    t.Line("' kelvra.bas - the Kelvra charting library (kelvra.dll) for Visual Basic 6,");
    t << "' " << kHeaderNote << ".\r\n";
    t.Line("' Your own watermark: the KVR_USERWM constants at the end.");
    t.Line("Option Explicit");
    t.Line();
    t.Line("' ---- constants");
    for (const auto& [name, value] : h.constants) t.Line("Public Const " + name + " As Long = " + std::to_string(value));
    t.Line();
    t.Line("' ---- named colours (ARGB)");
    for (const NamedColor& c : ColorTable())
        t.Line(std::string("Public Const ") + c.name + " As Long = " + Hex(c.value));
    t.Line();
    t.Line("' ---- records; texts are fixed-length strings of the record's size");
    for (const CRecord& r : h.records) {
        if (ForVbOnly(r.name)) continue;
        t.Line("Public Type " + r.name);
        for (const CField& f : r.fields) t.Line("    " + Vb6Field(f));
        t.Line("End Type");
    }
    t.Line();
    t.Line("' ---- calls (a Type's Long fields are aligned to 4 bytes: the chart record goes to the");
    t.Line("' exports that read it so)");
    for (const CCall& c : h.calls) {
        if (ForVbOnly(c.name)) continue;
        const bool sub = c.result == CType::Void;
        std::string head = std::string(sub ? "Public Declare Sub " : "Public Declare Function ") + c.name +
                           " Lib \"kelvra.dll\" ";
        if (Vb6Export(c.name) != c.name) head += "Alias \"" + std::string(Vb6Export(c.name)) + "\" ";
        // There is no text case here, so a text result comes out As Long, the address as a number.
        std::string tail = sub ? "" : c.result == CType::Double ? " As Double" : " As Long";
        t.Line(Wrapped(head, ParamList(c, Vb6Param), tail, "    "));
    }
    t.Line();
    t.Line("' ---- your watermark (KVR_SetWatermark): no text, no watermark");
    for (const WatermarkDefault& w : WatermarkDefaults())
        t.Line(w.name == "KVR_USERWM" ? "Public Const " + std::string(w.name) + " As String = \"" + std::string(w.text) + "\""
                                      : "Public Const " + std::string(w.name) + " As Long = " + std::to_string(w.value));
    return t.Take();
}

std::string VisualBasicNet(const LibraryHeader& h) {
    Text t;
    t.Line("' Kelvra.vb - the Kelvra charting library for Visual Basic .NET: kelvra.dll on Windows,");
    t.Line("' libkelvra.so on Linux. With Imports Kelvra the calls and constants need no qualifier;");
    t.Line("' the records, colours and enumerations are Kelvra.tKVR_CHART, Kelvra.KVR_Colors.Red ...");
    t << "' " << kHeaderNote << ".\r\n";
    t.Line("Option Strict Off");
    t.Line("Imports System.Runtime.InteropServices");
    t.Line();
    t.Line("Namespace Global.Kelvra");
    t.Line();
    t.Line("    Public Enum KVR_Colors As Integer");
    for (const NamedColor& c : ColorTable())
        t.Line("        " + std::string(std::string_view(c.name) == "Default" ? "ColorDefault" : c.name) + " = " +
               Hex(c.value));
    t.Line("    End Enum");
    // The enumerations the generated text qualifies its constants with, in table order.
    std::vector<std::string_view> order;
    // The map sorts by name, so order records each enum's first appearance and the enums are
    // written in table order. Constants with no vbNetEnum are left out. A name seen again in the
    // same enum is dropped, keeping its first value: two rows of Red in one enum give one member
    // with the first row's value.
    std::map<std::string_view, std::vector<EnumConstant>> groups;
    for (const EnumConstant& e : EnumConstants()) {
        if (e.vbNetEnum.empty()) continue;
        auto& g = groups[e.vbNetEnum];
        if (g.empty()) order.push_back(e.vbNetEnum);
        if (std::none_of(g.begin(), g.end(), [&](const EnumConstant& x) { return x.name == e.name; })) g.push_back(e);
    }
    for (std::string_view name : order) {
        t.Line();
        t.Line("    Public Enum " + std::string(name) + " As Integer");
        for (const EnumConstant& e : groups[name])
            t.Line("        " + std::string(e.name) + " = " + std::to_string(e.value));
        t.Line("    End Enum");
    }
    for (const CRecord& r : h.records) {
        if (ForVbOnly(r.name)) continue;
        t.Line();
        // Packed records get Pack:=1 with ANSI strings, so the structure's byte layout matches the
        // library's packed record; the others keep the default sequential layout.
        t.Line(r.packed ? "    <StructLayout(LayoutKind.Sequential, Pack:=1, CharSet:=CharSet.Ansi)>"
                        : "    <StructLayout(LayoutKind.Sequential)>");
        t.Line("    Public Structure " + r.name);
        for (const CField& f : r.fields) t.Line("        " + NetField(f));
        t.Line("    End Structure");
    }
    t.Line();
    t.Line("    Public Module Library");
    for (const auto& [name, value] : h.constants)
        t.Line("        Public Const " + name + " As Integer = " + std::to_string(value));
    t.Line();
    t.Line("        ' your watermark (KVR_SetWatermark): no text, no watermark");
    for (const WatermarkDefault& w : WatermarkDefaults())
        t.Line(w.name == "KVR_USERWM"
                   ? "        Public Const " + std::string(w.name) + " As String = \"" + std::string(w.text) + "\""
                   : "        Public Const " + std::string(w.name) + " As Integer = " + std::to_string(w.value));
    t.Line();
    for (const CCall& c : h.calls) {
        if (ForVbOnly(c.name)) continue;
        const bool sub = c.result == CType::Void;
        // Declare Ansi marshals String arguments as ANSI. The library is named without an
        // extension, so the runtime can resolve it to kelvra.dll or libkelvra.so, as the file's
        // opening comment says.
        std::string head = std::string(sub ? "        Public Declare Ansi Sub " : "        Public Declare Ansi Function ") +
                           c.name + " Lib \"kelvra\" ";
        // A text result is IntPtr, so the caller receives the C pointer itself rather than a
        // String the runtime builds from it.
        std::string tail = sub ? "" : c.result == CType::Double ? " As Double" : c.result == CType::Text ? " As IntPtr"
                                                                                                            : " As Integer";
        t.Line(Wrapped(head, ParamList(c, NetParam), tail, "            "));
    }
    t.Line("    End Module");
    t.Line();
    t.Line("End Namespace");
    return t.Take();
}

// ---- Python (ctypes) ------------------------------------------------------------------

std::string PyType(CType t, const std::string& record) {
    switch (t) {
        case CType::Int: return "c_int32";
        case CType::Double: return "c_double";
        case CType::Handle: return "c_void_p";
        case CType::Text: return "c_char_p";
        case CType::Doubles: return "POINTER(c_double)";
        case CType::Longs: return "POINTER(c_int32)";
        case CType::Void: return "None";
        case CType::Pointer: return "c_void_p";
        default: return "POINTER(" + record + ")";
    }
}

std::string PyField(const CField& f) {
    switch (f.type) {
        case CType::Double: return "(\"" + f.name + "\", c_double)";
        case CType::CharArray: return "(\"" + f.name + "\", c_char * " + std::to_string(f.length) + ")";
        case CType::Pointer: return "(\"" + f.name + "\", c_void_p)";
        default: return "(\"" + f.name + "\", c_int32)";
    }
}

std::string Python(const LibraryHeader& h) {
    Text t;
    t.Line("\"\"\"kelvra.py - the Kelvra charting library for Python (ctypes): kelvra.dll on Windows,");
    t.Line("libkelvra.so elsewhere, with its records, constants and named colours.");
    t << kHeaderNote << ".\r\n";
    t.Line("");
    t.Line("The library is looked for in the folder KELVRA_LIBRARY_PATH names, beside this file, in the");
    t.Line("lib folder of the prefix it was installed into, then where the system looks for libraries.");
    t.Line("Texts are bytes (b\"...\"); records go by reference (byref(t)), lists as ctypes arrays.");
    t.Line("\"\"\"");
    t.Line("import os");
    t.Line("import sys");
    t.Line("from ctypes import CDLL, POINTER, Structure, byref, c_char, c_char_p, c_double, c_int32, c_void_p");
    t.Line("");
    // This placeholder is replaced at the end of the generated file by every name starting with
    // KVR_ or tKVR_, which includes the KVR_Colors class.
    t.Line("__all__ = []  # filled below: every call, record, constant and KVR_Colors");
    t.Line("");
    t.Line("");
    t.Line("def _load():");
    t.Line("    here = os.path.dirname(os.path.abspath(__file__))");
    t.Line("    if sys.platform == \"win32\":");
    t.Line("        from ctypes import WinDLL");
    t.Line("        name, loader = \"kelvra.dll\", WinDLL");
    t.Line("    else:");
    t.Line("        name, loader = \"libkelvra.so\", CDLL");
    t.Line("    folders = [os.environ.get(\"KELVRA_LIBRARY_PATH\", \"\"), here,");
    t.Line("               os.path.normpath(os.path.join(here, \"..\", \"..\", \"..\", \"lib\"))]");
    t.Line("    for folder in folders:");
    t.Line("        path = os.path.join(folder, name)");
    t.Line("        if folder and os.path.isfile(path):");
    t.Line("            return loader(path)");
    t.Line("    try:");
    t.Line("        return loader(name)");
    t.Line("    except OSError:");
    t.Line("        raise OSError(\"kelvra: %s is neither beside kelvra.py nor where the system looks for libraries\" % name)");
    t.Line("");
    t.Line("");
    t.Line("_lib = _load()");
    t.Line("");
    t.Line("# ---- constants");
    for (const auto& [name, value] : h.constants) t.Line(name + " = " + std::to_string(value));
    t.Line("");
    t.Line("");
    t.Line("class KVR_Colors:");
    t.Line("    \"\"\"The named colours (ARGB, as signed 32-bit values).\"\"\"");
    for (const NamedColor& c : ColorTable()) t.Line("    " + std::string(c.name) + " = " + std::to_string(c.value));
    for (const CRecord& r : h.records) {
        if (ForVbOnly(r.name)) continue;
        t.Line("");
        t.Line("");
        t.Line("class " + r.name + "(Structure):");
        // _pack_ = 1 lays the ctypes structure out byte by byte, matching the packed record.
        if (r.packed) t.Line("    _pack_ = 1");
        t.Line("    _fields_ = [");
        for (const CField& f : r.fields) t.Line("        " + PyField(f) + ",");
        t.Line("    ]");
    }
    t.Line("");
    t.Line("");
    // Setting restype and argtypes makes ctypes convert the arguments and the result by the C
    // types; without them, ctypes passes every argument as an int and returns an int.
    t.Line("def _call(name, result, *arguments):");
    t.Line("    function = getattr(_lib, name)");
    t.Line("    function.restype = result");
    t.Line("    function.argtypes = list(arguments)");
    t.Line("    return function");
    t.Line("");
    t.Line("");
    t.Line("# ---- calls");
    for (const CCall& c : h.calls) {
        if (ForVbOnly(c.name)) continue;
        // Each call's ctypes function is fetched once at import, with the result type first and
        // then one type per parameter in order.
        std::string line = c.name + " = _call(\"" + c.name + "\", " + PyType(c.result, "");
        for (const CParam& p : c.params) line += ", " + PyType(p.type, p.record);
        t.Line(line + ")");
    }
    t.Line("");
    t.Line("__all__ = [n for n in dir() if n.startswith((\"KVR_\", \"tKVR_\"))]");
    return t.Take();
}

}  // namespace

// Only KVR_USERWM is treated as a text by the generators, which compare names against it; the
// others are written with their numbers.
std::vector<WatermarkDefault> WatermarkDefaults() {
    return {
        {"KVR_USERWM", "", 0},
        {"KVR_USERWMCOLOR", "", 0},
        {"KVR_USERWMLUCENT", "", 64},
        {"KVR_USERWMALIGN", "", 9},  // across the chart
        {"KVR_USERFONTSIZE", "", 0},
    };
}

// Bcx is the only generator that does not read the header.
std::vector<DeclarationFile> LibraryDeclarations(const LibraryHeader& header) {
    return {
        {"kelvra.inc", PowerBasic(header)},
        {"kelvrabcx.inc", Bcx()},
        {"kelvra.bas", VisualBasic6(header)},
        {"Kelvra.vb", VisualBasicNet(header)},
        {"kelvra.py", Python(header)},
    };
}

// Every other code gets an empty name, the DLL systems C and Python included.
std::string_view DeclarationFileFor(int code) {
    switch (code) {
        case kDevPowerBasic: return "kelvra.inc";
        case kDevBcx: return "kelvrabcx.inc";
        case kDevVb6Dll: return "kelvra.bas";
        case kDevVbNetDll: return "Kelvra.vb";
        default: return {};
    }
}

std::string ExportList(const LibraryHeader& header) {
    std::string out;
    // Each line is the call's name, a space and its StackBytes; lines end with LF only, unlike the
    // CR LF of the declaration files.
    for (const CCall& c : header.calls) out += c.name + " " + std::to_string(c.StackBytes()) + "\n";
    return out;
}

}  // namespace kvr
