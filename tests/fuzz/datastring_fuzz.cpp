// Fuzzes the DataString reader with arbitrary chart files, then writes and reads the
// result again: nothing may crash, leak or invoke undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "chart_document.h"
#include "datastring.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static auto doc = std::make_unique<kvr::ChartDocument>();
    std::string_view text(reinterpret_cast<const char*>(data), size);

    kvr::ZeroControlAndRegions(*doc);
    kvr::ClearObjects(*doc, 0);
    kvr::ApplyDefaults(*doc);
    kvr::ReadDataStringText(*doc, text);
    kvr::PurgeUnusedSeries(*doc);
    const std::string written = kvr::WriteDataString(*doc, "");

    kvr::ClearObjects(*doc, 0);
    kvr::ReadDataStringText(*doc, written);
    // Whatever the input, the writer must never split a value with "|": every item
    // starts with a five-character code.
    std::size_t start = 0;
    while (start <= written.size()) {
        std::size_t end = written.find('|', start);
        if (end == std::string::npos) end = written.size();
        if (end - start < 5) __builtin_trap();
        start = end + 1;
    }
    return 0;
}
