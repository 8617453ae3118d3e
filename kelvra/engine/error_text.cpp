// The words for the library's result codes, for programs that show them to a user.
#include <cstdint>

#include "api_internal.h"

namespace kelvra::api {

namespace {

struct CodeText {
    int32_t code;
    const char* text;
};

// One row per KVR_ERR_* of kelvra.h (a test checks that none is missing).
constexpr CodeText kErrorTexts[] = {
    {KVR_ERR_NOCHART, "no chart with this control id"},
    {KVR_ERR_NOREGION, "no region with this number"},
    {KVR_ERR_NOSERIES, "no series with this number in the region"},
    {KVR_ERR_NOMEMORY, "out of memory"},
    {KVR_ERR_BADARG, "a missing or invalid argument"},
    {KVR_ERR_LIMIT, "more regions, series, points, objects or pixels than the library allows"},
    {KVR_ERR_FILE, "a file could not be read or written"},
    {KVR_ERR_FORMAT, "unknown file type or unreadable file content"},
    {KVR_ERR_EMPTYCHART, "the chart has no width or height"},
    {KVR_ERR_NOTSUPPORTED, "not available in this build"},
    {KVR_ERR_NOGRAPHICS, "the graphics system cannot be started"},
};

}  // namespace

const char* ErrorText(int32_t nCode) {
    if (nCode >= 0) return "no error";
    for (const CodeText& row : kErrorTexts)
        if (row.code == nCode) return row.text;
    return "unknown error";
}

}  // namespace kelvra::api
