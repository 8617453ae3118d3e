// Small text helpers shared by the API, the data-file reader and the layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvra {

// A zero-terminated text from a fixed record field, never reading past it.
std::string FieldText(const char* field, size_t capacity);
// A caller's zero-terminated text; null gives "". Very long texts are cut.
std::string CallerText(const char* text, size_t limit = 1u << 20);
std::string_view Trim(std::string_view s);
std::vector<std::string> SplitList(std::string_view text, char sep);
// "*"-separated texts, each trimmed; an empty or blank text gives no items.
std::vector<std::string> SplitItems(std::string_view text);

// Reads a number at the start of s as far as it is one (sign, digits, point,
// exponent). Returns false, with value 0, when there is no digit at all.
bool ReadNumber(std::string_view s, double& value, size_t* used = nullptr);
// Whole-field number: blanks and quotes around it allowed, nothing else.
bool ParseField(std::string_view s, double& value, bool decimalComma);
// One value of a long list: decimal, "&H" or "0x" hex; fractions are rounded.
int32_t ReadLong(std::string_view s);

// Fixed decimals; "-0" never appears.
std::string FormatNumber(double v, int decimals);

// Texts arrive as UTF-8 or Windows-1252; the backends want UTF-8.
std::string ToUtf8(std::string_view s);

}  // namespace kelvra
