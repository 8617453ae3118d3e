#include "library_sink.h"

#include <string_view>
#include <type_traits>

namespace kvr {

template <typename R, typename Call>
R LibrarySink::Forward(const char* name, Call&& call) {
    if constexpr (std::is_void_v<R>) {
        call();
    } else {
        const R result = call();
        if constexpr (std::is_same_v<R, int32_t>) {
            // A new or emptied chart starts a new list of refusals.
            const std::string_view n(name);
            if (n == "KVR_CreateChartI" || n == "KVR_RESET") failures_.clear();
            if (result < 0) failures_.push_back({name, result});
        }
        return result;
    }
}

#define KVR_LIBRARY_SINK_METHOD(R, NAME, PARAMS, ARGS) \
    R LibrarySink::NAME PARAMS { return Forward<R>("KVR_" #NAME, [&] { return KVR_##NAME ARGS; }); }
KVR_CALLS(KVR_LIBRARY_SINK_METHOD)
#undef KVR_LIBRARY_SINK_METHOD

}  // namespace kvr
