// The closing sequence of the TXT and list conversions: the check question, then the check pass
// or its refusal in the three logs, the end notice, the summary line and the merge of the logs.
// The check itself is left to runExpCheck, the merge to closeJobLogs.
#include "convert/finish_conversion.h"

#include <string>

#include "check/exp_check.h"
#include "convert/job_files.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"

namespace kelvoran {

void finishConversion(ProgramState& s, int32_t summaryCount, bool closingLine) {
  JobFiles& job = s.jobFiles;
  clearStatusArea(s);
  writeMessage(s, msg::kCheckQuestion);
  s.answerChar = readYesNo(s);
  if (isYes(s.answerChar)) {
    runExpCheck(s);
  } else {
    for (TextFile* log : {&job.logFile, &job.lowFile, &job.lohFile})
      log->writeLine(s.msg(msg::kCheckNotRun));
  }
  s.jobDone = true;
  if (closingLine) {
    job.lowFile.writeLine(s.msg(msg::kEndOfConversionWarnings));
    s.logHasEntries = true;
  }
  if (s.logHasEntries) showLogNotice(s);
  job.logFile.write(std::to_string(summaryCount));
  job.logFile.writeLine(s.msg(msg::kBooksConverted));
  closeJobLogs(s);
}

}  // namespace kelvoran
