// The file grid as screens and key runs: its geometry and colours, every key of its table, the
// two scrolls with the row pushed onto screen row 23, the empty table and the drive change.
#include "browser/file_grid.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "browser_program.h"
#include "core/entry_table.h"
#include "core/message_ids.h"
#include "platform/screen_buffer.h"
#include "system.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

// Entry i is named "E" and its number in two digits; "D.." makes entry 1 a directory, and every
// entry whose number ends in 3 has an EXP file.
void fillEntries(ProgramState& s, int count) {
  // Slots count from 1. A test that wants another kind of entry overwrites its slot afterwards, as
  // the first test does with entry 1. With a count of 7, entry 3 alone gets hasExp.
  for (int i = 1; i <= count; ++i) {
    Entry& e = s.entries.slot(i);
    e.name = (i < 10 ? "E0" : "E") + std::to_string(i);
    e.attr = EntryTable::kArchive;
    e.hasExp = i % 10 == 3;
  }
  s.entryCount = count;
}

// The cells of a grid row showing entries first to last, as far as the row is drawn.
std::string gridRow(int first, int last) {
  // A cell is 15 columns wide with its name flush right: 12 blanks and three characters such as
  // E06. Five cells take 75 of the 78 columns inside the frame. The 12 blanks fit numbers of two
  // digits, so last must stay below 100.
  std::string out;
  for (int i = first; i <= last; ++i)
    out += std::string(12, ' ') + (i < 10 ? "E0" : "E") + std::to_string(i);
  return out;
}

// The root of the drive the tests run on: "/" on POSIX.
std::string rootDirectory() {
  // Where the system has drive letters, the root path carries the one of the current directory.
  return fs::current_path().root_path().string();
}

// n must not be negative, since the cast would turn it into a huge length.
std::string repeat(char c, int n) {
  return std::string(static_cast<size_t>(n), c);
}

TEST(FileGrid, DrawsFiveRightAlignedCellsARowInTheColoursOfTheirEntries) {
  // The first picture shows the cursor on entry 1, the second on entry 4 after three steps right.
  // Enter then ends the grid with that choice.
  test::BrowserProgram program("<Screen><Right><Right><Right><Screen><Enter>");
  ProgramState& s = program.state();
  fillEntries(s, 7);
  s.entries.slot(1) = Entry{"..", EntryTable::kDirectory, false};
  runFileGrid(s);
  const auto& shots = program.shots();
  // An assertion that ends the test here, because the pictures are indexed below.
  ASSERT_EQ(shots.size(), 2u);
  const ScreenBuffer& start = shots[0];
  // The expected text is cut at its right end because cellsText gives no trailing blanks, so an
  // empty row reads as an empty string. The two dots of entry 1 need 13 blanks to fill their 15
  // columns.
  EXPECT_EQ(test::cellsText(start, 8, 2, 79),
            test::trimRight(std::string(13, ' ') + ".." + gridRow(2, 5)));
  EXPECT_EQ(test::cellsText(start, 9, 2, 79), test::trimRight(gridRow(6, 7)));
  EXPECT_EQ(test::cellsText(start, 10, 2, 79), "");
  // Entry 1 under the cursor (a directory: black on cyan), entry 3 with an EXP file in red.
  // The WorkArea's last three columns keep the colours of the clear (white on black).
  EXPECT_EQ(test::cellsForeground(start, 8, 2, 79),
            repeat('0', 15) + repeat('7', 15) + repeat('4', 15) + repeat('7', 30) + repeat('F', 3));
  // The cursor bar covers the whole cell, blanks included: columns 2 to 16. The other 63 columns
  // stay black.
  EXPECT_EQ(test::cellsBackground(start, 8, 2, 79), repeat('3', 15) + repeat('0', 63));
  // The cursor on entry 4, the EXP file back in red on black; a directory is yellow.
  const ScreenBuffer& moved = shots[1];
  // Colours are one hexadecimal digit a column, so a run of 15 is one cell. Entry 1 has lost the
  // bar and shows its own yellow, which the bar had hidden in the first picture.
  EXPECT_EQ(test::cellsForeground(moved, 8, 2, 79), repeat('E', 15) + repeat('7', 15) +
                                                        repeat('4', 15) + repeat('0', 15) +
                                                        repeat('7', 15) + repeat('F', 3));
  // Three cells of 15 lie left of entry 4, hence 45 black columns, then its bar in light gray,
  // then entry 5 and the three spare columns.
  EXPECT_EQ(test::cellsBackground(moved, 8, 2, 79),
            repeat('0', 45) + repeat('7', 15) + repeat('0', 18));
  EXPECT_EQ(s.cursor, 4);
  // The separator of row 7 stands whole; the WorkArea is left cleared in light gray on black.
  EXPECT_EQ(
      test::cellsText(moved, 7, 1, 80), "+" + [] {
        // Built by appending strings, because the line character takes several bytes in UTF-8 and
        // repeat() handles a single char.
        std::string line;
        for (int i = 0; i < 78; ++i) line += "\u2500";
        return line;
      }() + "+");
  EXPECT_EQ(test::cellsText(program.screen(), 8, 2, 79), "");
  // substr counts from 0, so position 1 is screen column 2. Text and colour are both tested, as
  // blank cells alone would not show which colours the clear used.
  EXPECT_EQ(program.screen().rowForeground(8).substr(1, 78), repeat('7', 78));
}

