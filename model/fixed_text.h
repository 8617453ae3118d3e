// The two kinds of fixed-capacity text of the chart document.
//
// TextZ<N>:     a NUL-terminated buffer of N bytes; holds at most N-1 characters.
// TextFixed<N>: exactly N characters, padded with blanks when set; a zero-filled
//               buffer (after a reset) reads as empty.
//
// Both are plain arrays so the records stay trivially copyable and can be zero-filled.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace kvr {

// A view of either kind of text field, so tables can address fields of any capacity.
struct TextRef {
    char* buf = nullptr;
    std::size_t cap = 0;
    bool fixed = false;  // blank-padded fixed width instead of NUL-terminated

    // Stores a value with the field's cutting and padding rules.
    void Set(std::string_view value) const {
        if (fixed) {
            std::size_t n = value.size() < cap ? value.size() : cap;
            if (n) std::memcpy(buf, value.data(), n);
            std::memset(buf + n, ' ', cap - n);
        } else {
            std::size_t n = value.size() < cap - 1 ? value.size() : cap - 1;
            if (n) std::memcpy(buf, value.data(), n);
            std::memset(buf + n, 0, cap - n);
        }
    }

    // The stored characters as a consumer first sees them: up to the first NUL for
    // NUL-terminated fields, the full width for fixed ones.
    std::string_view Raw() const {
        if (fixed) return {buf, cap};
        return {buf, strnlen(buf, cap)};
    }

    void Clear() const { std::memset(buf, 0, cap); }
};

template <std::size_t N>
struct TextZ {
    static_assert(N >= 1);
    char buf[N];

    static constexpr std::size_t capacity = N;
    TextRef Ref() { return {buf, N, false}; }
    void Set(std::string_view v) { Ref().Set(v); }
    std::string_view View() const { return {buf, strnlen(buf, N)}; }
    std::string Str() const { return std::string(View()); }
    bool Empty() const { return buf[0] == 0; }
};

template <std::size_t N>
struct TextFixed {
    char buf[N];

    static constexpr std::size_t capacity = N;
    TextRef Ref() { return {buf, N, true}; }
    void Set(std::string_view v) { Ref().Set(v); }
    // The value a consumer takes: up to the first NUL, without leading/trailing blanks.
    std::string Value() const {
        std::string_view s(buf, strnlen(buf, N));
        std::size_t b = s.find_first_not_of(' ');
        if (b == std::string_view::npos) return {};
        std::size_t e = s.find_last_not_of(' ');
        return std::string(s.substr(b, e - b + 1));
    }
    std::string_view Raw() const { return {buf, N}; }
};

}  // namespace kvr
