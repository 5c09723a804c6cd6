// The driver: start-up in its fixed order (frame, messages, substitution list, intro, standard
// tables), the main loop of browser passes, and the farewell.
#pragma once

namespace kelvoran {

struct ProgramState;

// Runs the whole program; returns the exit status of an orderly end (0).
int runProgram(ProgramState& s);

void showMissingFileScreen(ProgramState& s);
void showIntroNotice(ProgramState& s);
void checkReferenceFiles(ProgramState& s);
void showFarewell(ProgramState& s);

}  // namespace kelvoran
