// The closing sequence of the TXT and list conversions: the check question, then the check pass
// or its refusal in the three logs, the commit of the new EXP file, the summary line, the merge
// of the logs and the end notice. The check itself is left to runExpCheck, the merge to
// closeJobLogs.
#include "convert/finish_conversion.h"

#include <string>

#include "check/exp_check.h"
#include "convert/job_files.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"

namespace kelvoran {

namespace {

// The conversion's text takes the EXP file's name.
void commitConversion(ProgramState& s, TextFile& text) {
  text.commit();
  s.expReplaced = true;
}

}  // namespace

void finishConversion(ProgramState& s, int32_t summaryCount, bool closingLine) {
  JobFiles& job = s.jobFiles;
  clearStatusArea(s);
  writeMessage(s, msg::kCheckQuestion);
  s.answerChar = readYesNo(s);
  // The new text waits under its temporary name until the check is done, so that a check that
  // fails leaves the earlier EXP file, its backup and the job log as they were.
  if (isYes(s.answerChar)) {
    job.expFile.handOver(job.sourceFile);
    if (!runExpCheck(s)) commitConversion(s, job.sourceFile);
  } else {
    commitConversion(s, job.expFile);
    for (TextFile* log : {&job.logFile, &job.lowFile, &job.lohFile})
      log->writeLine(s.msg(msg::kCheckNotRun));
  }
  s.jobDone = true;
  if (closingLine) {
    job.lowFile.writeLine(s.msg(msg::kEndOfConversionWarnings));
    s.logHasEntries = true;
  }
  job.logFile.write(std::to_string(summaryCount));
  job.logFile.writeLine(s.msg(msg::kBooksConverted));
  // The notice names a job log that stands on the disk.
  closeJobLogs(s);
  if (s.logHasEntries) showLogNotice(s);
}

}  // namespace kelvoran
