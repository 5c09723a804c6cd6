// Dispatch and the EXP job. The extension is compared without regard to case, since POSIX names
// keep the case they were given (genesis.txt is a TXT job). A conversion's check pass is
// offered here, once its converter has returned. A conversion's check pass is
// offered here, once its converter has returned.
#include "browser/job_dispatch.h"

#include <optional>
#include <string>

#include "browser/job_guard.h"
#include "check/check_offer.h"
#include "check/exp_check.h"
#include "convert/job_files.h"
#include "convert/job_kind.h"
#include "convert/layout1.h"
#include "convert/layout2.h"
#include "convert/layout3.h"
#include "convert/layout_detection.h"
#include "convert/list_file.h"
#include "convert/published_job.h"
#include "convert/rtf.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"
#include "platform/file_system.h"
#include "platform/io_error.h"

namespace kelvoran {

namespace {

void runTxtJob(ProgramState& s) {
  s.job.txtChosen = true;
  detectTxtLayout(s);
  if (s.job.isCounted) {
    convertLayout2(s);
  } else if (s.job.isNumbered) {
    convertLayout1(s);
  } else if (s.job.isChapterVerse) {
    convertLayout3(s);
  } else {
    s.jobFiles.sourceFile.close();
  }
}

void runListJob(ProgramState& s) {
  s.job.isList = true;
  s.listName = s.fileName;
  prepareJobFiles(s);
  s.jobFiles.sourceFile.close();
  if (!s.job.sourceRefused) convertList(s);
}

void runJobOfKind(ProgramState& s) {
  const std::optional<JobKind> kind = jobKindOf(s.fileName);
  if (!kind) return;
  switch (*kind) {
    case JobKind::Txt:
      runTxtJob(s);
      break;
    case JobKind::Exp:
      runExpJob(s);
      break;
    case JobKind::List:
      runListJob(s);
      break;
    case JobKind::Rtf:
      convertRtf(s);
      break;
    case JobKind::Usfm:
      convertPublished(s, PublishedKind::Usfm);
      break;
    case JobKind::Osis:
      convertPublished(s, PublishedKind::Osis);
      break;
  }
  offerCheckPass(s);
}

}  // namespace

bool dispatchJob(ProgramState& s) {
  const std::optional<FatalIoError> failure = runFileJob(s, s.entries.entry(s.cursor).name);
  if (!failure) return true;
  showJobFailure(s, *failure);
  return false;
}

std::optional<FatalIoError> runFileJob(ProgramState& s, std::string_view name) {
  s.fileName = name;
  clearStatusArea(s);
  writeMessage(s, msg::kWorking);
  // The job's names are looked up in one reading of the directory, not one each.
  const ListingIndexScope index(s.files);
  return runNewJob(s, runJobOfKind);
}

void runExpJob(ProgramState& s) {
  clearStatusArea(s);
  writeMessage(s, msg::kCheckQuestion);
  if (!isYes(readYesNo(s))) return;
  prepareJobFiles(s);
  if (!s.job.filesReady) return;
  // A job log that leads to the EXP file would replace it; an EXP file the user protected is
  // refused before anything is made.
  s.job.expCreateError = s.files.replaceRefusal(s.files.replacementTarget(s.expName.str()));
  if (s.job.expCreateError != 0 || outputsReachSource(s, s.fileName.str(), false)) {
    s.jobFiles.sourceFile.close();
    return;
  }
  openJobLogs(s);
  // The check pass opens the EXP file itself.
  s.jobFiles.sourceFile.close();
  const bool checked = runExpCheck(s);
  // The notice names a job log that stands on the disk.
  closeJobLogs(s);
  if (s.job.logHasEntries) showLogNotice(s);
  s.job.jobDone = true;
  // A file left unchecked has had its notice: no report of a checked file follows.
  s.job.expCreated = checked;
}

}  // namespace kelvoran
