// The EXP viewer: the EXP file of the entry under the cursor, read forward in portions that end
// before a reference line (v), by chapter (c) and by book (b), and back one portion at a time (u).
// It keeps no index: going back re-reads the file from its start up to a remembered line number.
// Finding the entry is the browser's; opening the file is the job files'.
#include "view/exp_viewer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "convert/job_files.h"
#include "core/entry_table.h"
#include "core/marker.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"
#include "core/short_string.h"
#include "platform/dos_codes.h"
#include "view/text_encoding.h"

namespace kelvoran {
namespace {

// A longer line keeps its first 255 characters.
constexpr size_t kLineCapacity = String255::kCapacity;
// The display step stops when its counter reaches 15: at most 14 lines.
constexpr int kPortionCounterLimit = 15;
// Where the last 49 portions began; 1 stands for the start of the file.
constexpr int kStartLineCount = 49;

class ExpViewer {
 public:
  explicit ExpViewer(ProgramState& s)
      : s_(s), file_(s.jobFiles.sourceFile), asUtf8_(showsAsUtf8(file_)) {}

  void run() {
    showOpening();
    do {
      bool extended = false;
      readKeyEx(s_, s_.keyChar, extended);
      switch (s_.keyChar) {
        case 'v':
          nextPortion();
          break;
        case 'u':
          back();
          break;
        case 'c':
          skipTo(chapterPrefix());
          break;
        case 'b':
          skipTo(bookPrefix());
          break;
        default:
          break;
      }
    } while (s_.keyChar != dos::kEsc && !file_.eof());
    if (file_.eof()) showEnd();
    file_.close();
  }

 private:
  // Reads the next line into the pending line. A read at the end of the file yields an empty line
  // that is not part of the file: it is never shown.
  void readPending() {
    pendingInFile_ = !file_.eof() || pendingNo_ == 0;
    file_.readLine(pendingLine_, kLineCapacity);
    ++pendingNo_;
  }

  void showPending() {
    if (!pendingInFile_) return;
    writeFileText(s_, pendingLine_, asUtf8_);
    writeLineEnd(s_);
  }

  void showOpening() {
    selectArea(s_, kWorkArea);
    setColours(s_, dos::kWhite, dos::kBlack);
    s_.console.screen().clearWindow();
    writeName(s_, s_.fileName);
    writeLineEnd(s_);
    pendingNo_ = 0;
    readPending();
    startLines_.fill(1);
    // The opening portion has no length limit: everything up to the second reference line.
    do {
      showPending();
      readPending();
    } while (!isMarkerLine(pendingLine_) && !file_.eof());
  }

  // Shows the pending line and what follows, at most 14 lines, up to the next reference line.
  void displayStep() {
    int counter = 1;
    do {
      showPending();
      readPending();
      ++counter;
    } while (!isMarkerLine(pendingLine_) && !file_.eof() && counter != kPortionCounterLimit);
  }

  void push() {
    for (int i = kStartLineCount; i > 1; --i) startLines_[i] = startLines_[i - 1];
    startLines_[1] = pendingNo_;
  }

  void nextPortion() {
    showPending();
    push();
    readPending();
    displayStep();
  }

  void back() {
    writeMessage(s_, msg::kWorking);
    writeLineEnd(s_);
    file_.close();
    file_.openRead();
    for (int i = 1; i < kStartLineCount; ++i) startLines_[i] = startLines_[i + 1];
    startLines_[kStartLineCount] = 1;
    const int32_t target = startLines_[1];
    for (int32_t line = 1; line < target; ++line) {
      file_.skipLine();
      s_.console.presentIfDue();  // the busy notice of u shows during long reads
    }
    pendingNo_ = target - 1;
    readPending();
    showPending();
    readPending();
    displayStep();
  }

  // The reference line's book and chapter up to and including its first ":", so that chapter 1
  // does not match chapter 10; empty for a line without ":".
  std::string chapterPrefix() const {
    const size_t colon = pendingLine_.find(':');
    return colon == std::string::npos ? std::string() : pendingLine_.substr(0, colon + 1);
  }

  // The reference line's book: "$$$ " and the characters from the fifth up to and including the
  // last blank in front of the first ":" behind them, so that a book name may hold blanks
  // ("I Samuel") and Jud does not match Jude. A line without such a blank and ":" gives "$$$ "
  // and the characters from the fifth up to the next blank, or "$$$" when there is none.
  std::string bookPrefix() const {
    constexpr size_t kFifth = 4;
    const size_t colon = pendingLine_.find(':', kFifth);
    if (colon != std::string::npos) {
      const size_t blank = pendingLine_.rfind(' ', colon);
      if (blank != std::string::npos && blank >= kFifth)
        return std::string(kMarkerAndBlank) + pendingLine_.substr(kFifth, blank + 1 - kFifth);
    }
    const size_t blank = pendingLine_.find(' ', kFifth);
    if (blank == std::string::npos) return std::string(kMarker);
    return std::string(kMarkerAndBlank) + pendingLine_.substr(kFifth, blank - kFifth);
  }

  // Reads on past the pending line to the first reference line that does not begin with the
  // prefix, or to the end of the file; at the end already, the pending line stays.
  void skipTo(const std::string& prefix) {
    while (!file_.eof()) {
      readPending();
      if (isMarkerLine(pendingLine_) && !pendingLine_.starts_with(prefix)) break;
      s_.console.presentIfDue();
    }
    push();
    displayStep();
  }

  // The last line of the file may still be pending: it is shown before the closing notice.
  void showEnd() {
    showPending();
    writeLineEnd(s_);
    writeMessage(s_, msg::kEndOfFile);
    writeName(s_, s_.fileName);
    writeLineEnd(s_);
    waitForKey(s_);
  }

  ProgramState& s_;
  TextFile& file_;
  std::string pendingLine_;
  int32_t pendingNo_ = 0;
  std::array<int32_t, kStartLineCount + 1> startLines_{};  // index 0 unused
  bool pendingInFile_ = false;
  const bool asUtf8_;  // decided once, when the file is first opened
};

void showNoExp(ProgramState& s) {
  showNameNotice(s, msg::kNoExpFileFor, s.fileName);
}

}  // namespace

void viewExp(ProgramState& s) {
  const Entry& entry = s.entries.entry(s.cursor);
  s.fileName = entry.name;
  if (!entry.hasExp) {
    showNoExp(s);
    return;
  }
  clearStatusArea(s);
  writeMessage(s, msg::kExpViewerHelp1);
  writeLineEnd(s);
  writeMessage(s, msg::kExpViewerHelp2);
  s.fileName = derivedName(s.files, entry.name, "EXP");
  prepareJobFiles(s);
  // The file may have gone since the directory was scanned, or be UTF-16 text (told already).
  if (!s.job.filesReady) {
    if (!s.job.sourceRefused) showNoExp(s);
    return;
  }
  ExpViewer(s).run();
}

}  // namespace kelvoran
