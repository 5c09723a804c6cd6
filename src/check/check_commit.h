// How the check pass puts its result in place: the checked text takes the EXP file's name and
// the text it was made from the SAV name, in an order that a kill at any step leaves whole (the
// EXP name the earlier or the checked text, the SAV name the earlier backup or the earlier EXP
// text, never one file under both) and that a failure undoes.
#pragma once

#include <string>

namespace kelvoran {

struct ProgramState;

// expFile holds the checked text (closed and synced, not committed), sourceFile the text that
// was read: the EXP file itself, or a conversion's new text not committed yet. savName is the
// backup's name. Sets expReplaced and backupKept as the steps are done; FatalIoError on failure,
// with the EXP file and the backup as they were unless expReplaced says otherwise.
void commitCheckedText(ProgramState& s, const std::string& savName);

}  // namespace kelvoran
