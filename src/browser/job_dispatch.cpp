// Dispatch and the EXP job. The extension is compared without regard to case, since POSIX names
// keep the case they were given (genesis.txt is a TXT job).
#include "browser/job_dispatch.h"

#include <optional>
#include <string>

#include "browser/job_guard.h"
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
  s.txtChosen = true;
  s.jobDone = false;
  s.expCreated = false;
  s.isCounted = false;
  s.isNumbered = false;
  s.isChapterVerse = false;
  s.isList = false;
  detectTxtLayout(s);
  if (s.isCounted) {
    convertLayout2(s);
  } else if (s.isNumbered) {
    convertLayout1(s);
  } else if (s.isChapterVerse) {
    convertLayout3(s);
  } else {
    s.jobFiles.sourceFile.close();
  }
}

void runListJob(ProgramState& s) {
  s.isList = true;
  s.listName = s.fileName;
  prepareJobFiles(s);
  s.jobFiles.sourceFile.close();
  if (!s.sourceRefused) convertList(s);
}

void runJobOfKind(ProgramState& s) {
  const std::optional<JobKind> kind = jobKindOf(s.fileName);
  if (!kind) return;
  switch (*kind) {
    case JobKind::Txt:
      runTxtJob(s);
      break;
    case JobKind::Exp:
      s.jobDone = false;
      s.expCreated = false;
      s.filesReady = false;
      s.logHasEntries = false;
      s.isNumbered = false;
      s.isChapterVerse = false;
      s.isCounted = false;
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
  s.txtChosen = false;
  // Outcomes of earlier jobs that must not speak for this one: a book menu left with Q, a
  // faulty user table, a source or an EXP file that could not be opened, a source refused.
  s.rangeQuit = false;
  s.tableError = false;
  s.sourceRefused = false;
  s.sourceOpenError = 0;
  s.expCreateError = 0;
  s.expReplaced = false;
  s.expChecked = false;
  s.backupKept = false;
  s.jobWarnings = 0;
  // The job's names are looked up in one reading of the directory, not one each.
  const ListingIndexScope index(s.files);
  return runGuardedJob(s, runJobOfKind);
}

void runExpJob(ProgramState& s) {
  clearStatusArea(s);
  writeMessage(s, msg::kCheckQuestion);
  if (!isYes(readYesNo(s))) return;
  prepareJobFiles(s);
  if (!s.filesReady) return;
  // A job log that leads to the EXP file would replace it; an EXP file the user protected is
  // refused before anything is made.
  s.expCreateError = s.files.replaceRefusal(s.files.replacementTarget(s.expName.str()));
  if (s.expCreateError != 0 || outputsReachSource(s, s.fileName.str(), false)) {
    s.jobFiles.sourceFile.close();
    return;
  }
  openJobLogs(s);
  // The check pass opens the EXP file itself.
  s.jobFiles.sourceFile.close();
  const bool checked = runExpCheck(s);
  // The notice names a job log that stands on the disk.
  closeJobLogs(s);
  if (s.logHasEntries) showLogNotice(s);
  s.jobDone = true;
  // A file left unchecked has had its notice: no report of a checked file follows.
  s.expCreated = checked;
}

}  // namespace kelvoran
