// The commit steps of the check pass. The earlier text always keeps a name of its own until the
// checked text stands under the EXP name: a hidden second name (a hard link), or a copy where
// the file system has none; only then does it take the SAV name, so a failed check never touches
// the earlier backup. A kill between the steps leaves the hidden name to the next run, which
// removes it while the EXP name still holds the text and else finishes the step.
#include "check/check_commit.h"

#include "convert/job_files.h"
#include "core/program_state.h"
#include "platform/file_system.h"
#include "platform/io_error.h"

namespace kelvoran {
namespace {

// A copy of the EXP file's earlier text beside the backup, set aside as a copy in waiting.
std::string copyAside(ProgramState& s, const std::string& expTarget, const std::string& savName) {
  TextFile original(s.files);
  TextFile copy(s.files);
  original.bind(expTarget);
  original.openReadAsWritten();
  copy.createReplacing(savName);
  copy.syncInSteps();
  original.copyRest(copy);
  original.close();
  copy.closeSynced();
  return copy.setAside();
}

// Moves the text in waiting onto target: a second name as it is (the backup keeps the EXP
// file's permissions, as the EXP file it was), a copy as any new version of a file. A failure is
// reported with the user's name, never the hidden one.
void moveWaiting(FileSystem& fs, const std::string& waiting, bool linked, const std::string& target,
                 const std::string& shownName) {
  try {
    if (linked) {
      fs.rename(waiting, target);
    } else {
      fs.replaceFile(waiting, target);
    }
  } catch (FatalIoError& error) {
    error.detail = shownName;
    throw;
  }
}

// The check of an EXP file: the earlier text is set aside, the checked text replaces it, and
// the earlier text becomes the backup; where that last step fails, it goes back under the EXP
// name and the job has changed nothing.
void commitOverEarlierText(ProgramState& s, const std::string& savName) {
  FileSystem& fs = s.files;
  TextFile& checked = s.jobFiles.expFile;
  const std::string expTarget = checked.target();
  const std::string savTarget = fs.replacementTarget(savName);
  std::string waiting = fs.linkAside(expTarget, savTarget);
  const bool linked = !waiting.empty();
  if (!linked) waiting = copyAside(s, expTarget, savName);
  try {
    checked.commit();
  } catch (const FatalIoError&) {
    fs.discardTemporary(waiting);  // the EXP name still holds the earlier text
    throw;
  }
  s.job.expReplaced = s.job.expChecked = true;
  try {
    moveWaiting(fs, waiting, linked, savTarget, savName);
  } catch (const FatalIoError&) {
    try {
      moveWaiting(fs, waiting, linked, expTarget, s.expName.str());
      s.job.expReplaced = s.job.expChecked = false;
    } catch (const FatalIoError&) {  // the text stays in waiting; the next run finishes it
    }
    throw;
  }
  s.job.backupKept = true;
}

}  // namespace

void commitCheckedText(ProgramState& s, const std::string& savName) {
  JobFiles& job = s.jobFiles;
  if (!job.sourceFile.holdsOutput()) {
    commitOverEarlierText(s, savName);
    return;
  }
  // A conversion's new text: the checked text replaces the earlier EXP file as the job's
  // result, and the text it was made from becomes the backup. A kill between the two leaves the
  // earlier backup and removes the unchecked text, which the source can give again.
  job.expFile.commit();
  s.job.expReplaced = s.job.expChecked = true;
  job.sourceFile.retarget(s.files.replacementTarget(savName), savName);
  job.sourceFile.commit();
  s.job.backupKept = true;
}

}  // namespace kelvoran
