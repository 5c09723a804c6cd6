// The driver: start-up in its fixed order (frame, messages, substitution list, intro, standard
// tables), the main loop of browser passes, and the farewell.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace kelvoran {

struct ProgramState;

// Runs the whole program; returns the exit status of an orderly end (0).
int runProgram(ProgramState& s);

void showMissingFileScreen(ProgramState& s);
// The standard book table loaded and the standard verse table checked; false on a faulty record.
bool loadStandardTables(ProgramState& s);
// The missing-file screen's first line, and its second: where the file was looked for, the
// directory shortened so that the line takes at most `room` characters.
inline constexpr size_t kMissingLineRoom = 79;
std::string_view missingFileText(const ProgramState& s);
std::string lookedForText(const ProgramState& s,
                          size_t room = std::numeric_limits<size_t>::max() / 2);
void showIntroNotice(ProgramState& s);
void checkReferenceFiles(ProgramState& s);
// Message 50, a line end, message 37, and a key: bible.tob or bible.tov cannot be opened.
void showTablesMissingNotice(ProgramState& s);
void showFarewell(ProgramState& s);

}  // namespace kelvoran
