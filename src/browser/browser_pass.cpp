// The pass and its changes of directory. A directory that cannot be entered (no permission,
// removed since the scan) is told with messages 7 and 8 and the next pass starts where the user
// was: on POSIX that is an everyday refusal, not a failure of the program. A current directory
// that another program removed is told the same way, and the pass goes to its nearest parent
// that still exists.
#include "browser/browser_pass.h"

#include <string>

#include "browser/directory_scan.h"
#include "browser/file_grid.h"
#include "browser/job_dispatch.h"
#include "browser/job_guard.h"
#include "browser/job_report.h"
#include "core/entry_table.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"
#include "platform/path_names.h"
#include "view/exp_viewer.h"
#include "view/log_viewer.h"

namespace kelvoran {
namespace {

void showUnavailable(ProgramState& s, const std::string& name) {
  clearStatusArea(s);
  writeMessage(s, msg::kCannotChangeTo);
  writeName(s, name);
  writeMessage(s, msg::kNotAvailable);
  s.console.readKey();
}

void changeToEntry(ProgramState& s, const std::string& name) {
  if (!s.files.changeDirectory(name)) showUnavailable(s, name);
}

std::string parentOf(std::string path) {
  // A separator at the end (not the root's) belongs to the directory itself.
  if (!isRootDirectory(path) && path.size() > 1 &&
      withSeparator(path.substr(0, path.size() - 1)) == path)
    path.pop_back();
  const std::string parent = directoryPart(path);
  return parent.empty() ? path : parent;
}

// Keeps passDirectory, the directory the pass runs in, for the day it is removed.
void enterExistingDirectory(ProgramState& s) {
  if (!s.files.currentDirectoryRemoved()) {
    s.passDirectory = s.files.currentDirectory();
    return;
  }
  showUnavailable(s, s.passDirectory);
  std::string dir = s.passDirectory.empty() ? std::string("/") : s.passDirectory;
  do {
    dir = parentOf(dir);
  } while (!s.files.changeDirectory(dir) && dir != "/");
  s.passDirectory = s.files.currentDirectory();
}

}  // namespace

void runBrowserPass(ProgramState& s) {
  for (;;) {
    enterExistingDirectory(s);
    clearStatusArea(s);
    writeMessage(s, msg::kWorking);
    s.console.present();  // the busy notice shows while a large directory is read
    scanDirectory(s);
    clearStatusArea(s);
    showPathLine(s);
    showKeyHelp(s);
    runFileGrid(s);

    if (s.cursor == 0) {
      clearStatusArea(s);
      writeMessage(s, msg::kQuitQuestion);
      if (isYes(readYesNo(s))) s.quitRequested = true;
      return;
    }
    if (s.viewRequested || s.logRequested) {
      if (const auto failure = runGuardedJob(s, s.viewRequested ? viewExp : viewLog))
        showJobFailure(s, *failure);
      return;
    }
    const Entry chosen = s.entries.entry(s.cursor);
    if ((chosen.attr & EntryTable::kDirectory) != 0) {
      changeToEntry(s, chosen.name);
      continue;
    }
    if (chosen.attr == EntryTable::kDriveMark) {
      clearStatusArea(s);
      writeMessage(s, msg::kWorking);
      changeToEntry(s, chosen.name);
      continue;
    }
    if (dispatchJob(s)) reportJob(s);
    return;
  }
}

}  // namespace kelvoran
