// The offer of the check pass at the end of a conversion: the check question, then the check
// pass on the new text or its refusal, then the conversion's closing.
#pragma once

namespace kelvoran {

struct ProgramState;

// Called by the step that runs a job once the converter has returned. When the converter ended
// a conversion (conversionEnded): the check question, the check pass on the new text that waits
// uncommitted (or the new text committed unchecked), then closeConversion. Otherwise nothing.
void offerCheckPass(ProgramState& s);

}  // namespace kelvoran
