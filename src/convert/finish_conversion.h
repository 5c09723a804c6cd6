// The closing sequence the TXT and list converters share: the check question, the check pass or
// its refusal in the three logs, the commit of the new EXP file, the summary line, the merge of
// the logs and the end notice.
#pragma once

#include <cstdint>

namespace kelvoran {

struct ProgramState;

// The converter has closed expFile (closeSynced) without committing it. closingLine: write message
// 78 to the warning log (every converter but layout #2, which shows the end notice only when
// something was warned).
void finishConversion(ProgramState& s, int32_t summaryCount, bool closingLine = true);

}  // namespace kelvoran
