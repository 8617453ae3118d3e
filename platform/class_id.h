// The COM registration lookup: which class a program identifier names.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// The class identifier registered for a program identifier, in the system's text form
// with braces ("{0002DF01-0000-0000-C000-000000000046}"). Empty when the program
// identifier is not registered, and always where there is no registry (anything but
// Windows).
std::string ClassIdFromProgId(std::string_view progId);

}  // namespace kvr
