// The check pass: an EXP file repaired line by line into a temporary file, which then replaces
// it; the old text is kept as the SAV backup and the counts go to the job log.
#pragma once

namespace kelvoran {

struct ProgramState;

void runExpCheck(ProgramState& s);

}  // namespace kelvoran
