#include "source_text.h"

#include <cstring>

#include "text_rules.h"

namespace kvr {

std::string Fmt(int32_t value) { return NumberText(value); }

std::string Fmt(double value) { return NumberText(value); }

std::string Str(int32_t value) { return value < 0 ? NumberText(value) : " " + NumberText(value); }

std::string Qt(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    out.append(text);
    out.push_back('"');
    return out;
}

std::string_view FieldTextAsStored(std::string_view stored) {
    std::size_t nul = stored.find('\0');
    return nul == std::string_view::npos ? stored : stored.substr(0, nul);
}

std::string FieldText(std::string_view stored) {
    std::string_view s = FieldTextAsStored(stored);
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

std::string FieldTextKeepLeading(std::string_view stored) {
    std::string_view s = FieldTextAsStored(stored);
    std::size_t e = s.find_last_not_of(' ');
    if (e == std::string_view::npos) return {};
    return std::string(s.substr(0, e + 1));
}

std::string LinesToStars(std::string_view text) { return ReplaceCrLf(text, "*"); }

}  // namespace kvr
