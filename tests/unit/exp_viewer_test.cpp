// The EXP viewer on small EXP files: the opening portion, portions forward by verse, chapter and
// book, back step by step, the end of the file, and entries without an EXP file.
#include "view/exp_viewer.h"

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

// Drives the EXP viewer with scripted keys over small files and compares what the screen shows
// after each step. ExpViewerRun prepares the entry table, writes the file, runs viewExp to its end
// and cuts the recorded screens into work area and status area. The expected rows are put together
// from the file name, the lines read and the program's own messages, then cut to the 15 rows the
// work area holds, since older rows scroll out at the top. Leftover keys show whether the viewer
// asked for as many as expected.
Rows joined(std::initializer_list<Rows> parts) {
  Rows all;
  for (const Rows& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Asking for more rows than there are gives them all; without the min the iterator would move
// before the beginning.
Rows lastRows(const Rows& rows, size_t n) {
  return Rows(rows.end() - static_cast<std::ptrdiff_t>(std::min(n, rows.size())), rows.end());
}

// A program whose cursor stands on one entry, as the browser leaves it.
struct ExpViewerRun {
  // Entries count from 1. Slot 1 also claims an EXP file, so a viewer that ignored the cursor
  // would open the wrong name. No file is written here: hasExp is just what the table says, which
  // lets a test claim a file that is not there.
  ExpViewerRun(std::string_view keys, const std::string& entry, bool hasExp = true)
      : program(keys) {
    program.loadMessages();
    ProgramState& s = program.state();
    s.entries.slot(1) = Entry{"OTHER.TXT", EntryTable::kArchive, true};
    s.entries.slot(2) = Entry{entry, EntryTable::kArchive, hasExp};
    s.entryCount = 2;
    s.cursor = 2;
  }
  void view(const std::string& expName, const Rows& lines) {
    program.dir().write(expName, fileOf(lines));
    view();
  }
  // Runs the viewer on whatever the directory holds, for tests that write raw bytes or no file at
  // all. Snapshots and leftover keys are examined after finish has been given the last screen.
  void view() {
    viewExp(program.state());
    program.keys().finish(program.screen());
  }
  std::string msg(int n) { return std::string(program.state().msg(n)); }
  Rows closingRows(const std::string& name) {
    return {"", msg(msg::kEndOfFile) + name, msg(msg::kPressAnyKey)};
  }
  // The index follows the order of "<Screen>" in the key script; at() makes a missing snapshot
  // throw instead of reading past the end.
  Rows shot(size_t i) { return workAreaRows(program.keys().snapshots().at(i)); }
  Rows finalWorkArea() { return workAreaRows(program.screen().text()); }
  test::TestProgram program;
};

// The second reference line matters: it ends the opening portion, so these tests do not run into
// the end of the file and its closing notice.
const Rows kGenesisStart = {"$$$ Ge 1:1", "In the beginning", "God created", "$$$ Ge 1:2",
                            "And the earth"};

// The case of the entry's extension carries over to the EXP name, and an entry that is itself an
// EXP file keeps its name. Afterwards the state's fileName holds the EXP name.
TEST(ExpViewer, OpensWithTheFileNameAndTheFirstVerseAndIgnoresOtherKeys) {
  struct Case {
    const char* entry;
    const char* exp;
  } cases[] = {{"GEN.TXT", "GEN.EXP"}, {"gen.txt", "gen.exp"}, {"GEN.EXP", "GEN.EXP"}};
  for (const Case& c : cases) {
    ExpViewerRun run("<Screen>UVCBx<Left><Screen><Esc>", c.entry);
    run.view(c.exp, kGenesisStart);
    const Rows opening = {c.exp, "$$$ Ge 1:1", "In the beginning", "God created"};
    EXPECT_EQ(run.shot(0), opening) << c.entry;
    EXPECT_EQ(run.shot(1), opening) << c.entry << ": upper-case and other keys do nothing";
    EXPECT_EQ(run.finalWorkArea(), opening) << c.entry << ": Esc ends without a notice";
    EXPECT_EQ(statusAreaRows(run.program.screen().text()),
              (Rows{run.msg(msg::kExpViewerHelp1), run.msg(msg::kExpViewerHelp2)}));
    EXPECT_EQ(run.program.keys().keysLeft(), 0u) << c.entry;
    EXPECT_EQ(run.program.state().fileName, c.exp);
    EXPECT_FALSE(run.program.state().jobFiles.sourceFile.isOpen());
  }
}

// The name, the reference and 20 text lines make 22 rows; 15 stay visible, so t 6 to t 20 remain.
TEST(ExpViewer, TheOpeningPortionHasNoLengthLimit) {
  ExpViewerRun run("<Esc>", "GEN.TXT");
  run.view("GEN.EXP", joined({{"$$$ Ge 1:1"}, numbered("t", 1, 20), {"$$$ Ge 1:2", "x"}}));
  EXPECT_EQ(run.finalWorkArea(), numbered("t", 6, 20));
}

// The first v shows the reference and t 1 to t 14, 15 lines. The second adds t 15 to t 20, which
// leaves t 6 to t 20 on screen. The last u adds the working notice and two rows of verse 1 below
// the 12 rows that stay, t 3 to t 14.
TEST(ExpViewer, VShowsALongVerseInPortionsAndUGoesBackOnePortionEach) {
  ExpViewerRun run("u<Screen>v<Screen>v<Screen>u<Screen>u<Screen><Esc>", "GEN.TXT");
  run.view("GEN.EXP",
           joined({{"$$$ Ge 1:1", "a", "$$$ Ge 1:2"}, numbered("t", 1, 20), {"$$$ Ge 1:3", "z"}}));
  const std::string busy = run.msg(msg::kWorking);
  const Rows firstVerse = {"$$$ Ge 1:1", "a"};
  const Rows secondVerseStart = joined({{"$$$ Ge 1:2"}, numbered("t", 1, 14)});
  EXPECT_EQ(run.shot(0), joined({{"GEN.EXP"}, firstVerse, {busy}, firstVerse}))
      << "u right after opening shows the start";
  EXPECT_EQ(run.shot(1), secondVerseStart) << "v shows at most 15 lines";
  EXPECT_EQ(run.shot(2), numbered("t", 6, 20)) << "the next v continues from the text line";
  EXPECT_EQ(run.shot(3), secondVerseStart) << "u goes back one portion";
  EXPECT_EQ(run.shot(4), joined({numbered("t", 3, 14), {busy}, firstVerse}))
      << "u goes back to the start";
  EXPECT_EQ(run.program.keys().keysLeft(), 0u);
}

// The opening shows verse 1 and 50 times v leads to verse 51. From there 48 times u reaches verse
// 3, the oldest position still held. The next u jumps to the start, passing over verse 2, and
// further ones stay there.
TEST(ExpViewer, UAfterMoreThan48StepsShowsTheStart) {
  Rows lines;
  for (int verse = 1; verse <= 60; ++verse) {
    lines.push_back("$$$ Ge 1:" + std::to_string(verse));
    lines.push_back("text " + std::to_string(verse));
  }
  std::string keys(50, 'v');
  keys += std::string(48, 'u') + "<Screen>u<Screen>u<Screen><Esc>";
  ExpViewerRun run(keys, "GEN.TXT");
  run.view("GEN.EXP", lines);
  const std::string busy = run.msg(msg::kWorking);
  EXPECT_EQ(lastRows(run.shot(0), 3), (Rows{busy, "$$$ Ge 1:3", "text 3"}))
      << "48 steps back reach the oldest portion remembered";
  EXPECT_EQ(lastRows(run.shot(1), 3), (Rows{busy, "$$$ Ge 1:1", "text 1"}))
      << "one step more shows the start";
  EXPECT_EQ(lastRows(run.shot(2), 3), (Rows{busy, "$$$ Ge 1:1", "text 1"}));
}

// The prefix to skip comes from the reference line waiting behind the portion on screen, not from
// the one shown. With Ge 1:1 shown and Ge 2:1 waiting, c passes over chapter 2 and stops at Ge
// 3:1. The character that closes the prefix counts too: "Ge 1:" does not match Ge 10:1, nor "Jud "
// Jude.
TEST(ExpViewer, ChapterAndBookSearchesSkipByPrefix) {
  struct Case {
    const char* what;
    Rows file;
    const char* keys;
    Rows shown;  // the WorkArea behind the opening portion
  } cases[] = {
      {"c at the first verse of a chapter skips that chapter",
       {"$$$ Ge 1:1", "a", "$$$ Ge 2:1", "b", "$$$ Ge 2:2", "c", "$$$ Ge 3:1", "d", "$$$ Ge 3:2",
        "z"},
       "c<Esc>",
       {"$$$ Ge 3:1", "d"}},
      {"c from chapter 1 stops at chapter 10",
       {"$$$ Ge 1:1", "a", "$$$ Ge 1:2", "b", "$$$ Ge 10:1", "c", "$$$ Ge 10:2", "z"},
       "c<Esc>",
       {"$$$ Ge 10:1", "c"}},
      {"c in a book whose name holds a blank",
       {"$$$ I Samuel 1:1", "a", "$$$ I Samuel 1:2", "b", "$$$ I Samuel 2:1", "c",
        "$$$ I Samuel 2:2", "z"},
       "c<Esc>",
       {"$$$ I Samuel 2:1", "c"}},
      {"c reads at most 14 lines",
       joined({{"$$$ Ge 1:1", "a", "$$$ Ge 1:2", "b", "$$$ Ge 2:1"}, numbered("t", 1, 20)}),
       "c<Esc>", joined({{"$$$ Ge 2:1"}, numbered("t", 1, 13)})},
      {"the book prefix Jud does not match Jude",
       {"$$$ Jos 24:33", "a", "$$$ Jud 1:1", "b", "$$$ Jud 21:25", "c", "$$$ Jude 1:1", "d",
        "$$$ Ru 1:1", "e", "$$$ Ru 1:2", "z"},
       "b<Esc>",
       {"$$$ Jude 1:1", "d"}},
      {"b from I Samuel goes to II Samuel",
       {"$$$ I Samuel 1:1", "a", "$$$ I Samuel 1:2", "b", "$$$ I Samuel 31:13", "c",
        "$$$ II Samuel 1:1", "d", "$$$ I Kings 1:1", "e", "z"},
       "b<Esc>",
       {"$$$ II Samuel 1:1", "d"}},
      {"a ':' without a blank in front of it keeps the prefix up to the first blank",
       {"$$$ Ge 1:1", "a", "$$$ 1:2 x", "b", "$$$ 1:2 y", "c", "$$$ 1:3", "d", "$$$ 1:4", "z"},
       "b<Esc>",
       {"$$$ 1:3", "d"}},
      {"b goes on to the next book",
       {"$$$ Ge 1:1", "a", "$$$ Ge 1:2", "b", "$$$ Ge 50:26", "c", "$$$ Ex 1:1", "d", "$$$ Ex 1:2",
        "z"},
       "b<Esc>",
       {"$$$ Ex 1:1", "d"}},
  };
  for (const Case& c : cases) {
    ExpViewerRun run(c.keys, "GEN.TXT");
    run.view("GEN.EXP", c.file);
    // Holds because the first verse of each case has exactly one text line; a new case must keep
    // to that.
    const Rows opening = {"GEN.EXP", c.file[0], c.file[1]};
    // In the 14-line case 3 opening rows and 14 found ones make 17, so the file name and the first
    // reference have scrolled out.
    EXPECT_EQ(run.finalWorkArea(), lastRows(joined({opening, c.shown}), 15)) << c.what;
    EXPECT_EQ(run.program.keys().keysLeft(), 0u) << c.what;
  }
}

// The waiting line is "$$$ Intro", so the search takes its prefix from there. Since no reference
// line can end the search, just the last line read appears before the closing notice.
TEST(ExpViewer, ASearchWithoutItsPrefixRunsToTheEndAndShowsTheLastLine) {
  // "$$$ Intro" has no ":" (c searches with an empty prefix) and no blank after its fourth
  // character (b searches with "$$$"): every reference line matches.
  for (const char* key : {"c", "b"}) {
    ExpViewerRun run(std::string(key) + "<Screen>x", "GEN.TXT");
    run.view("GEN.EXP", {"$$$ Ge 1:1", "a", "$$$ Intro", "b", "$$$ Ge 1:2", "c", "last"});
    EXPECT_EQ(run.shot(0),
              joined({{"GEN.EXP", "$$$ Ge 1:1", "a", "last"}, run.closingRows("GEN.EXP")}))
        << key;
    EXPECT_EQ(run.program.keys().keysLeft(), 0u) << key;
  }
}

// Once the end has been reached, even Esc leads to the closing notice, unlike Esc in the middle of
// a file, which leaves at once. The u case reads the start again, meets the end again and closes
// the same way.
TEST(ExpViewer, AtTheEndTheLastLineAndTheClosingNoticeAreShown) {
  struct Case {
    const char* what;
    Rows file;
    const char* key;
    Rows shown;  // the WorkArea before the closing notice
  } cases[] = {
      {"a portion reaches the end; the line left pending is shown",
       {"$$$ Ge 1:1", "a", "$$$ Ge 1:2", "b1", "b2"},
       "v",
       {"GEN.EXP", "$$$ Ge 1:1", "a", "$$$ Ge 1:2", "b1", "b2"}},
      {"the opening portion reaches the end; v still acts",
       {"$$$ Ge 1:1", "a", "b"},
       "v",
       {"GEN.EXP", "$$$ Ge 1:1", "a", "b"}},
      {"the opening portion reaches the end; c shows the last line",
       {"$$$ Ge 1:1", "a", "b"},
       "c",
       {"GEN.EXP", "$$$ Ge 1:1", "a", "b"}},
      {"the opening portion reaches the end; Esc",
       {"$$$ Ge 1:1", "a", "b"},
       "<Esc>",
       {"GEN.EXP", "$$$ Ge 1:1", "a", "b"}},
      {"the opening portion reaches the end; u reads the start again",
       {"$$$ Ge 1:1", "a", "b"},
       "u",
       {"GEN.EXP", "$$$ Ge 1:1", "a", "[message 30]", "$$$ Ge 1:1", "a", "b"}},
  };
  // Not const, because the placeholder row is replaced by the real message text, which is
  // available once the run has loaded its messages.
  for (Case& c : cases) {
    ExpViewerRun run(std::string(c.key) + "<Screen>x", "GEN.TXT");
    for (std::string& row : c.shown)
      if (row == "[message 30]") row = run.msg(msg::kWorking);
    run.view("GEN.EXP", c.file);
    EXPECT_EQ(run.shot(0), joined({c.shown, run.closingRows("GEN.EXP")})) << c.what;
    EXPECT_EQ(run.program.keys().keysLeft(), 0u) << c.what << ": one key after the notice";
    EXPECT_FALSE(run.program.state().jobFiles.sourceFile.isOpen()) << c.what;
  }
}

TEST(ExpViewer, ControlBytesAndEscapeSequencesShowAsGlyphs) {
  ExpViewerRun run("<Esc>", "GEN.TXT");
  // The lone line feed inside the second line does not end it but shows as a glyph, and the escape
  // byte becomes an arrow, so "[2J" stays ordinary text. Of the 300 w, 255 are kept: three rows of
  // 78 and one of 21.
  run.view("GEN.EXP", {"$$$ Ge 1:1", "\x01\x1b[2J\x1b[31mred\t\x0c\n\x07|\x8e",
                       std::string(300, 'w'), "$$$ Ge 1:2", "z"});
  EXPECT_EQ(
      run.finalWorkArea(),
      (Rows{"GEN.EXP", "$$$ Ge 1:1", "\u263A\u2190[2J\u2190[31mred\u25CB\u2640\u25D9\u2022|\u00C4",
            std::string(78, 'w'), std::string(78, 'w'), std::string(78, 'w'),
            std::string(21, 'w')}))
      << "a line keeps its first 255 characters";
}

// A UTF-8 text as Linux and Windows editors save it (line feeds, a byte order mark) shows its
// curly quotes and umlauts as its DOS twin's lines would be shown; a CP437 text shows its bytes
// as CP437 glyphs; a file decided as UTF-8 by its first 64 KiB shows a later byte that is no
// part of a sequence as its CP437 glyph.
TEST(ExpViewer, Utf8TextsShowTheirCharactersAndOtherTextsTheirCp437Glyphs) {
  const std::string quoted = "God\xE2\x80\x99s \xE2\x80\x9Cwords\xE2\x80\x9D to M\xC3\xBCller";
  const std::string shownQuoted = "God\u2019s \u201Cwords\u201D to M\u00FCller";
  std::string far;  // verse 2: more than 64 KiB of plain text
  // 900 lines of 79 bytes are 71,100 bytes, past the 65,536 that decide the encoding. As this is
  // verse 2 of Ge, b skips it and lands on the Ex line with the stray byte.
  for (int i = 0; i < 900; ++i) far += std::string(77, 'x') + "\r\n";
  // The bytes E2 80 99 appear in both of the last two cases: as three glyphs where the stray 81
  // and 84 near the start make the whole file CP437, and as one quote where the file was already
  // taken as UTF-8.
  const struct Case {
    const char* what;
    std::string bytes;
    const char* keys;
    Rows shown;
  } cases[] = {
      {"crlf",
       "$$$ Ge 1:1\r\n" + quoted + "\r\n$$$ Ge 1:2\r\nz\r\n",
       "<Esc>",
       {"GEN.EXP", "$$$ Ge 1:1", shownQuoted}},
      {"lf and a byte order mark",
       "\xEF\xBB\xBF$$$ Ge 1:1\n" + quoted + "\n$$$ Ge 1:2\nz\n",
       "<Esc>",
       {"GEN.EXP", "$$$ Ge 1:1", shownQuoted}},
      {"cp437",
       "$$$ Ge 1:1\r\nK\x84se, M\x81ller, \xE2\x80\x99\r\n$$$ Ge 1:2\r\nz\r\n",
       "<Esc>",
       {"GEN.EXP", "$$$ Ge 1:1", "K\u00E4se, M\u00FCller, \u0393\u00C7\u00D6"}},
      {"invalid behind 64 KiB",
       "$$$ Ge 1:1\r\n" + quoted + "\r\n$$$ Ge 1:2\r\n" + far +
           "$$$ Ex 1:1\r\nK\x84se \xE2\x80\x99\r\n$$$ Ex 1:2\r\nz\r\n",
       "b<Esc>",
       {"$$$ Ex 1:1", "K\u00E4se \u2019"}},
  };
  for (const Case& c : cases) {
    ExpViewerRun run(c.keys, "GEN.TXT");
    run.program.dir().write("GEN.EXP", c.bytes);
    run.view();
    // Compares just the last rows, since in the b case the opening portion still stands above the
    // verse found.
    EXPECT_EQ(lastRows(run.finalWorkArea(), c.shown.size()), c.shown) << c.what;
  }
}

// The notice names the entry itself when the table claims no EXP file, but the derived EXP name
// when the table claims one and opening it fails. It appears in the status area, the work area
// stays empty, and one key ends it.
TEST(ExpViewer, AnEntryWithoutAnExpFileIsReported) {
  struct Case {
    const char* what;
    const char* entry;
    bool hasExp;
    const char* named;
  } cases[] = {
      {"a file without an EXP file", "GEN.TXT", false, "GEN.TXT"},
      {"a directory", "..", false, ".."},
      {"an EXP file gone since the scan", "GEN.TXT", true, "GEN.EXP"},
  };
  for (const Case& c : cases) {
    ExpViewerRun run("<Screen>x", c.entry, c.hasExp);
    run.view();
    const std::string screen = run.program.keys().snapshots().at(0);
    EXPECT_EQ(statusAreaRows(screen),
              (Rows{run.msg(msg::kNoExpFileFor) + c.named, run.msg(msg::kPressAnyKey)}))
        << c.what;
    EXPECT_EQ(workAreaRows(screen), Rows{}) << c.what;
    EXPECT_EQ(run.program.keys().keysLeft(), 0u) << c.what;
  }
}

}  // namespace
}  // namespace kelvoran
