#include "chart_files.h"

#include "clipboard.h"
#include "datastring.h"
#include "file_io.h"
#include "platform.h"

namespace kvr {

namespace {

constexpr const char* kDialogCaption = "KVR Designer";
// The dialog's buffer holds 50,000 bytes with the terminating NUL.
constexpr std::size_t kBufferChars = 49999;
constexpr std::size_t kCutAt = 49995;

// The system's number in BASIC's number-to-text form: a leading blank unless negative.
std::string ErrorNumberText(int32_t code) { return (code < 0 ? "" : " ") + std::to_string(code); }

}  // namespace

std::string ChartFileProblem(const std::string& fileName, std::string& bytes) {
    std::string read;
    const ReadStatus status = ReadFileBytes(fileName, read);
    if (status != ReadStatus::Ok) return "The chart file " + fileName + " " + std::string(ReadStatusText(status)) + ".";
    if (!read.empty() && !HoldsChartText(read))
        return "The file " + fileName + " holds no chart: it is not a KVRDesigner chart file.";
    bytes.swap(read);
    return {};
}

bool LoadChartFile(ChartDocument& doc, const std::string& fileName, std::string& problem) {
    std::string bytes;
    problem = ChartFileProblem(fileName, bytes);
    if (!problem.empty()) return false;
    LoadChartText(doc, bytes, fileName);
    return true;
}

std::string DataStringForClipboard(ChartDocument& doc, bool formatted) {
    std::string text = WriteDataString(doc, "");
    if (!formatted) return text;
    std::string out = "    Dim sData as STRING\r\n";
    for (std::size_t pos = 0; pos < text.size(); pos += 80)
        out += "    sData = sData + \"" + text.substr(pos, 80) + "\"\r\n";
    return out;
}

int CopyDataStringToClipboard(void* owner, std::string text) {
    if (text.size() > kBufferChars) text.resize(kBufferChars);
    if (text.size() > kCutAt) {
        Messages().Show(owner, "String is longer then 50k, hence not complete!", kDialogCaption, kMbIconWarning);
        text.resize(kCutAt);
    }
    Clipboard& clip = ClipboardInUse();
    ClipboardBlock block = clip.AllocTextBlock(text);
    if (!block) {
        Messages().Show(owner, "Error while allocating memory! Data string was not copied.", kDialogCaption,
                        kMbIconWarning);
        return -1;
    }
    bool opened = clip.Open();
    if (!opened || !clip.Empty() || !clip.SetText(block)) {
        int32_t code = clip.LastError();
        clip.FreeBlock(block);
        if (opened) clip.Close();
        Messages().Show(owner, "Error while setting clipboard data (" + ErrorNumberText(code) + ").Data string was not copied.",
                        kDialogCaption, kMbIconWarning);
        return -1;
    }
    clip.Close();
    Messages().Show(owner, "Data string was succesfully copied to clipboard!", kDialogCaption, kMbIconInfo);
    return 0;
}

}  // namespace kvr
