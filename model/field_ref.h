// A reference to one field of the chart document, whatever its kind: what the DataString
// item tables and the editor's page tables bind their rows to.
#pragma once

#include <cstdint>

#include "fixed_text.h"

namespace kvr {

struct FieldRef {
    int32_t* i = nullptr;
    double* d = nullptr;
    TextRef t{};
};

inline FieldRef Ref(int32_t& v) { return {&v, nullptr, {}}; }
inline FieldRef Ref(double& v) { return {nullptr, &v, {}}; }
template <std::size_t N>
FieldRef Ref(TextZ<N>& v) { return {nullptr, nullptr, v.Ref()}; }
template <std::size_t N>
FieldRef Ref(TextFixed<N>& v) { return {nullptr, nullptr, v.Ref()}; }

}  // namespace kvr
