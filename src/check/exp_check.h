// The check pass: an EXP file repaired line by line into a temporary file, which then replaces
// it; the old text is kept as the SAV backup and the counts go to the job log.
#pragma once

namespace kelvoran {

struct ProgramState;

// False, with the notice shown and written to the job log, when the text ends at a Ctrl-Z that
// more text follows: the EXP file and its backup are then left as they were.
bool runExpCheck(ProgramState& s);

}  // namespace kelvoran
