// The program's last words on the standard error: the fatal report and the notice that the
// terminal cannot be used, written as the system's console expects them (UTF-8 bytes on POSIX;
// on Windows UTF-16 to a console, UTF-8 with CR LF to a file or pipe).
#pragma once

#include <string_view>

namespace kelvoran {

// Writes the UTF-8 text and a line end to the standard error.
void writeErrorLine(std::string_view text);

}  // namespace kelvoran
