// The road to the Kelvra library: one method per library call, with the call's own
// name (without KVR_) and arguments, made from the library's list of calls. The
// designer and the kvr tool forward them to the library (LibrarySink), the library's
// chart-file loader to its own internals, tests record them (CallLogSink), so what is
// sent can be checked without drawing anything.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kelvra.h"
#include "kelvra_calls.h"

namespace kvr {

class KelvraSink {
public:
    virtual ~KelvraSink() = default;

#define KVR_SINK_METHOD(R, NAME, PARAMS, ARGS) virtual R NAME PARAMS = 0;
    KVR_CALLS(KVR_SINK_METHOD)
#undef KVR_SINK_METHOD
};

// The library's readers of "*"-separated lists, so values are taken exactly as a
// program using the library would take them.
std::vector<double> SplitDoubles(KelvraSink& sink, const std::string& text);
std::vector<int32_t> SplitLongs(KelvraSink& sink, const std::string& text);

}  // namespace kvr
