// The layout #1 converter: a header line per book, verse lines that begin with the verse number;
// a verse numbered 1 starts the next chapter.
#pragma once

namespace kelvoran {

struct ProgramState;

void convertLayout1(ProgramState& s);

}  // namespace kelvoran
