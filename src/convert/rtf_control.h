// The control words the RTF converter knows: a collected control run becomes markup codes (bold,
// italic, underline, two font sizes, three fonts) and paragraph ends in the EXP file. Collecting
// the run from the document is the character loop's (rtf_text.h).
#pragma once

#include "core/short_string.h"

namespace kelvoran {

struct ProgramState;

// The RTF job's own state, fresh for each document: the control run being collected, the code
// that the next brace or break writes to close the current formatting, and the styles.
struct RtfState {
  String255 rtfWord;
  ShortString<2> pendingCode;
  bool bodyStarted = false;
  bool boldOn = false;
  bool italicOn = false;
  bool underlineOn = false;
  // Font 1 or 2 wrote its code since the body started or since the last font 0.
  bool otherFontWritten = false;
};

// Interprets the run in rtfWord: writes codes and line ends to expFile and updates pendingCode,
// bodyStarted and the style flags. A control word counts only as the table writes it, ended by a
// blank or by the backslash of the next word ("\b " or "\b\", never "\b" at a line end).
void applyControlRun(ProgramState& s, RtfState& rtf);

}  // namespace kelvoran
