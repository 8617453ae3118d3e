// The library records filled from the chart properties: every property row of a part
// with a library field writes that field of the record, by name (kelvra_records.h), with
// the text treatment the row gives.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "chart_properties.h"
#include "kelvra.h"
#include "kelvra_records.h"
#include "text_rules.h"

namespace kvr {

namespace detail {

inline void Assign(int32_t& to, const FieldRef& from, LibText) { to = from.i ? *from.i : 0; }
inline void Assign(double& to, const FieldRef& from, LibText) { to = from.d ? *from.d : 0; }
template <std::size_t N>
void Assign(char (&to)[N], const FieldRef& from, LibText treatment) {
    const std::string text = LibraryText(from.t.Raw(), treatment);
    const std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(to, text.data(), n);
    to[n] = '\0';
}

template <typename Rec>
bool SetField(Rec& rec, std::string_view name, const FieldRef& value, LibText treatment) {
// The records are packed: a field may sit off its alignment, so it is filled
// through an aligned copy rather than bound to a reference.
#define KVR_SET_FIELD(REC, FIELD)                                            \
    if constexpr (std::is_same_v<Rec, REC>)                                  \
        if (name == #FIELD) {                                                \
            std::remove_cv_t<decltype(REC::FIELD)> v;                        \
            char* at = reinterpret_cast<char*>(&rec) + offsetof(REC, FIELD); \
            std::memcpy(&v, at, sizeof v);                                   \
            Assign(v, value, treatment);                                     \
            std::memcpy(at, &v, sizeof v);                                   \
            return true;                                                     \
        }
    KVR_RECORD_FIELDS(KVR_SET_FIELD)
#undef KVR_SET_FIELD
    return false;
}

}  // namespace detail

// Fills the fields of `rec` that the part's rows name; the others keep what they hold.
template <typename Rec, typename Owner>
void FillRecord(Rec& rec, Part part, const Owner& owner, const PropertyTable<Owner>& table) {
    for (const Property<Owner>& p : table)
        if (p.part == part && p.lib) detail::SetField(rec, p.lib, ReadField(p, owner), p.libText);
}

}  // namespace kvr
