// The generated source against the control's type library, as the development systems
// bind it: every member a With block, a property, a method or a VB .NET variable names
// must be in the type library on the object the text reaches it through, with a number
// of arguments the member takes; every constant and colour name must be a constant of
// the type library with the value the designer meant (VB6 and Xailer by the bare name,
// VB .NET as Kelvra.Enumeration.Name, ASP pages through the type library's METADATA);
// the VB .NET classes (Kelvra.clRegion, Kelvra.clCOBox, ...) must be classes whose
// default interface is what get_KVRRegion and get_CustomObjectBox return.
#include <gtest/gtest.h>

#include "kelvrax_test_support.h"

#include <oleauto.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "activex_source.h"
#include "chart_document.h"
#include "datastring.h"
#include "dev_systems.h"
#include "named_colors.h"
#include "source_names.h"

using namespace kvrx_test;

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// ---- the type library as the languages see it -----------------------------------

struct Member {
    bool get = false, put = false, putRef = false, method = false;
    int params = 0;    // of the get or the method, without the return value
    int optional = 0;  // of those, the ones that may be left out
    std::string returns;  // the interface a get or a method returns, if any
};

struct Library {
    std::map<std::string, std::map<std::string, Member>> interfaces;  // members by lower-case name
    std::map<std::string, std::string> classes;                        // coclass: default interface
    std::map<std::string, std::map<std::string, long>> enums;          // enumeration: constants
    std::map<std::string, std::vector<long>> constants;               // every constant's values

    bool Constant(const std::string& name, long* value) const {
        auto it = constants.find(name);
        if (it == constants.end() || it->second.size() != 1) return false;  // VB6 needs it unique
        *value = it->second[0];
        return true;
    }
};

std::string TypeName(ITypeInfo* info, const TYPEDESC& t) {
    const TYPEDESC* d = &t;
    while (d->vt == VT_PTR) d = d->lptdesc;
    if (d->vt != VT_USERDEFINED) return {};
    ITypeInfo* ref = nullptr;
    if (FAILED(info->GetRefTypeInfo(d->hreftype, &ref))) return {};
    BSTR name = nullptr;
    ref->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
    ref->Release();
    std::string out = Narrow(name ? name : L"");
    SysFreeString(name);
    return out;
}

std::string Name(ITypeInfo* info, MEMBERID id) {
    BSTR name = nullptr;
    info->GetDocumentation(id, &name, nullptr, nullptr, nullptr);
    std::string out = Narrow(name ? name : L"");
    SysFreeString(name);
    return out;
}

void AddFunctions(ITypeInfo* info, std::map<std::string, Member>& members) {
    TYPEATTR* attr = nullptr;
    if (FAILED(info->GetTypeAttr(&attr))) return;
    for (UINT f = 0; f < attr->cFuncs; ++f) {
        FUNCDESC* fd = nullptr;
        if (FAILED(info->GetFuncDesc(f, &fd))) continue;
        Member& m = members[Lower(Name(info, fd->memid))];
        int params = 0, optional = 0;
        std::string returns;
        for (SHORT p = 0; p < fd->cParams; ++p) {
            const USHORT flags = fd->lprgelemdescParam[p].paramdesc.wParamFlags;
            if (flags & PARAMFLAG_FRETVAL) {
                returns = TypeName(info, fd->lprgelemdescParam[p].tdesc);
                continue;
            }
            ++params;
            if (flags & (PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT)) ++optional;
        }
        switch (fd->invkind) {
        case INVOKE_PROPERTYGET: m.get = true; break;
        case INVOKE_PROPERTYPUT: m.put = true; break;
        case INVOKE_PROPERTYPUTREF: m.putRef = true; break;
        default: m.method = true; break;
        }
        if (fd->invkind == INVOKE_PROPERTYGET || fd->invkind == INVOKE_FUNC) {
            m.params = params;
            m.optional = optional;
            m.returns = returns;
        }
        info->ReleaseFuncDesc(fd);
    }
    info->ReleaseTypeAttr(attr);
}

