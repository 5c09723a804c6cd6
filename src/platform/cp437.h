// The DOS code page 437 and its Unicode glyphs: for drawing cells, for typed characters, and for
// names the user types (which go to the file system as UTF-8).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvoran {

// The glyph of a CP437 byte; control bytes have glyphs too (10 is the inverse circle).
char32_t cp437ToUnicode(uint8_t byte);
// The CP437 byte of a character, or -1 when the code page has none.
int unicodeToCp437(char32_t ch);
std::string cp437ToUtf8(std::string_view cp437);
// A character as a terminal that is not UTF-8 is given it: itself where CP437 has it, else "?".
char32_t cp437Glyph(char32_t ch);
// Decodes one UTF-8 sequence at the start of bytes; returns its length (0 when it is not valid
// UTF-8) and the character in ch.
size_t decodeUtf8(std::string_view bytes, char32_t& ch);
void appendUtf8(std::string& out, char32_t ch);

}  // namespace kelvoran
