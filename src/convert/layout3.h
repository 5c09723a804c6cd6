// The layout #3 converter: a header line per book, verse lines that begin with chapter:verse.
#pragma once

namespace kelvoran {

struct ProgramState;

void convertLayout3(ProgramState& s);

}  // namespace kelvoran
