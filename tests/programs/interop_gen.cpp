// kvr_interopgen KELVRAX_IDL OUT_VB: the interop definitions a Visual Basic .NET program
// gets for KelvraX from its type library, written from kelvrax.idl: the enumerations, the
// interfaces with the library's GUIDs and members, an interface per coclass, and the
// control as the form designer's wrapper offers it (AxKelvra.AxKelvraX: parameterized
// properties as get_ functions, the font as a System.Drawing.Font). The generated
// ActiveX text is compiled against them, so every member and argument list it uses must
// exist in the control's object model.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One argument of an IDL method. retval marks the out parameter that becomes the VB result, and
// defaultValue holds the text inside defaultvalue(...) as written.
struct Param {
    std::string type, name, defaultValue;
    bool retval = false;
};

// params keep their declared order, retval included.
struct Member {
    std::string kind;  // "method", "propget", "propput", "propputref"
    std::string name;
    std::vector<Param> params;
};

// guid is the text of the interface's uuid attribute.
struct Interface {
    std::string name, guid;
    std::vector<Member> members;
};

// Removes whitespace at both ends; a string of blanks becomes empty.
std::string Trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.erase(s.begin());
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s;
}

// The VB type of an IDL type ("long", "BSTR", "IKelvraAxis*").
std::string VbType(std::string t) {
    t = Trim(t);
    while (!t.empty() && t.back() == '*') t = Trim(t.substr(0, t.size() - 1));
    if (t == "long") return "Integer";
    if (t == "double") return "Double";
    if (t == "BSTR") return "String";
    if (t == "VARIANT_BOOL") return "Boolean";
    if (t == "IFontDisp") return "Object";
    return t;
}

// Example: "[in, defaultvalue(0)] long Index" gives attrs "in, defaultvalue(0)", default "0", type
// "long" and name "Index".
Param ParseParam(std::string p) {
    Param out;
    p = Trim(p);
    std::smatch m;
    std::string attrs;
    // A leading bracket means attributes, read up to the first closing bracket.
    if (p.size() && p[0] == '[') {
        std::size_t close = p.find(']');
        attrs = p.substr(1, close - 1);
        p = Trim(p.substr(close + 1));
    }
    out.retval = attrs.find("retval") != std::string::npos;
    if (std::regex_search(attrs, m, std::regex(R"(defaultvalue\(([^)]*)\))"))) out.defaultValue = m[1];
    // The split falls after the last blank or star, so "BSTR *pVal" gives type "BSTR *" and name
    // "pVal". A single word, where npos + 1 wraps to 0, gives an empty type and the word as name.
    std::size_t split = p.find_last_of(" *");
    out.type = Trim(p.substr(0, split + 1));
    out.name = Trim(p.substr(split + 1));
    return out;
}

