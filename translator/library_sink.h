// The production sink: every call goes to the Kelvra library (kelvra.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kelvra_sink.h"

namespace kvr {

class LibrarySink final : public KelvraSink {
public:
    // A call the library refused since the last create or reset. The designer ignores
    // them as the library's business; the kvr tool reports them.
    struct Failure {
        std::string call;
        int32_t result;
    };
    const std::vector<Failure>& Failures() const { return failures_; }

#define KVR_LIBRARY_SINK_METHOD(R, NAME, PARAMS, ARGS) R NAME PARAMS override;
    KVR_CALLS(KVR_LIBRARY_SINK_METHOD)
#undef KVR_LIBRARY_SINK_METHOD

private:
    // Makes the call and notes a refusal.
    template <typename R, typename Call>
    R Forward(const char* name, Call&& call);

    std::vector<Failure> failures_;
};

}  // namespace kvr
