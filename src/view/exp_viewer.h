// The EXP viewer: the EXP file of the entry under the cursor, forward by verse, chapter and book
// and back step by step.
#pragma once

namespace kelvoran {

struct ProgramState;

void viewExp(ProgramState& s);

}  // namespace kelvoran
