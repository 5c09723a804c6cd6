// The list-file converter: the sources a LIS file names, each with its book abbreviation, joined
// into one EXP file. The layout of the first listed source (layout #1 or #3) holds for all of
// them. Detecting it is layout_detection's; the closing sequence is finish_conversion's.
#pragma once

namespace kelvoran {

struct ProgramState;

// A whole job on the list listName, whose job files are bound and none of them open.
void convertList(ProgramState& s);

// True when listFile (open at its start, and left open at its start) holds at least 4 non-empty
// lines; otherwise shows the refusal.
bool checkListLength(ProgramState& s);

// Convert the open sourceFile with bookAbbrev, appending to expFile: every line becomes a verse
// with a reference line of its own.
void convertListFile1(ProgramState& s);
void convertListFile3(ProgramState& s);

}  // namespace kelvoran
