// runProgram and the screens of start-up and farewell.
#include "app/driver.h"

#include "browser/browser_pass.h"
#include "browser/shown_names.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/reference_files.h"
#include "core/screen.h"
#include "core/version.h"
#include "data/book_table.h"
#include "data/message_table.h"
#include "data/substitution_table.h"
#include "data/table_notices.h"
#include "platform/dos_codes.h"

namespace kelvoran {

// The result is read from job.tableError, so the flag is cleared before the first load and tested
// after each step. A faulty book table returns early, leaving tovName and the verse table's
// binding untouched. Each file must be bound before the call that reads it.
bool loadStandardTables(ProgramState& s) {
  s.job.tableError = false;
  s.tobName = "bible.tob";
  s.dataFile.bind(referencePath(s, s.tobName));
  s.tableChoice = BookTable::kStandard;
  showTableNotices(s, loadBookTable(s));
  if (s.job.tableError) return false;
  s.tovName = "bible.tov";
  s.verseTable.bind(referencePath(s, s.tovName));
  showTableNotices(s, checkVerseTable(s));
  return !s.job.tableError;
}

// Messages come first because the later notices are shown by message number. A missing message
// table or substitution list ends the run without the farewell; a missing or faulty standard table
// skips the browser but still reaches it.
int runProgram(ProgramState& s) {
  drawTitleFrame(s);
  // Must be false before checkReferenceFiles, which reports a missing file through this same flag.
  s.quitRequested = false;
  showTableNotices(s, loadMessageTable(s));
  if (!s.messagesMissing) showTableNotices(s, loadSubstitutionTable(s));
  if (s.messagesMissing || s.substMissing) {
    showMissingFileScreen(s);
    return 0;
  }
  showIntroNotice(s);
  checkReferenceFiles(s);
  if (s.quitRequested) {
    showTablesMissingNotice(s);
  } else if (loadStandardTables(s)) {
    do {
      runBrowserPass(s);
    } while (!s.quitRequested);
  }
  showFarewell(s);
  return 0;
}

// Uses built-in texts throughout, since the message table may be the very file that is missing.
void showMissingFileScreen(ProgramState& s) {
  selectArea(s, kWholeScreen);
  s.console.screen().clearWindow();
  setColours(s, dos::kLightGrey, dos::kBlack);
  writeText(s, missingFileText(s));
  writeLineEnd(s);
  writeName(s, lookedForText(s, kMissingLineRoom));
  writeLineEnd(s);
  writeText(s, texts::kMissingHelpPointer);
  writeLineEnd(s);
  writeText(s, texts::kPressAnyKey);
  s.console.readKey();
}

// Messages take precedence: when they are missing, the substitution list has not been tried.
std::string_view missingFileText(const ProgramState& s) {
  return s.messagesMissing ? texts::kMessagesMissing : texts::kSubstitutionsMissing;
}

// The fixed words are subtracted from room and the path gets the rest. The sizes are unsigned, so
// room must be at least as large as the fixed part or the difference wraps.
std::string lookedForText(const ProgramState& s, size_t room) {
  const ReferenceLookup& lookup = s.references;
  if (lookup.dataOnly) {
    const size_t fixed = texts::kLookedForIn.size() + texts::kOnly.size();
    return std::string(texts::kLookedForIn) + shortenedPath(lookup.dataDir, room - fixed) +
           std::string(texts::kOnly);
  }
  if (lookup.dataDir.empty()) return std::string(texts::kLookedForInStart) + ".";
  // The 1 is for the closing full stop.
  const size_t fixed = texts::kLookedForInStart.size() + texts::kAndIn.size() + 1;
  return std::string(texts::kLookedForInStart) + std::string(texts::kAndIn) +
         shortenedPath(lookup.dataDir, room - fixed) + ".";
}

void showTablesMissingNotice(ProgramState& s) {
  showTwoLineNotice(s, msg::kStandardTablesMissing, msg::kCheckTableFiles);
}

void showIntroNotice(ProgramState& s) {
  showTwoLineNotice(s, msg::kIntro1, msg::kIntro2);
}

// Opens and closes each file only to learn whether it can be read; the answer is left in
// quitRequested. The second file is not tried when the first fails.
void checkReferenceFiles(ProgramState& s) {
  setColours(s, dos::kLightGrey, dos::kBlack);
  s.console.screen().clearWindow();
  s.dataFile.bind(referencePath(s, "bible.tob"));
  if (s.dataFile.tryOpenRead()) {
    s.dataFile.close();
  } else {
    s.quitRequested = true;
  }
  if (s.quitRequested) return;
  s.dataFile.bind(referencePath(s, "bible.tov"));
  if (s.dataFile.tryOpenRead()) {
    s.dataFile.close();
  } else {
    s.quitRequested = true;
  }
}

void showFarewell(ProgramState& s) {
  selectArea(s, kWholeScreen);
  s.console.screen().clearWindow();
  setColours(s, dos::kLightGrey, dos::kBlack);
  // The loop relies on the four farewell messages having consecutive numbers.
  for (int number = msg::kFarewell1; number <= msg::kFarewell4; ++number) {
    writeMessage(s, number);
    writeLineEnd(s);
  }
  writeLineEnd(s);
  writeText(s, texts::kFarewellPurpose);
  writeLineEnd(s);
  writeText(s, texts::kFarewellDedication);
  writeLineEnd(s);
  writeText(s, texts::kVersionLabel);
  writeText(s, kVersionNumber);
  writeLineEnd(s);
  writeLineEnd(s);
  // The key is awaited before the last line, so that line is written just as the program ends.
  waitForKey(s);
  writeLineEnd(s);
  writeText(s, texts::kFarewellLast);
  writeLineEnd(s);
}

}  // namespace kelvoran
