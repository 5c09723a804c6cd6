// The console model: wrap, line end, scroll inside a window, clear, insert and delete line.
#include "platform/screen_buffer.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace kelvoran {
namespace {

using test::trimRight;

TEST(ScreenBuffer, WritingWrapsAtTheWindowEdgeAndScrollsOnlyTheWindow) {
  ScreenBuffer s;
  s.setWindow(1, 1, 80, 25);
  s.write("outside");
  s.setWindow(2, 3, 6, 4);  // 5 columns, 2 rows
  s.write("abcdefghijkl");
  // "abcde" filled row 1 and moved on at once; "fghij" filled row 2 and scrolled; "kl" is left.
  EXPECT_EQ(trimRight(s.rowText(3)), " fghij");
  EXPECT_EQ(trimRight(s.rowText(4)), " kl");
  // Cursor positions count from the window's corner, while rowText takes rows of the whole screen:
  // column 3, row 2 here is screen column 4, row 4.
  EXPECT_EQ(s.cursorCol(), 3);
  EXPECT_EQ(s.cursorRow(), 2);
  EXPECT_EQ(trimRight(s.rowText(1)), "outside");
}

TEST(ScreenBuffer, Utf8TextIsDrawnOneCharacterACellAndWhatTakesNoOneCellAsAQuestionMark) {
  const struct Case {
    const char* name;
    std::string bytes;
    std::string shown;  // as UTF-8
  } cases[] = {
      {"curly quotes", "God\xE2\x80\x99s \xE2\x80\x9Cword\xE2\x80\x9D",
       "God\u2019s \u201Cword\u201D"},
      {"umlauts and accents", "M\xC3\xBCller, caf\xC3\xA9, \xC3\x85",
       "M\u00FCller, caf\u00E9, \u00C5"},
      {"greek and hebrew letters", "\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82 \xD7\x90",
       "\u03BB\u03CC\u03B3\u03BF\u03C2 \u05D0"},
      {"a C1 control",
       "a\xC2\x85"
       "b",
       "a?b"},
      {"format characters", "\xC2\xAD\xE2\x80\x8B\xE2\x80\xAE\xEF\xBB\xBF", "????"},
      {"a combining mark", "e\xCC\x81", "e?"},
      {"wide characters", "\xE4\xB8\xAD\xF0\x9F\x98\x80", "??"},
      {"control characters as glyphs", "\x01\x1b\t\x7f", "\u263A\u2190\u25CB\u2302"},
      {"invalid bytes as cp437 glyphs", "K\x84se \x80 \xC3", "K\u00E4se \u00C7 \u251C"},
  };
  for (const Case& c : cases) {
    ScreenBuffer s;
    s.writeUtf8Text(c.bytes);
    EXPECT_EQ(trimRight(s.rowText(1)), c.shown) << c.name;
  }
}

TEST(ScreenBuffer, Utf8TextWrapsByCharacters) {
  ScreenBuffer s;
  s.setWindow(2, 8, 79, 23);
  std::string bytes;
  // The window is 78 columns wide, from 2 to 79, so exactly one character must move to the next
  // row. Counting bytes would spread the 158 over three rows.
  for (int i = 0; i < 79; ++i) bytes += "\xC3\xBC";  // 79 characters, 158 bytes
  s.writeUtf8Text(bytes);
  std::string row;
  for (int i = 0; i < 78; ++i) row += "\u00FC";
  EXPECT_EQ(trimRight(s.rowText(8)), " " + row);
  EXPECT_EQ(trimRight(s.rowText(9)), " \u00FC");
}

TEST(ScreenBuffer, WritingTheLastCellOfTheLastRowScrollsAtOnce) {
  ScreenBuffer s;
  s.setWindow(1, 1, 3, 2);
  s.write("abcdef");
  // "abc" is gone: the "f" in the last cell scrolled the window, which moved "def" up and left the
  // cursor on a blank row.
  EXPECT_EQ(trimRight(s.rowText(1)), "def");
  EXPECT_EQ(trimRight(s.rowText(2)), "");
  EXPECT_EQ(s.cursorRow(), 2);
  EXPECT_EQ(s.cursorCol(), 1);
}

TEST(ScreenBuffer, LineEndAndClearUseTheCurrentColours) {
  ScreenBuffer s;
  s.setWindow(2, 8, 79, 23);
  s.setColours(14, 3);
  s.clearWindow();
  s.write("x");
  s.lineEnd();
  s.write("y");
  EXPECT_EQ(s.cell(2, 8).ch, U'x');
  EXPECT_EQ(s.cell(2, 9).ch, U'y');
  EXPECT_EQ(s.cell(79, 23).bg, 3);
  EXPECT_EQ(s.cell(1, 8).bg, 0);
  // One hex digit a cell: column 1 lies outside the window and keeps colour 7, and E is the 14 set
  // above.
  EXPECT_EQ(s.rowForeground(8).substr(0, 3), "7EE");
}

TEST(ScreenBuffer, InsertAndDeleteLineMoveTheRowsBelowTheCursor) {
  ScreenBuffer s;
  s.setWindow(1, 1, 5, 3);
  s.write("aaaaabbbbbccccc");  // the last cell scrolls: rows now b, c, blank
  // The scroll left the cursor on row 3, so it has to go back to row 1 for the insertion to push
  // down both filled rows. The blank row at the bottom drops out, and deleteLine then brings
  // "bbbbb" up again.
  s.gotoXY(1, 1);
  s.insertLine();
  EXPECT_EQ(trimRight(s.rowText(1)), "");
  EXPECT_EQ(trimRight(s.rowText(2)), "bbbbb");
  EXPECT_EQ(trimRight(s.rowText(3)), "ccccc");
  s.deleteLine();
  EXPECT_EQ(trimRight(s.rowText(1)), "bbbbb");
  EXPECT_EQ(trimRight(s.rowText(3)), "");
}

TEST(ScreenBuffer, EveryByteIsDrawnAsItsGlyph) {
  ScreenBuffer s;
  s.write(std::string("a\nb\x1b[2J\xcd", 8));
  EXPECT_EQ(trimRight(s.rowText(1)), "a\u25D9b\u2190[2J\u2550");
  // The line feed was drawn as a glyph and moved nothing, and the escape sequence cleared nothing;
  // a new row takes lineEnd or a wrap.
  EXPECT_EQ(s.cursorRow(), 1);
}

TEST(ScreenBuffer, NamesShowValidUtf8AsCharactersAndOtherBytesAsCp437) {
  ScreenBuffer s;
  s.writeName("K\xc3\xb6ln\xff");
  EXPECT_EQ(trimRight(s.rowText(1)), "K\u00f6ln\u00a0");
  // Five cells were written from six bytes: the two bytes of the umlaut share one cell, and the
  // lone ff takes its own as a no-break space.
  EXPECT_EQ(s.cursorCol(), 6);
}

}  // namespace
}  // namespace kelvoran
