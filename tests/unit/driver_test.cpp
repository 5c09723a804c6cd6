// Start-up and the end of the run: the frame, the missing-file screen, the intro, the notice on
// a missing standard table, the farewell.
#include "app/driver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"
#include "platform/screen_buffer.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// Rows are compared at their full width of 80 columns: two border characters with 78 between them.
// Row 25 stays empty below the frame, and the cursor is left at its start.
TEST(Driver, TheTitleFrameFillsRowsOneTo24) {
  test::TestProgram program;
  ProgramState& s = program.state();
  drawTitleFrame(s);
  const ScreenBuffer& screen = program.screen();
  const std::string title = screen.rowText(1);
  EXPECT_EQ(title[0], ' ');
  EXPECT_NE(title.find("Kelvoran"), std::string::npos);
  EXPECT_NE(title.find("V2.10"), std::string::npos);
  // The line characters take several bytes in UTF-8, so the string constructor that repeats a
  // single char cannot build these rows.
  auto times = [](int n, const char* text) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
  };
  EXPECT_EQ(screen.rowText(2), std::string("/") + times(78, "\u2550") + "\\");
  EXPECT_EQ(screen.rowText(3), "\u2551" + std::string(78, ' ') + "\u2551");
  EXPECT_EQ(screen.rowText(5), std::string("+") + times(78, "\u2500") + "+");
  EXPECT_EQ(screen.rowText(7), std::string("+") + times(78, "\u2500") + "+");
  EXPECT_EQ(screen.rowText(23), "\u2551" + std::string(78, ' ') + "\u2551");
  EXPECT_EQ(screen.rowText(24), std::string("\\") + times(78, "\u2550") + "/");
  EXPECT_EQ(program.row(25), "");
  // The colour rows hold one hex digit per column: 0 on 7 for the title row, F for the frame. The
  // F is the same colour as the 15 that the console keeps as its foreground afterwards.
  EXPECT_EQ(screen.rowForeground(1), std::string(80, '0'));
  EXPECT_EQ(screen.rowBackground(1), std::string(80, '7'));
  EXPECT_EQ(screen.rowForeground(12), std::string(80, 'F'));
  EXPECT_EQ(screen.cursorRow(), 25);
  EXPECT_EQ(screen.cursorCol(), 1);
  EXPECT_EQ(s.console.screen().fg(), 15);
}

// With both files missing, messages.txt is the one named; orphd.str is named once messages.txt is
// there. The expected lines are spelled out here because the message file itself is absent in two
// of the cases.
TEST(Driver, TheMissingFileScreenNamesTheFirstMissingFile) {
  struct Case {
    std::vector<const char*> present;
    const char* named;
  } cases[] = {
      {{}, "messages.txt"},
      {{"orphd.str"}, "messages.txt"},
      {{"messages.txt"}, "orphd.str"},
  };
  for (const Case& c : cases) {
    test::TestProgram program("x");
    for (const char* name : c.present)
      std::filesystem::copy_file(test::shareDir() / name, program.dir().path() / name);
    EXPECT_EQ(runProgram(program.state()), 0);
    EXPECT_EQ(program.row(1),
              std::string(" The file ") + c.named + " is missing in the program directory");
    EXPECT_EQ(program.row(2), " It was looked for in the start directory.");
    EXPECT_EQ(program.row(3), " Run kelvoran --help to see where the reference files belong.");
    EXPECT_EQ(program.row(4), " Press any key");
    // The one scripted key is used up, so the screen did wait for a key before the run ended, with
    // 0 as its result even here.
    EXPECT_EQ(program.keys().keysLeft(), 0u);
  }
}

TEST(Driver, AMissingBookTableIsNoticedAfterTheIntroThenTheFarewellFollows) {
  test::TestProgram program("<Screen>a<Screen>b<Screen>c");
  program.dir().addReferenceFiles();
  // All reference files are put in place first, so the book table is the single one missing and
  // the run gets past the missing-file screen.
  std::filesystem::remove(program.dir().path() / "bible.tob");
  ProgramState& s = program.state();
  EXPECT_EQ(runProgram(s), 0);
  program.keys().finish(program.screen());
  const auto& shots = program.keys().snapshots();
  // Three keys with a snapshot each stand for the intro, the notice and the farewell. The count
  // must be right before the snapshots are read by index.
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_NE(shots[0].find(std::string(s.msg(msg::kIntro1))), std::string::npos);
  EXPECT_NE(shots[1].find(std::string(s.msg(msg::kStandardTablesMissing))), std::string::npos);
  EXPECT_NE(shots[1].find(std::string(s.msg(msg::kCheckTableFiles)) +
                          std::string(s.msg(msg::kPressAnyKey))),
            std::string::npos);
  // The farewell is read from the screen as the run left it, not from the third snapshot.
  EXPECT_EQ(program.row(1), test::trimRight(std::string(s.msg(msg::kFarewell1))));
  EXPECT_EQ(program.row(8), " Version number: V2.10.2");
  EXPECT_EQ(program.row(10), test::trimRight(std::string(s.msg(msg::kPressAnyKey))));
  EXPECT_EQ(program.row(11), " und tschuess...");
}

TEST(Driver, AFaultyStandardTableEndsOnTheFarewellAfterItsNotices) {
  struct Case {
    const char* file;
    std::string contents;
    // The first table has two counts that are no numbers, "forty" and "x", yet gives one notice.
    // The second gives one for each of its three bad values: "x", the empty line, and "24 " with
    // its trailing blank.
    size_t notices;
  } cases[] = {
      {"bible.tob", "Ge\r\n50\r\nEx\r\nforty\r\nLe\r\nx\r\n", 1},
      {"bible.tov", "Ge 1\r\n31\r\nGe 2\r\nx\r\nGe 3\r\n\r\nGe 4\r\n24 \r\n", 3},
  };
  for (const Case& c : cases) {
    std::string keys = "i";  // the intro, each notice, the farewell
    // A snapshot is due at each notice but not at the intro or the farewell. Three notices thus
    // make five keys and three snapshots.
    for (size_t i = 0; i < c.notices; ++i) keys += "<Screen>n";
    test::TestProgram program(keys + "f");
    program.dir().addReferenceFiles();
    // The faulty table is written after the reference files, so that it replaces the good one of
    // the same name.
    program.dir().write(c.file, c.contents);
    ProgramState& s = program.state();
    EXPECT_EQ(runProgram(s), 0);
    // Every key went to the intro, a notice or the farewell: no browser pass ran.
    EXPECT_EQ(program.keys().keysLeft(), 0u) << c.file;
    EXPECT_TRUE(s.job.tableError) << c.file;
    const auto& shots = program.keys().snapshots();
    ASSERT_EQ(shots.size(), c.notices) << c.file;
    // Each snapshot must name the faulty file, so a notice about another table, or the intro in
    // its place, would fail.
    for (const std::string& shot : shots)
      EXPECT_NE(shot.find(std::string(s.msg(msg::kFaultyRecord)) + c.file + "."), std::string::npos)
          << shot;
    EXPECT_EQ(program.row(11), " und tschuess...") << c.file;
  }
}

}  // namespace
}  // namespace kelvoran
