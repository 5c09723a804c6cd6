// The check pass offered on a conversion's new text. The converters write an EXP file and
// return; the step that runs a job (the dispatch, the batch run's joined job) makes this offer
// after them, so that calls keep pointing down: convert/ stands below check/, which reads its
// lines through convert's long line and writes its logs through convert's job files.
#include "check/check_offer.h"

#include "check/exp_check.h"
#include "convert/finish_conversion.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"

namespace kelvoran {

void offerCheckPass(ProgramState& s) {
  if (!s.job.conversionEnded) return;
  JobFiles& job = s.jobFiles;
  clearStatusArea(s);
  writeMessage(s, msg::kCheckQuestion);
  // The new text waits under its temporary name until the check is done, so that a check that
  // fails leaves the earlier EXP file, its backup and the job log as they were.
  if (isYes(readYesNo(s))) {
    job.expFile.handOver(job.sourceFile);
    if (!runExpCheck(s)) commitConversion(s, job.sourceFile);
  } else {
    commitUncheckedConversion(s);
  }
  closeConversion(s);
}

}  // namespace kelvoran
