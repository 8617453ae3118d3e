#include "datafile.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "file_io.h"
#include "kelvra.h"
#include "text_util.h"

namespace kelvra {

namespace {

constexpr std::uint64_t kMaxFileBytes = 512ull << 20;

// Only plain files are read: a pipe or device named as a data file would block the
// caller forever. A folder, a device or a file that cannot be opened is a file error;
// only a file too large to read is a limit.
bool ReadWhole(const std::string& path, std::string& bytes, int& err) {
    switch (kvr::ReadFileBytes(path, bytes, kMaxFileBytes)) {
    case kvr::ReadStatus::Ok: return true;
    case kvr::ReadStatus::TooLarge: err = KVR_ERR_LIMIT; return false;
    default: err = KVR_ERR_FILE; return false;
    }
}

// "2,3", "2-5", "1, 4": 1-based field numbers in the given order.
bool ParseFields(const std::string& text, std::vector<int>& fields) {
    for (const std::string& part : SplitList(text, ',')) {
        std::string_view p = Trim(part);
        if (p.empty()) continue;
        double a = 0, b = 0;
        size_t used = 0;
        if (!ReadNumber(p, a, &used) || a < 1 || a > 100000) return false;
        std::string_view rest = Trim(p.substr(used));
        b = a;
        if (!rest.empty()) {
            if (rest[0] != '-' || !ReadNumber(rest.substr(1), b) || b < a || b > 100000) return false;
        }
        for (int f = int(a); f <= int(b) && fields.size() < 100000; ++f) fields.push_back(f);
    }
    return true;
}

}  // namespace

int ReadDataFile(const DataFileRequest& req, std::vector<double>& values) {
    values.clear();
    std::vector<int> fields;
    if (!ParseFields(req.fields, fields)) return KVR_ERR_BADARG;
    std::string_view sepText = req.separator;
    char sep = sepText.empty() ? ',' : sepText[0];
    bool decimalComma = sep != ',';

    std::string bytes;
    int err = 0;
    if (std::string_view(Trim(req.file)).empty() || !ReadWhole(std::string(Trim(req.file)), bytes, err))
        return err ? err : KVR_ERR_FILE;

    // Line range: "first,last"; a missing or non-positive last means the end.
    long first = 1, last = 0;
    std::vector<std::string> range = SplitList(req.lines, ',');
    double v = 0;
    if (range.size() >= 1 && ReadNumber(range[0], v)) first = v < 1 ? 1 : v > 1e9 ? 1000000000 : long(v);
    if (range.size() >= 2 && ReadNumber(range[1], v)) last = v < 1 ? 0 : v > 1e9 ? 1000000000 : long(v);

    long lineNo = 0;
    size_t pos = 0, n = bytes.size();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> row;
    while (pos < n) {
        size_t end = pos;
        while (end < n && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        std::string_view line(bytes.data() + pos, end - pos);
        pos = end;
        if (pos < n && bytes[pos] == '\r') ++pos;
        if (pos < n && bytes[pos] == '\n') ++pos;
        ++lineNo;
        if (lineNo < first) continue;
        if (last > 0 && lineNo > last) break;
        if (Trim(line).empty()) continue;

        std::vector<std::string> parts = SplitList(line, sep);
        row.clear();
        bool any = false;
        auto take = [&](size_t idx) {
            double x = 0;
            if (idx < parts.size() && ParseField(parts[idx], x, decimalComma)) {
                row.push_back(x);
                any = true;
            } else {
                row.push_back(nan);
            }
        };
        if (fields.empty()) {
            for (size_t i = 0; i < parts.size(); ++i) take(i);
        } else {
            for (int f : fields) take(size_t(f - 1));
        }
        if (!any) continue;  // a header or comment line
        if (values.size() + row.size() > size_t(KVR_MAX_POINTS)) return KVR_ERR_LIMIT;
        values.insert(values.end(), row.begin(), row.end());
    }
    return int(values.size());
}

}  // namespace kelvra
