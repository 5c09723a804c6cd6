// The closing sequence every conversion but RTF's shares: the converter ends its conversion and
// returns, the step that runs the job offers the check pass, and the closing puts the new EXP
// file in place, writes the summary line, merges the logs and shows the end notice.
#pragma once

#include <cstdint>

namespace kelvoran {

struct ProgramState;
class TextFile;

// The converter's last step, with expFile closed (closeSynced) and not committed: the summary
// waits in the job state (conversionEnded) until the check pass was offered. closingLine: write
// message 78 to the warning log (every converter but layout #2, which shows the end notice only
// when something was warned).
void endConversion(ProgramState& s, int32_t summaryCount, bool closingLine = true);

// The conversion's text takes the EXP file's name (expReplaced).
void commitConversion(ProgramState& s, TextFile& text);
// The new text takes the EXP file's name unchecked, and the three logs say the check was not
// run.
void commitUncheckedConversion(ProgramState& s);

// After the new text is in place: jobDone, the closing line, the summary line, the merge of the
// logs and the end notice. Clears conversionEnded.
void closeConversion(ProgramState& s);

}  // namespace kelvoran
