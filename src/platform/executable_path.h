// Where the running program's own binary stands, so that the files installed beside it (the
// reference files under share/kelvoran) can be found from any directory.
#pragma once

#include <string>

namespace kelvoran {

// The directory of the running binary, without a trailing separator; empty when the system
// does not say.
std::string executableDirectory();

}  // namespace kelvoran
