// The RTF converter: "$$$" marks become numbered entry markers, styles, sizes and fonts become
// markup codes, and an index of the entries stands in front of the text. This file holds the
// job; the document's text is rtf_text.h's, the control words rtf_control.h's.
#pragma once

namespace kelvoran {

struct ProgramState;

// A whole job on fileName: the EXP file with its index, and the job log. The EXP file is
// assembled under a fresh temporary name and moved onto the EXP name at the end.
void convertRtf(ProgramState& s);

}  // namespace kelvoran
