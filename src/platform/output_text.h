// Text for lines the program writes outside its screen (standard error, the command line's
// output): no raw control byte ever reaches the user's terminal from a name or a file's content.
// Message texts take the way the screen draws them (CP437 glyphs as UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

// Bytes of a name or a file's content: valid UTF-8 that is no control character (C0, DEL,
// U+0080 to U+009F) as it is, a backslash as "\\", every other byte as "\xNN".
std::string escapeForOutput(std::string_view bytes);

}  // namespace kelvoran
