// The control words the RTF converter knows: a collected control run becomes markup codes (bold,
// italic, underline, two font sizes, three fonts) and paragraph ends in the EXP file. Collecting
// the run from the document is the character loop's (rtf_text.h).
#pragma once

namespace kelvoran {

struct ProgramState;

// Interprets the run in rtfWord: writes codes and line ends to expFile and updates pendingCode,
// bodyStarted and the style flags. A control word counts only as the table writes it, ended by a
// blank or by the backslash of the next word ("\b " or "\b\", never "\b" at a line end).
void applyControlRun(ProgramState& s);

}  // namespace kelvoran
