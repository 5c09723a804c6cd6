// Key reading and line input as the notices and dialogs use them.
#include "platform/console.h"

#include <gtest/gtest.h>

#include "core/message_ids.h"
#include "core/screen.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// In "abx<Bksp>c" only the x goes, while Esc drops the whole line typed so far. Up, Tab and F1
// leave no character behind, and Bksp on an empty line does nothing.
TEST(Console, ReadLineEchoesAndEditsWithBackspaceAndEsc) {
  struct Case {
    const char* keys;
    const char* line;
  } cases[] = {
      {"abc<Enter>", "abc"},       {"abx<Bksp>c<Enter>", "abc"},
      {"xyz<Esc>ok<Enter>", "ok"}, {"a<Up>b<Tab>c<F1><Enter>", "abc"},
      {"<Bksp><Enter>", ""},
  };
  for (const Case& c : cases) {
    test::TestProgram program(c.keys);
    clearStatusArea(program.state());
    EXPECT_EQ(program.state().console.readLine(), c.line) << c.keys;
    // The echo stands behind one blank. For the empty line, trimming makes the expected row empty
    // too.
    EXPECT_EQ(program.row(3), test::trimRight(std::string(" ") + c.line)) << c.keys;
  }
}

// Of 130 characters the last four are dropped, and Enter still ends the line.
TEST(Console, ReadLineTakesAtMost126Characters) {
  test::TestProgram program(std::string(130, 'x') + "<Enter>");
  clearStatusArea(program.state());
  EXPECT_EQ(program.state().console.readLine(), std::string(126, 'x'));
}

TEST(Console, WaitForKeyLeavesTheExtendedCodeOfAnArrowForTheNextRead) {
  test::TestProgram program("<Up>");
  program.loadMessages();
  waitForKey(program.state());
  uint8_t key = 0;
  // Starts as true, so the check below proves that the read cleared it.
  bool extended = true;
  readKeyEx(program.state(), key, extended);
  EXPECT_EQ(key, 72);
  EXPECT_FALSE(extended);
}

// 72 is both the code of the Up arrow and the letter H, so only the flag tells them apart.
TEST(Console, ReadKeyExTellsAnArrowFromTheLetterWithTheSameCode) {
  test::TestProgram program("<Up>H");
  uint8_t key = 0;
  bool extended = false;
  readKeyEx(program.state(), key, extended);
  EXPECT_EQ(key, 72);
  EXPECT_TRUE(extended);
  readKeyEx(program.state(), key, extended);
  EXPECT_EQ(key, 72);
  EXPECT_FALSE(extended);
}

TEST(Console, ReadYesNoIgnoresEveryOtherKey) {
  test::TestProgram program("<Enter><Esc><Space><Up><Down>xn");
  EXPECT_EQ(readYesNo(program.state()), 'n');
  // All seven keys were read, so the refused ones do not linger for a later prompt.
  EXPECT_EQ(program.keys().keysLeft(), 0u);
}

TEST(Console, ANoticeWithoutLineEndIsFollowedByMessage3OnTheSameLine) {
  test::TestProgram program("k");
  program.loadMessages();
  ProgramState& s = program.state();
  clearStatusArea(s);
  writeText(s, "line one");
  writeLineEnd(s);
  writeText(s, "line two");
  // The second line end moves the text up, which is why "line two" is expected in row 3.
  writeLineEnd(s);
  writeText(s, "three");
  waitForKey(s);
  EXPECT_EQ(program.row(3), " line two");
  EXPECT_EQ(program.row(4), " three" + std::string(s.msg(msg::kPressAnyKey)));
}

}  // namespace
}  // namespace kelvoran
