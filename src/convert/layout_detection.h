// Layout detection: the first lines of a TXT source tell layout #1 (a header line, then verse
// numbers), layout #2 (no numbers at all) or layout #3 (a header line, then chapter:verse).
#pragma once

namespace kelvoran {

struct ProgramState;

void detectTxtLayout(ProgramState& s);
void detectListLayout(ProgramState& s);

}  // namespace kelvoran
