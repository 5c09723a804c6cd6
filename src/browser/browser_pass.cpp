// The pass and its changes of directory. A directory that cannot be entered (no permission,
// removed since the scan) is told with messages 7 and 8 and the next pass starts where the user
// was: on POSIX that is an everyday refusal, not a failure of the program.
#include "browser/browser_pass.h"

#include <string>

#include "browser/directory_scan.h"
#include "browser/file_grid.h"
#include "browser/job_dispatch.h"
#include "browser/job_report.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"
#include "view/exp_viewer.h"
#include "view/log_viewer.h"

namespace kelvoran {
namespace {

void changeToEntry(ProgramState& s, const std::string& name) {
  if (s.files.changeDirectory(name)) return;
  clearStatusArea(s);
  writeMessage(s, msg::kCannotChangeTo);
  writeName(s, name);
  writeMessage(s, msg::kNotAvailable);
  s.console.readKey();
}

}  // namespace

void runBrowserPass(ProgramState& s) {
  for (;;) {
    clearStatusArea(s);
    writeMessage(s, msg::kWorking);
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
    if (s.viewRequested) {
      viewExp(s);
      return;
    }
    if (s.logRequested) {
      viewLog(s);
      return;
    }
    const Entry chosen = s.entries.at(s.cursor);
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
    dispatchJob(s);
    reportJob(s);
    return;
  }
}

}  // namespace kelvoran
