// The library's calls without their lock and guard, for code inside the
// library that already holds the lock (the chart-file builder). Arguments and
// results are those of the KVR_* functions of the same name.
#pragma once

#include <cstdint>
#include <mutex>

#include "kelvra.h"
#include "kelvra_calls.h"

namespace kelvra {
// The lock every KVR_* call holds; same-thread calls may nest.
std::recursive_mutex& ApiLock();
}  // namespace kelvra

namespace kelvra::api {

#define KVR_DECLARE_INTERNAL(R, NAME, PARAMS, ARGS) R NAME PARAMS;
KVR_CALLS(KVR_DECLARE_INTERNAL)
#undef KVR_DECLARE_INTERNAL

}  // namespace kelvra::api
