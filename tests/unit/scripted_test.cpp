// The key-script notation (every name, raw bytes, line ends, the errors of a faulty script) and
// the scripted console: its shots as text, repeated keys, and an action before a key.
#include "platform/scripted.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/screen_buffer.h"

namespace kelvoran {
namespace {

// A plain key gives one number, while cursor and function keys give two, a 0 and then a key code:
// <Up> is 0, 72. Bare line ends in a script give nothing, so a return has to be written <Enter>.
TEST(KeyScript, NamesBecomeTheirDosBytes) {
  struct Case {
    const char* script;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"<Enter>", {13}},
      {"<Esc>", {27}},
      {"<Bksp>", {8}},
      {"<Tab>", {9}},
      {"<Space>", {32}},
      {"<lt>", {'<'}},
      {"<Up>", {0, 72}},
      {"<Down>", {0, 80}},
      {"<Left>", {0, 75}},
      {"<Right>", {0, 77}},
      {"<Home>", {0, 71}},
      {"<End>", {0, 79}},
      {"<PgUp>", {0, 73}},
      {"<PgDn>", {0, 81}},
      {"<Ins>", {0, 82}},
      {"<Del>", {0, 83}},
      {"<F1>", {0, 59}},
      {"<F2>", {0, 60}},
      {"<F9>", {0, 67}},
      {"<F10>", {0, 68}},
      {"<x8E>", {0x8E}},
      {"<x00>", {0}},
      {"<Screen>", {kSnapshot}},
      {"aZ 9>", {'a', 'Z', ' ', '9', '>'}},
      {"J\r\n<Enter>\nN", {'J', 13, 'N'}},
      {"<Down><Screen><Enter>", {0, 80, kSnapshot, 13}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseKeyScript(c.script), c.keys) << c.script;
}

// Names must match in case, so <enter> fails where <Enter> passes. F0 and F11 lie just outside the
// range F1 to F10.
TEST(KeyScript, AFaultyScriptIsRefusedWithItsPlace) {
  for (const char* script : {"<Enter", "ab<", "<enter>", "<F11>", "<F0>", "<>", "<Screen"}) {
    EXPECT_THROW(parseKeyScript(script), std::invalid_argument) << script;
  }
}

TEST(ScriptedConsole, AShotPrintsItsTextColoursAndCursor) {
  ScreenBuffer screen;
  screen.setColours(15, 0);
  screen.write("ab ");
  // Output starts in the window's top left corner, column 3 of row 2, and leaves the cursor at
  // column 4. The block's last line names the row first.
  screen.setWindow(3, 2, 10, 4);
  screen.setColours(0, 3);
  screen.write("\x8e");
  ScriptedConsole console("<Screen>x");
  console.present(screen);
  EXPECT_EQ(console.nextByte(), 'x');
  ASSERT_EQ(console.shots().size(), 1u);
  const std::string block = screenBlock(console.shots()[0]);
  const std::string grey80(80, '7'), black80(80, '0');
  // Trailing blanks are cut from the text rows, yet the blank behind "ab" still shows in the
  // colour rows as the third F. Those rows hold one hex digit a cell, foreground on the left and
  // background on the right.
  std::string want = "ab\n  \u00c4\n" + std::string(23, '\n');
  want += "FFF" + grey80.substr(3) + " " + black80 + "\n";
  want += "770" + grey80.substr(3) + " 003" + black80.substr(3) + "\n";
  for (int row = 3; row <= 25; ++row) want += grey80 + " " + black80 + "\n";
  want += "cursor 2 4\n";
  EXPECT_EQ(block, want);
}

TEST(ScriptedConsole, RepeatedKeysComeRoundUntilTheLimit) {
  ScriptedConsole console("a<Screen>");
  // The limit counts the bytes of the first script too, but no shots: a, Esc, J, Esc, J make 5,
  // and the sixth call throws.
  console.repeatWhenDone("<Esc>J", 5);
  std::string got;
  for (int i = 0; i < 5; ++i) got += static_cast<char>(console.nextByte());
  EXPECT_EQ(got, "a\x1bJ\x1bJ");
  EXPECT_EQ(console.shots().size(), 1u);
  EXPECT_THROW(console.nextByte(), ScriptExhausted);
}

TEST(ScriptedConsole, WithoutRepeatedKeysTheEndOfTheScriptThrows) {
  ScriptedConsole console("a");
  EXPECT_EQ(console.nextByte(), 'a');
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_THROW(console.nextByte(), ScriptExhausted);
}

TEST(ScriptedConsole, TheActionRunsJustBeforeItsKey) {
  ScriptedConsole console("ab<Screen>c");
  int delivered = 0;
  int seenAtAction = -1;
  console.beforeKey(3, [&] { seenAtAction = delivered; });
  // The count rises after nextByte returns, so an action run inside the third call sees 2. The
  // initial -1 would show that it never ran.
  for (; delivered < 3; ++delivered) console.nextByte();
  EXPECT_EQ(seenAtAction, 2);
}

}  // namespace
}  // namespace kelvoran
