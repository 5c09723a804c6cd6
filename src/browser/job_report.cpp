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

// One recognised layout flag is enough to make this false, and so is a job without txtChosen.
bool layoutUnknown(const ProgramState& s) {
  return s.job.txtChosen && !s.job.isCounted && !s.job.isNumbered && !s.job.isChapterVerse &&
         !s.job.isList;
}

}  // namespace

void reportJob(ProgramState& s) {
  // Returns before the StatusArea is cleared, so what already stands there stays.
  if (s.job.tableError || s.job.sourceRefused) return;
  // showCannotOpen clears the area and waits for a key itself.
  if (s.job.sourceOpenError != 0) {
    showCannotOpen(s, s.fileName, s.job.sourceOpenError);
    return;
  }
  clearStatusArea(s);
  if (s.job.jobDone) {
    // A done job without a new EXP file gets no notice here, since the branches below are skipped
    // too.
    if (s.job.expCreated) {
      writeMessage(s, msg::kFinishedFile);
      writeName(s, s.expName);
      writeMessage(s, msg::kIsReady);
      writeLineEnd(s);
      writeMessage(s, msg::kShowLogQuestion);
      if (isYes(readYesNo(s))) viewLog(s);
    }
  } else if (s.job.rangeQuit) {
    writeMessage(s, msg::kJobCancelled);
    waitForKey(s);
  } else if (!s.job.expCreated && s.job.filesReady) {
    writeMessage(s, msg::kNoExpFileCreated);
    writeName(s, s.expName);
    writeText(s, ".");
    writeLineEnd(s);
    // Code 0 means no reason is known, and the row is left out.
    if (s.job.expCreateError != 0) writeText(s, texts::refusalReasonText(s.job.expCreateError));
    writeMessage(s, msg::kJobEnded);
    waitForKey(s);
  }
  // Outside the chain above, so this can follow a finished job as well as a cancelled one, with
  // its own key.
  if (layoutUnknown(s)) {
    writeMessage(s, msg::kLayoutNotRecognised);
    waitForKey(s);
  }
}

}  // namespace kelvoran
