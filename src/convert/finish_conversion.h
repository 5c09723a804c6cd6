// The closing sequence the TXT and list converters share: the check question, the check pass or
// its refusal in the three logs, the end notice, the summary line and the merge of the logs.
#pragma once

#include <cstdint>

namespace kelvoran {

struct ProgramState;

// closingLine: write message 78 to the warning log (every converter but layout #2, which shows
// the end notice only when something was warned).
void finishConversion(ProgramState& s, int32_t summaryCount, bool closingLine = true);

}  // namespace kelvoran
