// The text of an RTF document: the character loop that turns the source's characters, groups,
// escapes and control runs into the converted text in expFile, with numbered entry markers. The
// meaning of the control words is rtf_control.h's; the job around the loop is rtf.h's.
#pragma once

#include <cstdint>

namespace kelvoran {

struct ProgramState;

// Converts sourceFile into expFile up to the end of the source's text; returns the number of
// entry markers written.
int32_t convertRtfText(ProgramState& s);

// Reads and drops characters of sourceFile until the group open at depth has been closed (its
// closing brace is read too), or the source's text ends. Backslashes are not looked at.
void skipGroup(ProgramState& s, int32_t depth);

// The character of the escape \'hh: each digit of a hexadecimal pair, in either case, gives its
// value; the result is the low 8 bits of 16 x first + second.
uint8_t decodeHexPair(uint8_t first, uint8_t second);

}  // namespace kelvoran