TEST(FileGrid, TheCursorUnderAnExpFileIsBlackOnRed) {
  // Two steps right put the cursor on entry 3, the one with an EXP file. Escape then gives up the
  // choice: cursor becomes 0, although it stood on 3.
  test::BrowserProgram program("<Right><Right><Screen><Esc>");
  ProgramState& s = program.state();
  fillEntries(s, 3);
  runFileGrid(s);
  const ScreenBuffer& shot = program.shots().at(0);
  EXPECT_EQ(test::cellsForeground(shot, 8, 2, 46), repeat('7', 30) + repeat('0', 15));
  EXPECT_EQ(test::cellsBackground(shot, 8, 2, 46), repeat('0', 30) + repeat('4', 15));
  EXPECT_EQ(s.cursor, 0);
  EXPECT_EQ(s.keyChar, 27);
}

// Repeats a key of the script, whose name may be several characters long, such as "<Down>".
std::string times(const char* key, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += key;
  return out;
}

TEST(FileGrid, KeysMoveTheCursorOnlyWhereAnEntryLies) {
  // Down and Up move by 5, Right and Left by 1, and a step to a number outside 1 to count is
  // ignored. With 10 entries, Down goes from 1 to 6, the next Down would need 11 and does nothing,
  // and Right gives 7. With 76 entries, Right and 14 times Down reach 72, and the fifteenth Down
  // would need 77.
  struct Case {
    int count;
    std::string keys;
    // The entry chosen when the grid ends, counted from 1, or 0 after Escape.
    int cursor;
    // The key that ended the grid: 13 for Enter, 27 for Escape, or the letter in the case it was
    // typed. Enter and Escape count even behind a zero byte.
    uint8_t keyChar = 13;
    bool view = false;
    bool log = false;
  } cases[] = {
      {1, "<Down><Right><Left><Up><Enter>", 1},
      {4, times("<Right>", 5) + "<Down><Enter>", 4},
      {5, times("<Right>", 5) + "<Down><Enter>", 5},
      {6, "<Down><Down><Enter>", 6},
      // No entry directly below: nothing, though the next row holds entries further left.
      {8, times("<Right>", 4) + "<Down><Enter>", 5},
      {10, "<Down><Down><Right><Enter>", 7},
      {10, "<Down><Up><Up><Left><Enter>", 1},
      {75, times("<Down>", 16) + "<Enter>", 71},
      {76, times("<Down>", 15) + "<Enter>", 76},
      {76, "<Right>" + times("<Down>", 15) + "<Enter>", 72},
      {80, times("<Down>", 15) + times("<Up>", 15) + "<Enter>", 1},
      {80, times("<Down>", 16) + "<Right><Right><Right><Right><Right><Enter>", 80},
      // Plain keys with the codes of the arrows are no arrows.
      {7, "HPKM<Enter>", 1},
      {7, "<Right><x00><x0D>", 2},
      {7, "<Right><x00><x1B>", 0, 27},
      {7, "<Right>v", 2, 'v', true},
      {7, "V", 1, 'V', true},
      {7, "<Down>l", 6, 'l', false, true},
      {7, "L", 1, 'L', false, true},
      // An empty table: no cursor to choose with.
      {0, "<Enter>vVlL<Down><Right><x00><x0D><Esc>", 0, 27},
  };
  // A new program for each case, so that no cursor or request flag carries over.
  for (const Case& c : cases) {
    test::BrowserProgram program(c.keys);
    ProgramState& s = program.state();
    fillEntries(s, c.count);
    runFileGrid(s);
    const std::string what = std::to_string(c.count) + " entries, keys " + c.keys;
    EXPECT_EQ(s.cursor, c.cursor) << what;
    EXPECT_EQ(s.keyChar, c.keyChar) << what;
    EXPECT_EQ(s.viewRequested, c.view) << what;
    EXPECT_EQ(s.logRequested, c.log) << what;
    // No key may be left over: the grid must have read past the ignored keys and ended on the last
    // one. In the empty table this shows that Enter, v and l did not end it early.
    EXPECT_EQ(program.keys().keysLeft(), 0u) << what;
  }
}

