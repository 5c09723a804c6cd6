// The log viewer: the job log of the entry under the cursor, fifteen lines a page.
#pragma once

namespace kelvoran {

struct ProgramState;

void viewLog(ProgramState& s);

}  // namespace kelvoran
