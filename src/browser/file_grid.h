// The file grid: the entry table in the WorkArea, five cells to a row, and the keys that move
// the cursor over it, scroll it, ask for a viewer, change the drive or end it. The grid only
// records the user's choice in the program state; the browser pass acts on it.
#pragma once

namespace kelvoran {

struct ProgramState;

// Runs the grid until Enter, Esc, V, L or a drive change. On return cursor is the chosen entry
// (0 after Esc; 1 after a drive change, when entry 1 is the drive mark holding the target path),
// keyChar the last key, viewRequested or logRequested set on V or L; the WorkArea is cleared in
// light gray on black. An empty table shows no cell and no cursor, and Enter, V and L do nothing.
void runFileGrid(ProgramState& s);

// The PathLine: a blank and the current directory, shortened to 51 characters.
void showPathLine(ProgramState& s);
// The grid's key help in the StatusArea: message 1, a line end, message 2.
void showKeyHelp(ProgramState& s);

// Writes the entry's name right-aligned in the 15 characters of the cell at grid column and
// row, in the directory pair of colours or the file pair.
void drawCell(ProgramState& s, int column, int row, int index, int dirFg, int dirBg, int fileFg,
              int fileBg);

}  // namespace kelvoran
