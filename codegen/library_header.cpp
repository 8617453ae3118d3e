#include "library_header.h"

#include <cctype>
#include <cstdlib>

#include "kelvra.h"
#include "kelvra_calls.h"

namespace kvr {

namespace {

struct CallText {
    const char* result;
    const char* name;
    const char* params;
};

#define KVR_CALL_TEXT(R, NAME, PARAMS, ARGS) {#R, "KVR_" #NAME, #PARAMS},
constexpr CallText kCallTexts[] = {KVR_CALLS(KVR_CALL_TEXT)};
#undef KVR_CALL_TEXT

std::string_view TrimView(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "const tKVR_CHART*" and the like.
CParam TypeOf(std::string_view type) {
    type = TrimView(type);
    const bool pointer = !type.empty() && type.back() == '*';
    if (pointer) type = TrimView(type.substr(0, type.size() - 1));
    if (type.substr(0, 6) == "const ") type = TrimView(type.substr(6));
    CParam p;
    if (!pointer) {
        p.type = type == "void" ? CType::Void : type == "double" ? CType::Double : CType::Int;
    } else if (type == "void") {
        p.type = CType::Handle;
    } else if (type == "char") {
        p.type = CType::Text;
    } else if (type == "double") {
        p.type = CType::Doubles;
    } else if (type == "int32_t") {
        p.type = CType::Longs;
    } else {
        p.type = CType::Record;
        p.record = std::string(type);
    }
    return p;
}

// "(void* hParent, int32_t nCtrlId)" -> its parameters.
std::vector<CParam> ParamsOf(std::string_view text) {
    std::vector<CParam> out;
    text = TrimView(text);
    if (text.size() >= 2) text = text.substr(1, text.size() - 2);
    if (TrimView(text) == "void" || TrimView(text).empty()) return out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string_view one = TrimView(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        std::size_t nameStart = one.size();
        while (nameStart > 0 && IsIdentChar(one[nameStart - 1])) --nameStart;
        CParam p = TypeOf(one.substr(0, nameStart));
        p.name = std::string(one.substr(nameStart));
        out.push_back(std::move(p));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

// The header without its comments.
std::string WithoutComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "/*") == 0) {
            std::size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos) break;
            i = end + 1;
            out.push_back(' ');
        } else if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            out.push_back('\n');
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// "#define KVR_NAME value": integers, "(-1)", or another constant's name.
void ReadConstant(std::string_view line, LibraryHeader& h) {
    line = TrimView(line);
    if (line.substr(0, 8) != "#define ") return;
    line = TrimView(line.substr(8));
    std::size_t n = 0;
    while (n < line.size() && IsIdentChar(line[n])) ++n;
    std::string name(line.substr(0, n));
    if (name.rfind("KVR_", 0) != 0 || (n < line.size() && line[n] == '(')) return;
    std::string_view value = TrimView(line.substr(n));
    while (value.size() >= 2 && value.front() == '(' && value.back() == ')')
        value = TrimView(value.substr(1, value.size() - 2));
    if (value.empty()) return;
    if (value.front() == '-' || std::isdigit(static_cast<unsigned char>(value.front()))) {
        std::string digits(value);
        char* end = nullptr;
        long long v = std::strtoll(digits.c_str(), &end, 0);
        if (end && *end == '\0') h.constants.emplace_back(name, static_cast<int32_t>(v));
        return;
    }
    for (const auto& [other, v] : h.constants)
        if (other == value) {
            h.constants.emplace_back(name, v);
            return;
        }
}

// One member line of a record: "int32_t nRLeft, nRTop;" or "char sText[200];".
void ReadFields(std::string_view line, CRecord& r) {
    line = TrimView(line);
    if (line.empty() || line.back() != ';') return;
    line = TrimView(line.substr(0, line.size() - 1));
    std::size_t firstName = 0;
    // The type is everything before the first declarator.
    std::size_t comma = line.find(',');
    std::string_view first = line.substr(0, comma);
    std::size_t end = first.size();
    if (std::size_t bracket = first.find('['); bracket != std::string_view::npos) end = bracket;
    firstName = end;
    while (firstName > 0 && IsIdentChar(first[firstName - 1])) --firstName;
    const CParam base = TypeOf(first.substr(0, firstName));
    std::string_view declarators = line.substr(firstName);
    std::size_t start = 0;
    while (start <= declarators.size()) {
        std::size_t c = declarators.find(',', start);
        std::string_view d = TrimView(declarators.substr(start, c == std::string_view::npos ? c : c - start));
        CField f;
        if (std::size_t bracket = d.find('['); bracket != std::string_view::npos) {
            f.type = CType::CharArray;
            f.length = std::atoi(std::string(d.substr(bracket + 1)).c_str());
            d = TrimView(d.substr(0, bracket));
        } else {
            f.type = base.type == CType::Doubles || base.type == CType::Longs ? CType::Pointer : base.type;
        }
        f.name = std::string(d);
        r.fields.push_back(std::move(f));
        if (c == std::string_view::npos) break;
        start = c + 1;
    }
}

void ReadRecords(const std::vector<std::string_view>& lines, LibraryHeader& h) {
    bool packed = false;
    CRecord* open = nullptr;
    for (std::string_view raw : lines) {
        std::string_view line = TrimView(raw);
        if (line.find("#pragma pack(push") == 0) packed = true;
        if (line.find("#pragma pack(pop") == 0) packed = false;
        if (open) {
            if (line.substr(0, 1) == "}") {
                open = nullptr;
                continue;
            }
            ReadFields(line, *open);
            continue;
        }
        if (line.substr(0, 15) == "typedef struct " && line.back() == '{') {
            std::string_view name = TrimView(line.substr(15, line.size() - 16));
            h.records.push_back(CRecord{std::string(name), {}, packed});
            open = &h.records.back();
        } else if (line.substr(0, 8) == "typedef " && line.back() == ';') {
            // "typedef tKVR_DATAAXIS tKVR_XYAXIS;": the same record under another name.
            std::string_view rest = TrimView(line.substr(8, line.size() - 9));
            std::size_t blank = rest.find(' ');
            if (blank == std::string_view::npos) continue;
            if (const CRecord* same = h.Record(TrimView(rest.substr(0, blank)))) {
                CRecord copy = *same;
                copy.name = std::string(TrimView(rest.substr(blank + 1)));
                h.records.push_back(std::move(copy));
            }
        }
    }
}

}  // namespace

int CCall::StackBytes() const {
    int bytes = 0;
    for (const CParam& p : params) bytes += p.type == CType::Double ? 8 : 4;
    return bytes;
}

const CRecord* LibraryHeader::Record(std::string_view name) const {
    for (const CRecord& r : records)
        if (r.name == name) return &r;
    return nullptr;
}

const CCall* LibraryHeader::Call(std::string_view name) const {
    for (const CCall& c : calls)
        if (c.name == name) return &c;
    return nullptr;
}

LibraryHeader ReadLibraryHeader(std::string_view kelvraHeader) {
    LibraryHeader h;
    for (const CallText& t : kCallTexts) {
        CCall c;
        c.name = t.name;
        c.result = TypeOf(t.result).type;
        if (std::string_view(t.result).find("char") != std::string_view::npos) c.result = CType::Text;
        c.params = ParamsOf(t.params);
        h.calls.push_back(std::move(c));
    }
    const std::string text = WithoutComments(kelvraHeader);
    const std::vector<std::string_view> lines = Lines(text);
    for (std::string_view line : lines) ReadConstant(line, h);
    ReadRecords(lines, h);
    return h;
}

}  // namespace kvr