TEST(FileGrid, SeventySixEntriesScrollOnToShowTheLastAlone) {
  // Rows 8 to 22 hold 15 rows of five, so 75 entries fit and entry 76 needs a sixteenth row. 14
  // times Down brings the cursor from 1 to 71 on row 22 without a scroll, and the next Down
  // scrolls by one row.
  test::BrowserProgram program("<Screen>" + times("<Down>", 14) + "<Screen><Down><Screen><Enter>");
  ProgramState& s = program.state();
  fillEntries(s, 76);
  runFileGrid(s);
  const auto& shots = program.shots();
  EXPECT_EQ(test::cellsText(shots[0], 22, 2, 79), test::trimRight(gridRow(71, 75)));
  EXPECT_EQ(test::cellsText(shots[0], 23, 2, 79), "");
  EXPECT_EQ(test::cellsBackground(shots[1], 22, 2, 16), repeat('7', 15));
  const ScreenBuffer& scrolled = shots[2];
  EXPECT_EQ(test::cellsText(scrolled, 8, 2, 79), test::trimRight(gridRow(6, 10)));
  EXPECT_EQ(test::cellsText(scrolled, 21, 2, 79), test::trimRight(gridRow(71, 75)));
  EXPECT_EQ(test::cellsText(scrolled, 22, 2, 79), test::trimRight(gridRow(76, 76)));
  EXPECT_EQ(test::cellsText(scrolled, 23, 2, 79), "");
  EXPECT_EQ(test::cellsBackground(scrolled, 22, 2, 16), repeat('7', 15));
  // The bar must not travel up with the scrolled text: entry 71 now stands on row 21 in plain
  // colours.
  EXPECT_EQ(test::cellsBackground(scrolled, 21, 2, 16), repeat('0', 15));
  EXPECT_EQ(s.cursor, 76);
}

TEST(FileGrid, AScrollBackPushesRowFifteenOntoRow23UntilAScrollOnTakesItBack) {
  // 15 times Down scrolls once and reaches 76. 14 times Up climbs to entry 6 on row 8, and one
  // more Up scrolls back to entry 1. That scroll moves the rows down by one, so entries 76 to 80
  // go from row 22 to row 23.
  test::BrowserProgram program(times("<Down>", 15) + times("<Up>", 14) + "<Up><Screen>" +
                               times("<Down>", 14) + "<Screen><Down><Screen><Enter>");
  ProgramState& s = program.state();
  fillEntries(s, 80);
  runFileGrid(s);
  const auto& shots = program.shots();
  const ScreenBuffer& back = shots[0];
  EXPECT_EQ(test::cellsText(back, 8, 2, 79), test::trimRight(gridRow(1, 5)));
  EXPECT_EQ(test::cellsText(back, 22, 2, 79), test::trimRight(gridRow(71, 75)));
  EXPECT_EQ(test::cellsText(back, 23, 2, 79), test::trimRight(gridRow(76, 80)));
  // The frame in column 1 keeps its vertical line beside the pushed row.
  EXPECT_EQ(test::cellsText(back, 23, 1, 1), "\u2551");
  // The 14 steps down to entry 71 stay within rows 8 to 22, so nothing redraws row 23 and the
  // pushed row is still there.
  EXPECT_EQ(test::cellsText(shots[1], 23, 2, 79), test::trimRight(gridRow(76, 80)));
  const ScreenBuffer& on = shots[2];
  EXPECT_EQ(test::cellsText(on, 8, 2, 79), test::trimRight(gridRow(6, 10)));
  EXPECT_EQ(test::cellsText(on, 22, 2, 79), test::trimRight(gridRow(76, 80)));
  // The scroll on brings the pushed row back to row 22 and leaves row 23 blank.
  EXPECT_EQ(test::cellsText(on, 23, 2, 79), "");
  EXPECT_EQ(s.cursor, 76);
}

TEST(FileGrid, ALongNameIsShortenedWithinItsCell) {
  test::BrowserProgram program("<Screen><Enter>");
  ProgramState& s = program.state();
  // 23 characters do not fit the cell. The first nine, a tilde and the last extension make 14,
  // with one blank before them.
  s.entries.slot(1) = Entry{"the-whole-bible.kjv.txt", EntryTable::kArchive, false};
  // Nine characters but ten bytes: the six blanks expected below hold only if the width is counted
  // in characters.
  s.entries.slot(2) = Entry{"\xC3\xA9tude.txt", EntryTable::kArchive, false};
  s.entryCount = 2;
  runFileGrid(s);
  EXPECT_EQ(test::cellsText(program.shots()[0], 8, 2, 79),
            " the-whole~.txt" + std::string(6, ' ') + "\u00E9tude.txt");
}