// Splits on top-level commas only. Depth counts brackets and parentheses, so the comma in "[in,
// defaultvalue(1)]" stays within its parameter.
std::vector<Param> ParseParams(const std::string& list) {
    std::vector<Param> out;
    if (Trim(list).empty()) return out;
    int depth = 0;
    std::string cur;
    for (char c : list) {
        if (c == '[' || c == '(') ++depth;
        if (c == ']' || c == ')') --depth;
        if (c == ',' && depth == 0) {
            out.push_back(ParseParam(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The text after the last comma is the final parameter.
    out.push_back(ParseParam(cur));
    return out;
}

// Example: a long Index defaulting to 0 becomes "Optional ByVal Index As Integer = 0". retval
// parameters are left out, since they become the result type.
std::string Arguments(const std::vector<Param>& params) {
    std::string out;
    for (const Param& p : params) {
        if (p.retval) continue;
        if (!out.empty()) out += ", ";
        if (!p.defaultValue.empty()) out += "Optional ";
        out += "ByVal " + p.name + " As " + VbType(p.type);
        if (!p.defaultValue.empty()) out += " = " + p.defaultValue;
    }
    return out;
}

// An empty result tells callers to write a Sub instead of a Function.
std::string ResultType(const Member& m) {
    for (const Param& p : m.params)
        if (p.retval) return VbType(p.type);
    return {};
}

// One interface's members; `wrapper` spells parameterized properties as get_ functions
// and the font as System.Drawing.Font, as the control's form wrapper does.
void WriteMembers(std::ostream& out, const Interface& i, bool wrapper, const char* indent) {
    // Accessors are grouped by name, and order keeps their first appearance, because iterating the
    // map would sort them by name.
    std::map<std::string, std::vector<const Member*>> props;
    std::vector<std::string> order;
    for (const Member& m : i.members) {
        if (m.kind == "method") {
            const std::string result = ResultType(m);
            // A method with a retval becomes a Function of that type, and one without becomes a
            // Sub.
            out << indent << (result.empty() ? "Sub " : "Function ") << m.name << "(" << Arguments(m.params) << ")"
                << (result.empty() ? "" : " As " + result) << "\n";
            continue;
        }
        if (!props.count(m.name)) order.push_back(m.name);
        props[m.name].push_back(&m);
    }
    for (const std::string& name : order) {
        const auto& ms = props[name];
        const Member* get = nullptr;
        bool put = false;
        for (const Member* m : ms) {
            if (m->kind == "propget") get = m;
            else put = true;
        }
        // A property that can only be put is not written.
        if (!get) continue;
        const std::string args = Arguments(get->params);
        std::string type = ResultType(*get);
        // Only the wrapper's Font becomes the stub System.Drawing.Font; the plain interface keeps
        // the IDL type.
        if (wrapper && name == "Font") type = "System.Drawing.Font";
        // A property with arguments is read-only in both forms, even if it has a put. The wrapper
        // spells it as a get_ function.
        if (!args.empty()) {
            if (wrapper) out << indent << "Function get_" << name << "(" << args << ") As " << type << "\n";
            else out << indent << "ReadOnly Property " << name << "(" << args << ") As " << type << "\n";
        } else {
            // A property without arguments is writable if any propput or propputref exists for
            // that name.
            out << indent << (put ? "" : "ReadOnly ") << "Property " << name << " As " << type << "\n";
        }
    }
}

}  // namespace

// Exits with 2 on a wrong argument count, with 1 if the IDL can't be read or the output can't be
// written, and with 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvr_interopgen KELVRAX_IDL OUT_VB\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "kvr_interopgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream whole;
    whole << in.rdbuf();
    // Block comments are blanked first, non-greedily, so the patterns below cannot match text
    // inside them.
    std::string idl = std::regex_replace(whole.str(), std::regex(R"(/\*[\s\S]*?\*/)"), " ");
    // The macro's own definition line is dropped, and each remaining use of the name is written as
    // the number.
    idl = std::regex_replace(idl, std::regex(R"(#define DISPID_FONT \(-512\))"), "");
    idl = std::regex_replace(idl, std::regex(R"(DISPID_FONT)"), "-512");

    std::ostringstream out;
    // The text is built in memory and written to the output file only at the end.
    out << "' The interop definitions of KelvraX, made from kelvrax.idl for compiling the generated text.\n"
        << "Option Strict Off\nImports System.Runtime.InteropServices\nImports Kelvra\n\n"
        << "' What the form designer's wrapper types the control's font as.\n"
        << "Namespace Global.System.Drawing\n    Public Class Font\n"
        << "        Public Sub New(ByVal familyName As String, ByVal emSize As Single)\n        End Sub\n"
        << "    End Class\nEnd Namespace\n\nNamespace Global.Kelvra\n";

    // Enumerations.
    std::regex enumRe(R"(typedef\s*\[[^\]]*\]\s*enum\s+(\w+)\s*\{([^}]*)\}\s*\w+\s*;)");
    // Each typedef'd enumeration becomes an Integer enum, its items split on commas.
    for (std::sregex_iterator it(idl.begin(), idl.end(), enumRe), end; it != end; ++it) {
        out << "    Public Enum " << (*it)[1] << " As Integer\n";
        std::stringstream items((*it)[2].str());
        for (std::string item; std::getline(items, item, ',');) {
            item = Trim(item);
            if (item.empty()) continue;
            std::size_t eq = item.find('=');
            std::string name = Trim(item.substr(0, eq)), value = Trim(item.substr(eq + 1));
            // Default is a VB keyword, so it is bracketed to be usable as a name.
            if (name == "Default") name = "[Default]";
            // Hexadecimal values are respelled for VB: 0x10 becomes &H10.
            if (value.rfind("0x", 0) == 0) value = "&H" + value.substr(2);
            out << "        " << name << " = " << value << "\n";
        }
        out << "    End Enum\n\n";
    }

    // Interfaces with their members.
    std::vector<Interface> interfaces;
    // An interface deriving from IDispatch is matched up to a "};" that starts its own line. Its
    // members are the HRESULT declarations with attributes inside that body.
    std::regex ifaceRe(R"(\[\s*uuid\(([0-9A-Fa-f-]+)\)[^\]]*\]\s*interface\s+(\w+)\s*:\s*IDispatch\s*\{([\s\S]*?)\n\s*\};)");
    std::regex memberRe(R"(\[([^\]]*)\]\s*HRESULT\s+(\w+)\s*\(([\s\S]*?)\)\s*;)");
    for (std::sregex_iterator it(idl.begin(), idl.end(), ifaceRe), end; it != end; ++it) {
        // Capture 2 is the name and capture 1 the GUID, in the field order of Interface.
        Interface i{(*it)[2], (*it)[1], {}};
        const std::string body = (*it)[3];
        for (std::sregex_iterator m(body.begin(), body.end(), memberRe); m != end; ++m) {
            const std::string attrs = (*m)[1];
            Member member;
            // propputref is tested before propput because it contains "propput" as a prefix.
            member.kind = attrs.find("propputref") != std::string::npos ? "propputref"
                          : attrs.find("propput") != std::string::npos ? "propput"
                          : attrs.find("propget") != std::string::npos ? "propget"
                                                                       : "method";
            member.name = (*m)[2];
            member.params = ParseParams((*m)[3]);
            i.members.push_back(std::move(member));
        }
        interfaces.push_back(std::move(i));
    }
    for (const Interface& i : interfaces) {
        out << "    <ComImport(), Guid(\"" << i.guid << "\"), InterfaceType(ComInterfaceType.InterfaceIsDual)>\n"
            << "    Public Interface " << i.name << "\n";
        // Every parsed interface is written as a dual COM interface, before any coclass that
        // inherits it.
        WriteMembers(out, i, false, "        ");
        out << "    End Interface\n\n";
    }
    // A coclass is its default interface under the class's name.
    std::regex coclassRe(R"(\[\s*uuid\(([0-9A-Fa-f-]+)\)[^\]]*\]\s*coclass\s+(\w+)\s*\{\s*\[default\]\s*interface\s+(\w+);)");
    std::string control;
    for (std::sregex_iterator it(idl.begin(), idl.end(), coclassRe), end; it != end; ++it) {
        out << "    <ComImport(), Guid(\"" << (*it)[1] << "\")>\n    Public Interface " << (*it)[2] << "\n"
            << "        Inherits " << (*it)[3] << "\n    End Interface\n\n";
        // The control's default interface supplies the wrapper's members. Without a KelvraX
        // coclass, control stays empty and AxKelvraX is written with no members.
        if ((*it)[2] == "KelvraX") control = (*it)[3];
    }
    out << "End Namespace\n\n";
    // The control on a form, as its wrapper class offers it.
    out << "Namespace Global.AxKelvra\n    Public Interface AxKelvraX\n";
    for (const Interface& i : interfaces)
        if (i.name == control) WriteMembers(out, i, true, "        ");
    out << "    End Interface\nEnd Namespace\n";

    // Binary mode writes "\n" unchanged; trunc replaces any earlier output.
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << out.str();
    // The stream state covers both a failed open and a failed write.
    return file ? 0 : 1;
}