std::unique_ptr<Library> LoadTypeLibrary() {
    ITypeLib* lib = nullptr;
    if (FAILED(LoadTypeLibEx(ControlDll().c_str(), REGKIND_NONE, &lib))) return nullptr;
    auto out = std::make_unique<Library>();
    for (UINT i = 0; i < lib->GetTypeInfoCount(); ++i) {
        ITypeInfo* info = nullptr;
        if (FAILED(lib->GetTypeInfo(i, &info))) continue;
        TYPEATTR* attr = nullptr;
        info->GetTypeAttr(&attr);
        const std::string name = Name(info, MEMBERID_NIL);
        if (attr->typekind == TKIND_ENUM) {
            for (UINT v = 0; v < attr->cVars; ++v) {
                VARDESC* vd = nullptr;
                if (FAILED(info->GetVarDesc(v, &vd))) continue;
                VARIANT value;
                VariantInit(&value);
                VariantChangeType(&value, vd->lpvarValue, 0, VT_I4);
                const std::string member = Name(info, vd->memid);
                out->enums[name][member] = V_I4(&value);
                out->constants[member].push_back(V_I4(&value));
                info->ReleaseVarDesc(vd);
            }
        } else if (attr->typekind == TKIND_DISPATCH && (attr->wTypeFlags & TYPEFLAG_FDUAL)) {
            // The dual interface's vtable side names the parameters and results.
            HREFTYPE ref;
            ITypeInfo* vtable = nullptr;
            if (SUCCEEDED(info->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref)) &&
                SUCCEEDED(info->GetRefTypeInfo(ref, &vtable))) {
                AddFunctions(vtable, out->interfaces[name]);
                vtable->Release();
            }
        } else if (attr->typekind == TKIND_COCLASS) {
            for (UINT k = 0; k < attr->cImplTypes; ++k) {
                INT flags = 0;
                HREFTYPE ref;
                ITypeInfo* impl = nullptr;
                if (FAILED(info->GetImplTypeFlags(k, &flags)) || !(flags & IMPLTYPEFLAG_FDEFAULT) ||
                    (flags & IMPLTYPEFLAG_FSOURCE) || FAILED(info->GetRefTypeOfImplType(k, &ref)) ||
                    FAILED(info->GetRefTypeInfo(ref, &impl)))
                    continue;
                out->classes[name] = Name(impl, MEMBERID_NIL);
                impl->Release();
            }
        }
        info->ReleaseTypeAttr(attr);
        info->Release();
    }
    lib->Release();
    return out;
}

// ---- reading the generated text ----------------------------------------------------

// The top-level arguments of a call, split at commas outside texts and brackets.
std::vector<std::string> Arguments(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    int depth = 0;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (!quoted && c == '(') ++depth;
        if (!quoted && c == ')') --depth;
        if (!quoted && depth == 0 && c == ',') {
            out.push_back(Trim(current));
            current.clear();
            continue;
        }
        current += c;
    }
    if (!Trim(current).empty() || !out.empty()) out.push_back(Trim(current));
    return out;
}

bool IsNumber(const std::string& s) {
    if (s.empty()) return false;
    size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
    bool digit = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
        else if (c != '.' && c != 'E' && c != 'e' && c != '+' && c != '-') return false;
    }
    return digit;
}

bool IsName(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
    return true;
}

// One development system's way of writing it.
struct Spelling {
    int code;
    const char* name;
    std::string member;     // "." or ":"
    std::string assign;     // " = " or " := "
    std::string withWord;   // "With " or "WITH "
    std::string endWith;    // "End With" or "END WITH"
    std::string comment;    // "'" or "//"
    std::vector<std::string> controls;  // the control's names in With lines
};

const Spelling kSystems[] = {
    {kvr::kDevVb6ActiveX, "VB6", ".", " = ", "With ", "End With", "'", {"KelvraX1"}},
    {kvr::kDevVbNetActiveX, "VB .NET", ".", " = ", "With ", "End With", "'", {"AxKelvraX1"}},
    {kvr::kDevXailer, "Xailer", ":", " := ", "WITH ", "END WITH", "//", {"OBJECT oKelvra"}},
    {kvr::kDevAsp, "ASP", ".", " = ", "With ", "End With", "'", {"KelvraX1"}},
};

class Checker {
public:
    Checker(const Library& lib, const Spelling& sp, const std::string& where) : lib_(lib), sp_(sp), where_(where) {}

