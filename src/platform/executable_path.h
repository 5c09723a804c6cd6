// Where the running program's own binary stands, so that the files installed beside it (the
// reference files under share/kelvoran) can be found from any directory.
#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

// The directory of the running binary, without a trailing separator; empty when the system
// does not say.
std::string executableDirectory();

// Where the installation keeps the reference files for a binary in binDir: on POSIX
// binDir/../share/kelvoran as a plain path (/usr/share/kelvoran for /usr/bin), on Windows binDir
// itself (the zip puts them beside kelvoran.exe).
std::string installedDataDirectory(std::string_view binDir);

}  // namespace kelvoran
