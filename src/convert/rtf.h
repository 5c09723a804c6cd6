// The RTF converter: "$$$" marks become numbered entry markers, styles, sizes and fonts become
// markup codes, and an index of the entries stands in front of the text.
#pragma once

namespace kelvoran {

struct ProgramState;

void convertRtf(ProgramState& s);

}  // namespace kelvoran
