// Layout detection: the first lines of a TXT source, or of a listed source, give its layout.
#include "convert/layout_detection.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// '1', '2' or '3' for the flag set, '-' for none; '?' when more than one is set.
char layoutOf(const ProgramState& s) {
  // Each flag adds 0 or 1, so the sum tells how many are set. No case expects '?', so a second
  // flag fails the test even when the right one is set too.
  const int set = s.job.isNumbered + s.job.isCounted + s.job.isChapterVerse;
  if (set > 1) return '?';
  return s.job.isNumbered ? '1' : s.job.isCounted ? '2' : s.job.isChapterVerse ? '3' : '-';
}

struct Case {
  const char* name;
  std::string text;
  char layout;
};

// Two lines count, each with at most one empty line passed over before it. Behind a header, which
// needs the blank after $$$, the second must start with a number or a number pair. Without a
// header, both must start without a number to give '2'. So two empty lines before $$$ Ge give '2':
// the second one stands as the first line and the header as plain text. Numbers may carry a sign
// or be hexadecimal, but 2147483648 is one too many for a signed 32-bit value.
TEST(LayoutDetection, FirstLinesOfATxtSourceGiveItsLayout) {
  const Case cases[] = {
      {"header, verse number", "$$$ Ge\r\n1 In the beginning\r\n", '1'},
      {"header, chapter:verse", "$$$ Ge\r\n1:1 In the beginning\r\n", '3'},
      {"no numbers", "In the beginning\r\nAnd the earth\r\n", '2'},
      {"a number without a header", "1 In the beginning\r\n$$$ Ge\r\n", '-'},
      {"$$$Ge, then text", "$$$Ge\r\nIn the beginning\r\n", '2'},
      {"$$$Ge, then a number", "$$$Ge\r\n1 In the beginning\r\n", '-'},
      {"header, then Chapter", "$$$ Ge\r\nChapter 1\r\n", '-'},
      {"header, then 1:", "$$$ Ge\r\n1: In the beginning\r\n", '-'},
      {"header, then :1", "$$$ Ge\r\n:1 In the beginning\r\n", '-'},
      {"header, then 1:x", "$$$ Ge\r\n1:x In the beginning\r\n", '-'},
      {"header, then 1:1:1", "$$$ Ge\r\n1:1:1 In the beginning\r\n", '-'},
      {"header, then +5", "$$$ Ge\r\n+5 In the beginning\r\n", '1'},
      {"header, then -5:+1", "$$$ Ge\r\n-5:+1 In the beginning\r\n", '3'},
      {"header, then a hexadecimal number", "$$$ Ge\r\n$1F In the beginning\r\n", '1'},
      {"a first word -5", "-5 In the beginning\r\n", '-'},
      {"header, then a number beyond 32 bits", "$$$ Ge\r\n2147483648 In\r\n", '-'},
      {"one empty line before and after the header", "\r\n$$$ Ge\r\n\r\n1 In\r\n", '1'},
      {"lines of blanks count as empty", "   \r\n  $$$ Ge\r\n \r\n   1 In\r\n", '1'},
      {"two empty lines, then a header", "\r\n\r\n$$$ Ge\r\n1 In\r\n", '2'},
      {"two empty lines, then a number", "\r\n\r\n1 In\r\n", '-'},
      {"header, two empty lines, then a verse", "$$$ Ge\r\n\r\n\r\n1 In\r\n", '-'},
      {"an empty file", "", '2'},
      {"a tab before the header", "\t$$$ Ge\r\n1 In\r\n", '-'},
      {"a long header line is cut, not continued", "$$$ " + std::string(300, 'G') + " 1\r\n1 In",
       '1'},
      {"nothing behind the header but a Ctrl-Z", "$$$ Ge\x1a\r\n1 In\r\n", '-'},
  };
  for (const Case& c : cases) {
    test::TestProgram program;
    program.dir().write("SOURCE.TXT", c.text);
    ProgramState& s = program.state();
    s.fileName = "SOURCE.TXT";
    detectTxtLayout(s);
    // This holds for the '-' cases too: filesReady tells that the source could be opened, not that
    // its layout was recognised.
    EXPECT_TRUE(s.job.filesReady) << c.name;
    EXPECT_EQ(layoutOf(s), c.layout) << c.name;
  }
}

TEST(LayoutDetection, TheSourceIsReopenedAtItsStartAndTheLongLineCountsStay) {
  test::TestProgram program;
  program.dir().write("GEN.TXT", "$$$ Ge\r\n1 In the beginning\r\n");
  ProgramState& s = program.state();
  s.fileName = "GEN.TXT";
  // Values set beforehand, so that a reset or a recount by detection's own reading would show.
  s.longLine.segmentCount = 7;
  s.longLine.lineOverflow = true;
  detectTxtLayout(s);
  EXPECT_EQ(s.longLine.segmentCount, 7);
  EXPECT_TRUE(s.longLine.lineOverflow);
  EXPECT_EQ(s.expName, "GEN.EXP");
  std::string first;
  // The converters read on from this same open file, so a position left behind the header would
  // lose lines.
  s.jobFiles.sourceFile.readLine(first, 255);
  EXPECT_EQ(first, "$$$ Ge");
}

TEST(LayoutDetection, AMissingSourceSetsNoFlag) {
  test::TestProgram program;
  ProgramState& s = program.state();
  s.fileName = "MISSING.TXT";
  detectTxtLayout(s);
  EXPECT_FALSE(s.job.filesReady);
  EXPECT_EQ(layoutOf(s), '-');
}

// Here a single line decides, so the $$$ Ge source that gives '1' as a TXT source gives '2': its
// first line merely has no number.
TEST(LayoutDetection, FirstLinesOfAListedSourceGiveItsLayout) {
  const Case cases[] = {
      {"verse number", "3 And God said\r\n", '1'},
      {"chapter:verse", "1:3 And God said\r\n", '3'},
      {"no numbers", "And God said\r\n", '2'},
      {"a faulty chapter:verse", "1:x And God said\r\n", '-'},
      {"a header means nothing here", "$$$ Ge\r\n1 In\r\n", '2'},
      {"one empty line is passed over", "\r\n3 And God said\r\n", '1'},
  };
  for (const Case& c : cases) {
    test::TestProgram program;
    program.dir().write("ge.txt", c.text);
    ProgramState& s = program.state();
    // Unlike detectTxtLayout, which starts from fileName, detectListLayout is handed a source that
    // is already bound and open.
    s.jobFiles.sourceFile.bind("ge.txt");
    s.jobFiles.sourceFile.openRead();
    detectListLayout(s);
    EXPECT_EQ(layoutOf(s), c.layout) << c.name;
  }
}

}  // namespace
}  // namespace kelvoran