    // Every statement of a text; what does not bind goes to problems().
    void Text(const std::string& text) {
        // Lines continued with " _" (BASIC) or " + ;" (Xailer) are one statement.
        std::istringstream in(text);
        std::string line, statement;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            statement += statement.empty() ? line : " " + Trim(line);
            const std::string t = Trim(statement);
            if (t.ends_with(" _") || t.ends_with(" + ;")) {
                statement = t.substr(0, t.size() - 2);
                continue;
            }
            ++line_;
            Statement(t);
            statement.clear();
        }
        if (!stack_.empty()) Problem("With blocks left open: " + std::to_string(stack_.size()));
    }

    const std::vector<std::string>& problems() const { return problems_; }
    const std::set<std::string>& unqualified() const { return unqualified_; }
    // Members given a value the constant tables have no name for (nothing, or a VB .NET
    // qualifier alone).
    const std::set<std::string>& unnamed() const { return unnamed_; }
    size_t bound() const { return bound_; }

private:
    void Problem(const std::string& what) { problems_.push_back(where_ + ": " + what + " (statement " + std::to_string(line_) + ")"); }

    const std::map<std::string, Member>* Top() {
        if (stack_.empty()) return nullptr;
        auto it = lib_.interfaces.find(stack_.back());
        return it == lib_.interfaces.end() ? nullptr : &it->second;
    }

    const Member* Find(const std::string& name) {
        const auto* members = Top();
        if (!members) {
            Problem("\"" + name + "\" outside a With block of the control");
            return nullptr;
        }
        auto it = members->find(Lower(name));
        if (it == members->end()) {
            Problem("\"" + name + "\" is no member of " + stack_.back());
            return nullptr;
        }
        ++bound_;
        return &it->second;
    }

    void Arity(const std::string& name, const Member& m, size_t given) {
        if (static_cast<int>(given) > m.params || static_cast<int>(given) < m.params - m.optional)
            Problem(name + " takes " + std::to_string(m.params - m.optional) + " to " + std::to_string(m.params) +
                    " arguments, not " + std::to_string(given));
    }

    // A value given to member `member` of the object on top.
    void Value(const std::string& v, const std::string& member) {
        if (v.empty() || (v.starts_with("Kelvra.") && v.ends_with("."))) {
            unnamed_.insert((stack_.empty() ? std::string() : stack_.back()) + "." + member);
            return;
        }
        if (IsNumber(v) || v.find('"') != std::string::npos) return;
        if (v == "TRUE" || v == "FALSE" || v == ".T." || v == ".F." || v == "sTemp") return;
        if (v.starts_with("New System.Drawing.Font(")) return;
        if (!IsName(v)) {
            Problem("value \"" + v + "\" is neither a number, a text nor a name");
            return;
        }
        long value = 0;
        if (sp_.code == kvr::kDevVbNetActiveX) {
            // Kelvra.Enumeration.Name
            const size_t dot = v.rfind('.');
            if (!v.starts_with("Kelvra.") || dot <= 7) {
                unqualified_.insert(v);
                if (!lib_.Constant(v, &value)) Problem("\"" + v + "\" is no constant of the type library");
                return;
            }
            const std::string e = v.substr(7, dot - 7), member = v.substr(dot + 1);
            auto it = lib_.enums.find(e);
            if (it == lib_.enums.end() || !it->second.count(member))
                Problem("\"" + v + "\" is no constant of the type library");
            return;
        }
        // VB6 and Xailer by the bare name; ASP through the page's type library.
        if (!lib_.Constant(v, &value)) Problem("\"" + v + "\" is no constant (or not a unique one) of the type library");
    }

    // name, name(args), name args; `rest` after the member prefix.
    static void Split(const std::string& rest, std::string* name, std::string* args, bool* bracketed) {
        size_t i = 0;
        while (i < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[i])) || rest[i] == '_')) ++i;
        *name = rest.substr(0, i);
        std::string tail = Trim(rest.substr(i));
        *bracketed = !tail.empty() && tail[0] == '(' && tail.back() == ')';
        *args = *bracketed ? tail.substr(1, tail.size() - 2) : tail;
    }

    // A member that yields an object: the interface it returns, or "".
    std::string Object(const std::string& expression) {
        std::string name, args;
        bool bracketed = false;
        Split(expression, &name, &args, &bracketed);
        const Member* m = Find(name);
        if (!m) return {};
        const auto given = Arguments(args);
        if (!m->get && !m->method) Problem(name + " cannot be read");
        Arity(name, *m, given.size());
        for (const std::string& a : given) Value(a, name);
        if (m->returns.empty() || !lib_.interfaces.count(m->returns)) Problem(name + " returns no object of the control");
        return m->returns;
    }

    void Statement(const std::string& t) {
        if (t.empty() || t.starts_with(sp_.comment)) return;
        // Frames of the program around the chart.
        for (const char* frame : {"Sub DoTheChart()", "END SUB", "Dim nRetval AS LONG", "Dim sTemp", "METHOD MakeChart(",
                                  "LOCAL ", "RETURN nRetVal"})
            if (t.starts_with(frame)) return;
        if (t.starts_with("sTemp" + sp_.assign)) return;
        if (t.starts_with("Dim o")) {  // VB .NET: Dim oRegion AS Kelvra.clRegion
            const size_t as = t.find(" AS Kelvra.");
            const std::string var = t.substr(4, as - 4), cls = t.substr(as + 11);
            auto it = lib_.classes.find(cls);
            if (as == std::string::npos || it == lib_.classes.end()) {
                Problem("\"" + t + "\": no such class in the type library");
                return;
            }
            variables_[var] = it->second;
            ++bound_;
            return;
        }
        if (t.starts_with(sp_.endWith)) {
            if (stack_.empty()) Problem("End With without With");
            else stack_.pop_back();
            return;
        }
        if (t.starts_with(sp_.withWord)) {
            std::string target = Trim(t.substr(sp_.withWord.size()));
            for (const std::string& c : sp_.controls)
                if (target == c) {
                    stack_.push_back("IKelvraX");
                    return;
                }
            if (target.starts_with("object ")) target = Trim(target.substr(7));  // Xailer
            if (target.starts_with(sp_.member)) {
                stack_.push_back(Object(target.substr(sp_.member.size())));
                return;
            }
            auto v = variables_.find(target);
            if (v == variables_.end()) Problem("With of an unknown object \"" + target + "\"");
            stack_.push_back(v == variables_.end() ? "" : v->second);
            return;
        }
        // VB .NET fetches regions and objects into variables: oRegion = .get_KVRRegion(1)
        if (sp_.code == kvr::kDevVbNetActiveX && t.starts_with("o")) {
            const size_t eq = t.find(" = .get_");
            if (eq != std::string::npos) {
                const std::string var = t.substr(0, eq);
                // AxImp's wrapper reads a property with arguments as get_Name(arguments).
                const std::string returned = Object(t.substr(eq + 8));
                auto v = variables_.find(var);
                if (v == variables_.end()) Problem(var + " is not declared");
                else if (v->second != returned)
                    Problem(var + " holds " + v->second + " but is given " + returned);
                return;
            }
        }
        // nRetVal = .DRAW(TRUE)
        const std::string result = "nRetVal" + sp_.assign;
        if (t.starts_with(result)) {
            std::string name, args;
            bool bracketed = false;
            Split(t.substr(result.size() + sp_.member.size()), &name, &args, &bracketed);
            if (const Member* m = Find(name)) {
                if (!m->method) Problem(name + " is no method");
                Arity(name, *m, Arguments(args).size());
            }
            return;
        }
        if (!t.starts_with(sp_.member)) {
            Problem("statement not understood: " + t);
            return;
        }
        std::string rest = t.substr(sp_.member.size());
        // An assignment with nothing after its sign lost the sign's blank to trimming.
        if (rest.ends_with(" " + Trim(sp_.assign))) rest += " ";
        const size_t assign = rest.find(sp_.assign);
        const size_t open = rest.find_first_of(" (");
        if (assign != std::string::npos && (open == std::string::npos || assign <= open)) {
            const std::string name = rest.substr(0, assign);
            const std::string value = Trim(rest.substr(assign + sp_.assign.size()));
            if (const Member* m = Find(name)) {
                if (!m->put && !m->putRef) Problem(name + " cannot be set");
                // A text continued over lines is a sum of texts.
                if (value.find('"') == std::string::npos) Value(value, name);
            }
            return;
        }
        std::string name, args;
        bool bracketed = false;
        Split(rest, &name, &args, &bracketed);
        if (const Member* m = Find(name)) {
            if (!m->method) Problem(name + " is no method");
            const auto given = Arguments(args);
            Arity(name, *m, given.size());
            for (const std::string& a : given) Value(a, name);
        }
    }

    const Library& lib_;
    const Spelling& sp_;
    const std::string where_;
    size_t line_ = 0, bound_ = 0;
    std::vector<std::string> stack_;
    std::map<std::string, std::string> variables_;
    std::vector<std::string> problems_;
    std::set<std::string> unqualified_;
    std::set<std::string> unnamed_;
};

class TypeLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lib_ = LoadTypeLibrary().release(); }
    static void TearDownTestSuite() {
        delete lib_;
        lib_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(lib_, nullptr) << "no type library in " << Narrow(ControlDll()); }
    static Library* lib_;
};

Library* TypeLibraryTest::lib_ = nullptr;

// The charts the source is generated from: the examples and the generator's own test
// chart, which holds every kind of element.
std::vector<std::string> Charts() {
    std::vector<std::string> charts;
    for (const char* c : {"bars", "floating", "gridless", "lines", "objects", "stacked", "stock", "xy"})
        charts.push_back(std::string(KVR_CHARTS_DIR) + "/" + c + ".kvr");
    charts.push_back(KVR_GOLDEN_CHART);
    return charts;
}

TEST_F(TypeLibraryTest, EveryGeneratedMemberAndConstantBinds) {
    for (const std::string& chart : Charts()) {
        auto doc = std::make_unique<kvr::ChartDocument>();
        kvr::PrepareForOpen(*doc);
        ASSERT_TRUE(kvr::ReadDataString(*doc, Narrow(WindowsPath(chart)))) << chart;
        for (const Spelling& sp : kSystems) {
            for (int style : {kvr::kActiveXExtended, kvr::kActiveXCompact, kvr::kActiveXDataString}) {
                const std::string where =
                    chart.substr(chart.find_last_of('/') + 1) + " " + sp.name + " style " + std::to_string(style);
                Checker check(*lib_, sp, where);
                check.Text(kvr::GenerateActiveXSource(*doc, style, sp.code, {}));
                EXPECT_GE(check.bound(), 3u) << where;  // Reset, KVRFile, Draw at least
                for (const std::string& p : check.problems()) ADD_FAILURE() << p;
                // VB .NET reaches constants through their enumeration. The generator writes
                // the volume-bar type of SetProperties bare for every system; a VB .NET
                // program needs an Imports line for Kelvra.OtherSeriesType for it.
                for (const std::string& u : check.unqualified())
                    EXPECT_TRUE(u == "KVR_VOLUMEBAR")
                        << where << ": " << u << " written without its enumeration";
                // A setting never chosen stays 0 in the chart, and the constant tables
                // have no name for 0 where the constants start at 1: a pie's alignment,
                // the line style of a line or XY series. Assignments get the number; a
                // SetProperties list of VB6 and Xailer leaves the argument out, which the
                // control, like the library, takes as 0 (a full pie, a plain line).
                static const std::set<std::string> kUnnamed = {"IKelvraGridlessSeries.SetProperties",
                                                               "IKelvraLineSeries.SetProperties",
                                                               "IKelvraXYSeries.SetProperties"};
                for (const std::string& u : check.unnamed())
                    EXPECT_TRUE(kUnnamed.count(u))
                        << where << ": " << u << " is given a value without a name";
            }
        }
    }
}

