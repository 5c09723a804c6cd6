// The log viewer on small job logs: pages of fifteen log lines, the key at a page break, the
// closing notice, the log's name from the entry, and a missing log.
#include "view/log_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/entry_table.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "screen_areas.h"
#include "test_support.h"

namespace kelvoran {
namespace {

using test::fileOf;
using test::numbered;
using test::Rows;
using test::statusAreaRows;
using test::workAreaRows;

// A program whose cursor stands on one entry, as the browser leaves it.
struct LogViewerRun {
  // Fills the entry table by hand with a single entry. Its slots are used from 1, so the cursor
  // and the count are both 1.
  LogViewerRun(std::string_view keys, const std::string& entry) : program(keys) {
    program.loadMessages();
    ProgramState& s = program.state();
    s.entries.slot(1) = Entry{entry, EntryTable::kArchive, false};
    s.entryCount = 1;
    s.cursor = 1;
  }
  // The call to finish comes after the viewer has returned, so that a <Screen> with no key behind
  // it, as after Esc, still gets its snapshot.
  void view() {
    viewLog(program.state());
    program.keys().finish(program.screen());
  }
  std::string msg(int n) { return std::string(program.state().msg(n)); }
  // The two status rows while a page waits for a key.
  Rows viewingStatus(const std::string& logName) {
    return {msg(msg::kViewingJobLog) + logName, msg(msg::kPressAnyKey) + msg(msg::kLogViewerHelp)};
  }
  // The two status rows of the closing notice, which names the log as well.
  Rows closingStatus(const std::string& logName) {
    return {std::string(" ").append(msg(msg::kEndOfFile)).append(" ").append(logName),
            msg(msg::kPressAnyKey)};
  }
  std::vector<std::string> shots() { return program.keys().snapshots(); }
  test::TestProgram program;
};

// A page break comes after the fifteenth line even when nothing follows it, so a log of exactly 15
// lines gives a second, empty page with the notice. Of the 300 w only 255 are kept, and these wrap
// into three rows of 78 and one of 21. Esc clears the page but leaves the viewing status rows,
// since no notice replaces them.
TEST(LogViewer, ShowsPagesOfFifteenLogLinesAndTheClosingNotice) {
  struct Case {
    const char* what;
    std::string log;
    const char* keys;         // a <Screen> in front of every key
    std::vector<Rows> pages;  // the WorkArea at each snapshot
    bool closingNotice;
  } cases[] = {
      {"an empty log shows one empty line, then the notice", "", "<Screen>x", {{}}, true},
      {"exactly 15 lines wait for a key, then the notice stands above an empty page",
       fileOf(numbered("line ", 1, 15)),
       "<Screen>a<Screen>x",
       {numbered("line ", 1, 15), {}},
       true},
      {"Esc at a page break clears the page and ends without the notice",
       fileOf(numbered("line ", 1, 20)),
       "<Screen><Esc><Screen>",
       {numbered("line ", 1, 15), {}},
       false},
      {"an extended key at a page break is read whole and shows the next page",
       fileOf(numbered("line ", 1, 20)),
       "<Screen><PgDn><Screen>x",
       {numbered("line ", 1, 15), numbered("line ", 16, 20)},
       true},
      {"a line longer than 78 characters wraps; one longer than 255 keeps its first 255",
       fileOf({std::string(300, 'w'), "next"}),
       "<Screen>x",
       {{std::string(78, 'w'), std::string(78, 'w'), std::string(78, 'w'), std::string(21, 'w'),
         "next"}},
       true},
      {"a page that takes more than 16 rows scrolls its first rows out of view",
       fileOf([] {
         // The first line of 100 characters wraps into rows of 78 and 22, so these fifteen lines
         // take 16 rows.
         Rows lines = numbered("line ", 1, 15);
         lines[0] = std::string(100, 'w');
         return lines;
       }()),
       "<Screen>a<Screen>x",
       {[] {
          Rows rows = numbered("line ", 2, 15);
          rows.insert(rows.begin(), std::string(22, 'w'));
          return rows;
        }(),
        {}},
       true},
  };
  for (const Case& c : cases) {
    LogViewerRun run(c.keys, "GEN.TXT");
    run.program.dir().write("GEN.LOG", c.log);
    run.view();
    // An ASSERT, because the loop below uses the page number as an index into the snapshots.
    ASSERT_EQ(run.shots().size(), c.pages.size()) << c.what;
    for (size_t i = 0; i < c.pages.size(); ++i)
      EXPECT_EQ(workAreaRows(run.shots()[i]), c.pages[i]) << c.what << ", page " << i + 1;
    // With one page the first key is the closing notice's.
    const bool firstKeyCloses = c.pages.size() == 1;
    EXPECT_EQ(statusAreaRows(run.shots()[0]),
              firstKeyCloses ? run.closingStatus("GEN.LOG") : run.viewingStatus("GEN.LOG"))
        << c.what;
    // With a single page this looks at the same snapshot as the check above.
    EXPECT_EQ(statusAreaRows(run.shots().back()),
              c.closingNotice ? run.closingStatus("GEN.LOG") : run.viewingStatus("GEN.LOG"))
        << c.what;
    EXPECT_EQ(run.program.keys().keysLeft(), 0u) << c.what;
    // Checked for every case, so leaving with Esc has to close the log too.
    EXPECT_FALSE(run.program.state().jobFiles.logFile.isOpen()) << c.what;
  }
}

TEST(LogViewer, ControlBytesInTheLogShowAsGlyphs) {
  // The only key is for the closing notice, and the page is still on the screen when the viewer
  // returns.
  LogViewerRun run("x", "GEN.TXT");
  // A line feed behind the first line's CR LF is a character of the line.
  run.program.dir().write("GEN.LOG", "log\r\n\x01\x1b[31mred\t\x0c\n\x07|\x8e\r\n");
  run.view();
  // Each control byte takes one cell with its code page 437 glyph. The escape byte becomes an
  // arrow and "[31m" follows as plain text, so the colour sequence has no effect.
  EXPECT_EQ(workAreaRows(run.program.screen().text()),
            (Rows{"log", "\u263A\u2190[31mred\u25CB\u2640\u25D9\u2022|\u00C4"}));
}

// The byte 81 alone cannot be UTF-8, where it may only continue a character, so that log is shown
// by code page 437, in which it is the same letter that UTF-8 writes as C3 BC.
TEST(LogViewer, AUtf8LogShowsItsCharacters) {
  const struct Case {
    const char* what;
    std::string bytes;
    Rows shown;
  } cases[] = {
      {"utf-8", " 1: M\xC3\xBCller\xE2\x80\x99s.txt\r\n", {" 1: M\u00FCller\u2019s.txt"}},
      {"cp437", " 1: M\x81ller.txt\r\n", {" 1: M\u00FCller.txt"}},
  };
  for (const Case& c : cases) {
    LogViewerRun run("x", "GEN.TXT");
    run.program.dir().write("GEN.LOG", c.bytes);
    run.view();
    EXPECT_EQ(workAreaRows(run.program.screen().text()), c.shown) << c.what;
  }
}

// The log name is the entry up to and including its last point, followed by the extension. So ".."
// gives "..LOG", and a name without a point leaves nothing in front of "LOG". For gen.txt the
// extension is in small letters.
TEST(LogViewer, TheLogIsNamedAfterTheEntrysStem) {
  struct Case {
    const char* entry;
    const char* log;
  } cases[] = {
      {"GEN.TXT", "GEN.LOG"},
      {"gen.txt", "gen.log"},
      {"..", "..LOG"},
      {"NOPOINT", "LOG"},
  };
  for (const Case& c : cases) {
    LogViewerRun run("<Screen>x", c.entry);
    run.program.dir().write(c.log, "first line\r\n");
    run.view();
    EXPECT_EQ(statusAreaRows(run.shots()[0]), run.closingStatus(c.log)) << c.entry;
    EXPECT_EQ(workAreaRows(run.shots()[0]), Rows{"first line"}) << c.entry;
    // The viewer also leaves both names in the program state.
    EXPECT_EQ(run.program.state().fileName, c.entry);
    EXPECT_EQ(run.program.state().logName, c.log);
  }
}

TEST(LogViewer, AMissingLogIsReportedWithTheEntrysName) {
  for (const char* entry : {"GEN.TXT", ".."}) {
    LogViewerRun run("<Screen>x", entry);
    // Another log in the directory must not be shown in place of the one looked for.
    run.program.dir().write("OTHER.LOG", "x\r\n");
    run.view();
    // The notice names the entry, not the log that was looked for, and the work area stays empty.
    EXPECT_EQ(statusAreaRows(run.shots()[0]),
              (Rows{run.msg(msg::kNoJobLogFor) + entry, run.msg(msg::kPressAnyKey)}))
        << entry;
    EXPECT_EQ(workAreaRows(run.shots()[0]), Rows{}) << entry;
    EXPECT_EQ(run.program.keys().keysLeft(), 0u) << entry;
  }
}

}  // namespace
}  // namespace kelvoran
