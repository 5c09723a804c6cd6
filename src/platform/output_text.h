// Text for lines the program writes outside its screen (standard error, the command line's
// output): no raw control byte ever reaches the user's terminal from a name or a file's content.
// Message texts take the way the screen draws them (CP437 glyphs as UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

// Bytes of a name or a file's content: valid UTF-8 that is no control character (C0, DEL,
// U+0080 to U+009F) as it is, every other byte as "\xNN". A backslash is written as "\\" where
// it is an ordinary character of names, so that the escapes stay readable; where it separates
// (Windows) it stands as it is, and a name can be pasted back: no name there holds a control
// character.
std::string escapeForOutput(std::string_view bytes);
// The same for a line of text that is read, not pasted back (a job's warning, which may quote a
// marker such as \id): a backslash stands as it is.
std::string escapeTextForOutput(std::string_view bytes);

}  // namespace kelvoran