// The check itself finds what would not bind: a member on the wrong object, a wrong
// number of arguments, an unknown constant, an unknown class.
TEST_F(TypeLibraryTest, TheCheckFindsWhatDoesNotBind) {
    const struct {
        int system;  // index into kSystems
        const char* text;
    } cases[] = {
        {0, "With KelvraX1\r\n    .Titel = \"x\"\r\nEnd With 'KelvraX1\r\n"},
        {0, "With KelvraX1\r\n    .AddRegion\r\n    With .Region(1)\r\n        .SetProperties 1, 2\r\n"
            "    End With\r\nEnd With\r\n"},
        {0, "With KelvraX1\r\n    .KVRStyle = KVR_CTRLSTYLE4D\r\nEnd With\r\n"},
        {1, "    Dim oRegion AS Kelvra.clArea\r\n"},
        {1, "    Dim oCOBox AS Kelvra.clCOBox\r\nWith AxKelvraX1\r\n    oCOBox = .get_CustomObjectCircle(1)\r\n"
            "End With\r\n"},
        {2, "WITH OBJECT oKelvra\r\n   :Reset()\r\n   WITH object :Grid\r\n   END WITH\r\nEND WITH\r\n"},
    };
    for (const auto& c : cases) {
        Checker check(*lib_, kSystems[c.system], "case");
        check.Text(c.text);
        EXPECT_FALSE(check.problems().empty()) << c.text;
    }
}

