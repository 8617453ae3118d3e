#include "data_file_check.h"

#include "file_io.h"
#include "platform.h"

namespace kvr {

int CheckDataFile(void* owner, const std::string& fileName) {
    std::string bytes;
    if (ReadWholeFile(fileName, bytes) && !bytes.empty()) return 0;
    Messages().Show(owner, "File " + fileName + " seems to be empty", "KVRDesigner ", kMbIconError);
    return -1;
}

}  // namespace kvr
