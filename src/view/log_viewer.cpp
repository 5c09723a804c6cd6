// The log viewer: the job log named after the entry under the cursor, fifteen log lines a page in
// the WorkArea, a key at every page break. Finding the entry is the browser's; the log's layout is
// the job files'.
#include "view/log_viewer.h"

#include <string>

#include "convert/job_files.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"
#include "core/short_string.h"
#include "platform/dos_codes.h"
#include "view/text_encoding.h"

namespace kelvoran {
namespace {

// A longer log line keeps its first 255 characters.
constexpr size_t kLogLineCapacity = String255::kCapacity;
constexpr int kPageLines = 15;

void showNoLog(ProgramState& s) {
  showNameNotice(s, msg::kNoJobLogFor, s.fileName);
}

// The key that ends a page; an extended key counts by its second code.
uint8_t readPageKey(ProgramState& s) {
  uint8_t key = 0;
  bool extended = false;
  readKeyEx(s, key, extended);
  return key;
}

}  // namespace

void viewLog(ProgramState& s) {
  s.fileName = s.entries.entry(s.cursor).name;
  s.logName = derivedName(s.files, s.fileName, "LOG");
  TextFile& log = s.jobFiles.logFile;
  log.bind(s.logName.str());
  if (!log.tryOpenRead()) {
    showNoLog(s);
    return;
  }
  const bool asUtf8 = showsAsUtf8(log);
  clearStatusArea(s);
  writeMessage(s, msg::kViewingJobLog);
  writeName(s, s.logName);
  writeLineEnd(s);
  writeMessage(s, msg::kPressAnyKey);
  writeMessage(s, msg::kLogViewerHelp);

  selectArea(s, kWorkArea);
  setColours(s, dos::kWhite, dos::kBlack);
  s.console.screen().clearWindow();
  std::string line;
  int lineCount = 1;
  uint8_t key = 0;
  // The first line is shown before the end is tested: an empty log shows one empty line.
  do {
    log.readLine(line, kLogLineCapacity);
    writeFileText(s, line, asUtf8);
    writeLineEnd(s);
    if (++lineCount == kPageLines + 1) {
      key = readPageKey(s);
      lineCount = 1;
      s.console.screen().clearWindow();
    }
  } while (!log.eof() && key != dos::kEsc);

  if (key != dos::kEsc) {
    clearStatusArea(s);
    writeText(s, " ");
    writeMessage(s, msg::kEndOfFile);
    writeText(s, " ");
    writeName(s, s.logName);
    writeLineEnd(s);
    waitForKey(s);
  }
  log.close();
}

}  // namespace kelvoran
