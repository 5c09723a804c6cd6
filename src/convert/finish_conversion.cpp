// The closing sequence of the conversions but RTF's, on both sides of the check pass: the end
// a converter records before it returns, the commit of the new EXP file, and the summary line,
// the merge of the logs and the end notice. The merge itself is left to closeJobLogs.
#include "convert/finish_conversion.h"

#include <string>

#include "convert/job_files.h"
#include "core/message_ids.h"
#include "core/program_state.h"

namespace kelvoran {

void endConversion(ProgramState& s, int32_t summaryCount, bool closingLine) {
  s.job.conversionEnded = true;
  s.job.summaryCount = summaryCount;
  s.job.closingLine = closingLine;
}

void commitConversion(ProgramState& s, TextFile& text) {
  text.commit();
  s.job.expReplaced = true;
}

void commitUncheckedConversion(ProgramState& s) {
  JobFiles& job = s.jobFiles;
  commitConversion(s, job.expFile);
  for (TextFile* log : {&job.logFile, &job.lowFile, &job.lohFile})
    log->writeLine(s.msg(msg::kCheckNotRun));
}

void closeConversion(ProgramState& s) {
  JobFiles& job = s.jobFiles;
  s.job.conversionEnded = false;
  s.job.jobDone = true;
  if (s.job.closingLine) {
    job.lowFile.writeLine(s.msg(msg::kEndOfConversionWarnings));
    s.job.logHasEntries = true;
  }
  job.logFile.write(std::to_string(s.job.summaryCount));
  job.logFile.writeLine(s.msg(msg::kBooksConverted));
  // The notice names a job log that stands on the disk.
  closeJobLogs(s);
  if (s.job.logHasEntries) showLogNotice(s);
}

}  // namespace kelvoran
