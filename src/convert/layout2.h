// The layout #2 converter: one verse per line without any numbers, numbered from the book and
// verse tables for the books the user chooses.
#pragma once

namespace kelvoran {

struct ProgramState;

void convertLayout2(ProgramState& s);

}  // namespace kelvoran
