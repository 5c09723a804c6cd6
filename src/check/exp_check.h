// The check pass: an EXP file repaired line by line into a temporary file, which then replaces
// it; the old text is kept as the SAV backup and the counts go to the job log.
#pragma once

namespace kelvoran {

struct ProgramState;

// Checks the EXP file, or, when sourceFile holds a conversion's new text not yet committed, that
// text, which then becomes the backup once the checked text has replaced the EXP file.
// False, with the notice shown and written to the job log, when the text ends at a Ctrl-Z that
// more text follows: the EXP file and its backup are then left as they were (a conversion's text
// still waits in sourceFile).
bool runExpCheck(ProgramState& s);

}  // namespace kelvoran