TEST(FileGrid, DriveChangeToTheRootOrHomeEndsTheGridOnTheDriveMark) {
  struct Case {
    const char* key;
    bool homeIsTemp;
  } cases[] = {{"/", false}, {"~", true}};
  for (const Case& c : cases) {
    // The cursor is moved to entry 2 first, so that the 1 found at the end must come from the
    // drive change. The picture is taken between D and its answer, while the prompt is up.
    test::BrowserProgram program(std::string("<Right>D<Screen>") + c.key);
    const fs::path home = program.dir().path() / "home";
    fs::create_directory(home);
    // Must stay in scope while the grid runs, since the answer ~ looks up the home directory.
    test::HomeSetting setting(home.string());
    ProgramState& s = program.state();
    fillEntries(s, 3);
    runFileGrid(s);
    const std::string target = c.homeIsTemp ? home.string() : rootDirectory();
    EXPECT_EQ(program.shots()[0].rowText(3).find(program.msg(msg::kDrivePrompt)), 3u) << c.key;
    // The grid overwrites entry 1 with the target and ends as if Enter had chosen it, so its
    // caller sees an ordinary choice marked as a drive. The directory has already changed by then.
    EXPECT_EQ(s.entries.entry(1).name, target) << c.key;
    EXPECT_EQ(s.entries.entry(1).attr, EntryTable::kDriveMark) << c.key;
    EXPECT_EQ(s.cursor, 1) << c.key;
    EXPECT_EQ(s.keyChar, 13) << c.key;
    EXPECT_EQ(s.files.currentDirectory(), target) << c.key;
  }
}

TEST(FileGrid, ARefusedDriveIsToldAndTheGridGoesOnWithTheSameEntries) {
  struct Case {
    std::string key;
    std::optional<std::string> home;
    std::string drive;
  } cases[] = {
      {std::string(1, test::missingDriveKey()), rootDirectory(),
       std::string(1, test::missingDriveKey()) + ":"},
      {"~", std::nullopt, "~:"},
      {"~", rootDirectory() + "no-such-home", "~:"},
      {"<F1>", rootDirectory(), " :"},
  };
  for (const Case& c : cases) {
    // The first picture shows the refusal, k dismisses it, and the second shows the restored
    // screen. Right then moves from 2 to 3, which proves that the cursor kept its place.
    test::BrowserProgram program("<Right>d" + c.key + "<Screen>k<Screen><Right><Enter>");
    test::HomeSetting setting(c.home);
    ProgramState& s = program.state();
    fillEntries(s, 3);
    // Read before the run, to compare with the directory afterwards.
    const std::string before = s.files.currentDirectory();
    runFileGrid(s);
    const auto& shots = program.shots();
    const std::string what = "key " + c.key;
    // The message names the drive by the key typed and a colon. F1 has no letter, so a blank
    // stands in its place.
    EXPECT_EQ(test::cellsText(shots[0], 3),
              program.msg(msg::kCannotChangeTo) + c.drive + program.msg(msg::kNotAvailable))
        << what;
    EXPECT_EQ(test::cellsText(shots[1], 3), program.msg(msg::kBrowserHelp1)) << what;
    EXPECT_EQ(test::cellsText(shots[1], 4), program.msg(msg::kBrowserHelp2)) << what;
    EXPECT_EQ(test::cellsText(shots[1], 6), " " + before) << what;
    EXPECT_EQ(test::cellsText(shots[1], 8, 2, 79), test::trimRight(gridRow(1, 3))) << what;
    EXPECT_EQ(s.cursor, 3) << what;
    EXPECT_EQ(s.files.currentDirectory(), before) << what;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << what;
  }
}

TEST(FileGrid, AnEmptyTableShowsNoCursorYetChangesTheDrive) {
  test::BrowserProgram program("<Screen>D/");
  ProgramState& s = program.state();
  // A leftover in slot 1 with a count of 0: the grid must go by the count and draw nothing.
  s.entries.slot(1) = Entry{"STALE.TXT", EntryTable::kArchive, false};
  s.entryCount = 0;
  runFileGrid(s);
  const ScreenBuffer& shot = program.shots()[0];
  EXPECT_EQ(test::cellsText(shot, 8, 2, 79), "");
  EXPECT_EQ(test::cellsBackground(shot, 8, 2, 79), repeat('0', 78));
  // The drive change fills slot 1 and sets the cursor to it even though the table had no entries.
  EXPECT_EQ(s.cursor, 1);
  EXPECT_EQ(s.entries.entry(1).attr, EntryTable::kDriveMark);
}

}  // namespace
}  // namespace kelvoran
