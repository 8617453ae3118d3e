// A sink that records every library call as one line of text instead of making it,
// with all its arguments and every field of the records passed:
//
//   KVR_AddCaptionI(5101, 1, {nBackColor=0, nTextColor=0, nFontSize=10, nIsBold=1, sText="Sales"})
//
// Value lists are written "[1, 2.5]" followed by their count, texts in double quotes with
// C escapes ("\r", "\n", "\"", "\\", "\xNN"); a run of more than eight trailing blanks is
// written after the closing quote as "+N blanks". Results follow the library's
// numbering of regions and series, so the builder can be checked against it.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "kelvra_sink.h"

namespace kvr {

class CallLogSink : public KelvraSink {
public:
    std::vector<std::string> lines;

    // What create and reset return (KVR_ERR_NOGRAPHICS: the graphics are missing).
    int32_t startResult = KVR_OK;
    // Calls to reject with KVR_ERR_BADARG: a name rejects every call of it
    // ("KVR_AddRegionI"), a name with "#k" only its k-th call among the lines logged
    // ("KVR_AddRegionI#2"). A rejected call is logged but adds nothing.
    std::set<std::string> reject;

    // The lines joined, each followed by a line break.
    std::string Text() const;
    // How many lines record a call of that name ("KVR_Draw").
    std::size_t Count(const std::string& name) const;

#define KVR_CALL_LOG_METHOD(R, NAME, PARAMS, ARGS) R NAME PARAMS override;
    KVR_CALLS(KVR_CALL_LOG_METHOD)
#undef KVR_CALL_LOG_METHOD

private:
    template <typename R, typename... A>
    R Logged(const char* name, const A&... args);
    template <typename R>
    struct Logger;
    // Logs a call and tells whether it is rejected.
    bool Log(const char* name, const std::string& args);
    // The result of a call that was logged: region and series numbers follow the
    // library's numbering.
    int32_t Outcome(const char* name, bool rejected, int32_t region);

    // Series added per region, in the order the regions were added.
    std::vector<int32_t> seriesPerRegion_;
};

}  // namespace kvr
