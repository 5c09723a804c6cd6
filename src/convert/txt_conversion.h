// The steps the layout #1 and layout #3 converters share: the start of the job (the EXP file,
// the logs, the layout line, the busy notice), the header line of a book, and numbers written
// into the EXP file. The verse lines and the closing sequence are left to the converters and
// to finish_conversion.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/short_string.h"

namespace kelvoran {

struct ProgramState;
class TextFile;

// Creates the EXP file (expCreated), opens the logs, writes the layout line with layoutTag
// ("#1", "#3") and shows the busy notice. False when the EXP file cannot be created: the source
// is then closed and nothing else is touched.
bool startTxtConversion(ProgramState& s, std::string_view layoutTag);

// Takes the current line as the new book's header: one blank at its end, the progress notice
// with the number of header lines met before it, and the count raised.
void takeHeaderLine(ProgramState& s, String255& header, int32_t& bookCount);

// Decimal, without leading zeros or blanks.
void writeDecimal(TextFile& out, int32_t value);

}  // namespace kelvoran
