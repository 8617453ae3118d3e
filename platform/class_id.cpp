// Without a registry nothing is registered.
#include "class_id.h"

namespace kvr {

std::string ClassIdFromProgId(std::string_view) { return {}; }

}  // namespace kvr
