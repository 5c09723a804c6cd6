// The long line: one line of any length as up to 100 segments, read in three forms (the
// converters' form A, the check pass's form B, the layout #2 form C) and written out unchanged;
// the usual short line looked at where it stands in the file's buffer, for the callers that can
// pass it on from there; and the word operations on the current line, segment 1.
#pragma once

#include <string_view>

#include "core/line_segments.h"

namespace kelvoran {

struct ProgramState;

void readSourceLine(ProgramState& s);   // form A: segments of 251
void readCheckLine(ProgramState& s);    // form B: segments of 226
void readCountedLine(ProgramState& s);  // form C: segments of 250, empty lines kept
void writeLongLine(ProgramState& s);
// Writes the long line as dropFirstWord and then writeLongLine would, and leaves it as it is:
// the rest of segment 1 need not move.
void writeLongLineWithoutFirstWord(ProgramState& s);
void readNextTextLine(ProgramState& s);
// Form B, except that characters behind the 100th segment stay unread, with the line end, for
// the check pass to carry through; true when there are such characters.
bool readCheckLineHead(ProgramState& s);
// The next line when form B would read it as segment 1 alone (not empty, shorter than a
// segment, its line end in the file's buffer), without reading it; else empty. The line end
// stands readable right behind the view. passCheckLine then passes the line and its line end,
// as the reader would have. The same for form A: peekSourceLine, passSourceLine.
std::string_view peekCheckLine(ProgramState& s);
void passCheckLine(ProgramState& s, std::string_view line);
// Reads the line that peekCheckLine gave into the long line, as readCheckLine would.
void readPeekedCheckLine(ProgramState& s, std::string_view line);
std::string_view peekSourceLine(ProgramState& s);
void passSourceLine(ProgramState& s, std::string_view line);

// The first word of a line, as takeFirstWord takes it, and the rest, as dropFirstWord leaves
// the line.
struct FirstWord {
  std::string_view word;
  std::string_view rest;
};
FirstWord splitFirstWord(std::string_view line);

void stripLeadingBlanks(ProgramState& s);
void takeFirstWord(ProgramState& s);
void dropFirstWord(ProgramState& s);
void cutFirstWord(ProgramState& s);

}  // namespace kelvoran
