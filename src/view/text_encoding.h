// How the viewers show a file: as UTF-8 when its start is UTF-8 text, else every byte as its CP437
// glyph, as DOS texts have always been shown. Lines, searches and positions stay on bytes; only
// the drawing of a line differs.
#pragma once

#include <string_view>

namespace kelvoran {

struct ProgramState;
class TextFile;

// True when start is valid UTF-8 that holds at least one character of more than one byte. A
// sequence cut by the end of start counts as valid when the file goes on behind it.
bool isUtf8Text(std::string_view start, bool goesOn);
// The decision for a file just opened for reading, from its first 64 KiB (after a byte order
// mark); nothing of the file is consumed.
bool showsAsUtf8(TextFile& file);
// Writes a line of the file where the output stands, as the decision says.
void writeFileText(ProgramState& s, std::string_view line, bool asUtf8);

}  // namespace kelvoran
