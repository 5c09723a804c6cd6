// The report's steps in their order; the log it offers is shown by the log viewer.
#include "browser/job_report.h"

#include "browser/job_guard.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/screen.h"
#include "view/log_viewer.h"

namespace kelvoran {
namespace {

// Depends on txtChosen because an EXP job also clears the three layout flags and would otherwise
// be reported as an unrecognised layout.
bool layoutUnknown(const ProgramState& s) {
  return s.txtChosen && !s.isCounted && !s.isNumbered && !s.isChapterVerse && !s.isList;
}

}  // namespace

void reportJob(ProgramState& s) {
  // Returns before clearStatusArea, so whatever the stopped job left in the StatusArea stays.
  if (s.tableError || s.sourceRefused) return;
  if (s.sourceOpenError != 0) {
    showCannotOpen(s, s.fileName, s.sourceOpenError);
    return;
  }
  clearStatusArea(s);
  if (s.jobDone) {
    // A check given up at an early Ctrl-Z arrives with jobDone set and expCreated false; its
    // notice was already shown, so nothing is added.
    if (s.expCreated) {
      writeMessage(s, msg::kFinishedFile);
      writeName(s, s.expName);
      writeMessage(s, msg::kIsReady);
      writeLineEnd(s);
      writeMessage(s, msg::kShowLogQuestion);
      s.answerChar = readYesNo(s);
      if (isYes(s.answerChar)) viewLog(s);
    }
  } else if (s.rangeQuit) {
    writeMessage(s, msg::kJobCancelled);
    waitForKey(s);
  } else if (!s.expCreated && s.filesReady) {
    writeMessage(s, msg::kNoExpFileCreated);
    writeName(s, s.expName);
    writeText(s, ".");
    writeLineEnd(s);
    if (s.expCreateError != 0) writeText(s, texts::refusalReasonText(s.expCreateError));
    writeMessage(s, msg::kJobEnded);
    waitForKey(s);
  }
  if (layoutUnknown(s)) {
    writeMessage(s, msg::kLayoutNotRecognised);
    waitForKey(s);
  }
}

}  // namespace kelvoran
