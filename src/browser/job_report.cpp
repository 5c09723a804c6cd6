// The report's steps in their order; the log it offers is shown by the log viewer.
#include "browser/job_report.h"

#include "core/program_state.h"
#include "core/screen.h"
#include "view/log_viewer.h"

namespace kelvoran {
namespace {

bool layoutUnknown(const ProgramState& s) {
  return s.txtChosen && !s.isCounted && !s.isNumbered && !s.isChapterVerse && !s.isList;
}

}  // namespace

void reportJob(ProgramState& s) {
  if (s.tableError || s.sourceRefused) return;
  clearStatusArea(s);
  if (s.jobDone) {
    if (s.expCreated) {
      writeMessage(s, 39);
      writeName(s, s.expName);
      writeMessage(s, 40);
      writeLineEnd(s);
      writeMessage(s, 91);
      s.answerChar = readYesNo(s);
      if (isYes(s.answerChar)) viewLog(s);
    }
  } else if (s.rangeQuit) {
    writeMessage(s, 41);
    waitForKey(s);
  } else if (!s.expCreated && s.filesReady) {
    writeMessage(s, 42);
    writeName(s, s.expName);
    writeText(s, ".");
    writeLineEnd(s);
    writeMessage(s, 43);
    waitForKey(s);
  }
  if (layoutUnknown(s)) {
    writeMessage(s, 44);
    waitForKey(s);
  }
}

}  // namespace kelvoran