// Every value of every kind of constant the designer names, and every named colour.
TEST_F(TypeLibraryTest, ConstantNamesHaveTheDesignersValues) {
    for (int kind = 1; kind <= 24; ++kind) {
        for (int32_t value = -5; value <= 100; ++value) {
            const std::string bare = kvr::EnumConstName(kind, value, kvr::kDevVb6ActiveX);
            if (bare.empty()) continue;
            long found = 0;
            ASSERT_TRUE(lib_->Constant(bare, &found)) << bare;
            // Names for "every other value" stand for one value of their own.
            if (bare != "KVR_SYMBOL_NONE" && bare != "KVR_LINESTYLENONE") {
                EXPECT_EQ(found, value) << bare;
            }
            const std::string net = kvr::EnumConstName(kind, value, kvr::kDevVbNetActiveX);
            if (!net.starts_with("Kelvra.")) continue;
            const size_t dot = net.rfind('.');
            const std::string e = net.substr(7, dot - 7), member = net.substr(dot + 1);
            ASSERT_TRUE(lib_->enums.count(e)) << net;
            ASSERT_TRUE(lib_->enums.at(e).count(member)) << net;
            EXPECT_EQ(lib_->enums.at(e).at(member), found) << net;
        }
    }
    const auto& colors = lib_->enums.at("KVR_Colors");
    EXPECT_EQ(colors.size(), 174u);
    for (int i = 1; i <= 174; ++i) {
        const kvr::NamedColor entry = kvr::ColorTableEntry(i);
        const std::string name(entry.name);
        ASSERT_TRUE(colors.count(name)) << name;
        EXPECT_EQ(colors.at(name), entry.value) << name;
        // VB6 writes the bare name ("Default" too), VB .NET Kelvra.KVR_Colors.Name.
        EXPECT_EQ(kvr::ColorConstName(entry.value, kvr::kDevVb6ActiveX), name);
        EXPECT_EQ(kvr::ColorConstName(entry.value, kvr::kDevVbNetActiveX), "Kelvra.KVR_Colors." + name);
    }
}

// VB .NET declares regions and custom objects by class and fetches them through the
// wrapper's get_ methods; each class's default interface must be what comes back.
TEST_F(TypeLibraryTest, VbNetClassesAreWhatTheControlHandsOut) {
    const std::map<std::string, std::string> fetched = {
        {"clRegion", "kvrregion"},          {"clCOBox", "customobjectbox"},
        {"clCOCircle", "customobjectcircle"}, {"clCOText", "customobjecttext"},
        {"clCOLine", "customobjectline"},    {"clCOImage", "customobjectimage"},
        {"clCOSymbol", "customobjectsymbol"}, {"clCOPolygon", "customobjectpolygon"},
    };
    const auto& control = lib_->interfaces.at("IKelvraX");
    for (const auto& [cls, property] : fetched) {
        ASSERT_TRUE(lib_->classes.count(cls)) << cls;
        ASSERT_TRUE(control.count(property)) << property;
        EXPECT_TRUE(control.at(property).get) << property;
        EXPECT_EQ(control.at(property).params, 1) << property;
        EXPECT_EQ(control.at(property).returns, lib_->classes.at(cls)) << cls;
    }
    // Region(n) and KVRRegion(n) are the same; the second does not hide a form's Region.
    EXPECT_EQ(control.at("region").returns, control.at("kvrregion").returns);
    EXPECT_EQ(lib_->classes.at("KelvraX"), "IKelvraX");
}

}  // namespace
