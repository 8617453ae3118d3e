#include "caption.h"

namespace kvr {

std::string MainWindowCaption(std::string_view fileName)
{
    // Names come from fixed-width document fields, padded with blanks.
    const auto last = fileName.find_last_not_of(' ');
    fileName = (last == std::string_view::npos) ? std::string_view{} : fileName.substr(0, last + 1);

    std::string caption = "KVRDesigner  [";
    caption.append(fileName);
    caption += ']';
    return caption;
}

}  // namespace kvr
