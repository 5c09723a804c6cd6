// The viewers' UTF-8 decision: on a file's start as a table, and on files through the text
// stream (a byte order mark, the 64 KiB border).
#include "view/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_file.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// Two things are needed for a yes: no invalid sequence, and at least one character of several
// bytes. Plain ASCII therefore gives false, although it is valid UTF-8.
TEST(TextEncoding, AStartOfValidUtf8WithAMultiByteCharacterIsUtf8) {
  const struct Case {
    const char* name;
    std::string start;
    // True when more text follows the bytes given. A sequence cut short at their end is then
    // accepted and counts as a multi-byte character, while the same bytes at the real end of a
    // file are invalid. A wrong byte inside the sequence, or FF, fails either way.
    bool goesOn;
    bool utf8;
  } cases[] = {
      {"ascii only", "$$$ Ge 1:1\r\nIn the beginning\r\n", false, false},
      {"empty", "", false, false},
      {"curly quotes", "God\xE2\x80\x99s word", false, true},
      {"umlauts", "K\xC3\xA4se, M\xC3\xBCller", false, true},
      {"four bytes", "\xF0\x9F\x98\x80", false, true},
      {"cp437 letters", "K\x84se, M\x81ller", false, false},
      {"valid, then a cp437 letter", "God\xE2\x80\x99s K\x84se", true, false},
      {"a lone continuation byte", "ab\x80", false, false},
      {"an overlong form", "\xC0\xAF", false, false},
      {"a surrogate", "\xED\xA0\x80", false, false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, false},
      {"a C1 control is valid", "\xC2\x85", false, true},
      {"cut by the border", "M\xC3\xBCller \xE2\x80", true, true},
      {"cut where the file ends", "M\xC3\xBCller \xE2\x80", false, false},
      {"cut after a wrong byte", "M\xC3\xBCller \xE2\x41", true, false},
      {"a lone lead byte at the border", "abc\xC3", true, true},
      {"a byte no sequence begins with, at the border", "M\xC3\xBCller \xFF", true, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isUtf8Text(c.start, c.goesOn), c.utf8) << c.name;
}

// The border lies at 65536 bytes. With 65535 letters in front, C3 is the last byte examined and
// its BC falls behind, which still gives true; 84 in that same place is invalid and gives false.
// Behind 70000 letters neither a bad byte nor a good character changes the answer.
TEST(TextEncoding, FilesAreDecidedByTheirFirst64KibAfterAByteOrderMark) {
  const std::string mark = "\xEF\xBB\xBF";
  const std::string ascii(70000, 'a');
  const struct Case {
    const char* name;
    std::string bytes;
    bool utf8;
  } cases[] = {
      {"a byte order mark is no character", mark + "plain\r\n", false},
      {"a byte order mark and umlauts", mark + "M\xC3\xBCller\r\n", true},
      {"a unix text", "God\xE2\x80\x99s\nword\n", true},
      {"invalid behind 64 KiB", "\xC3\xBC" + ascii + "\x84", true},
      {"the first multi-byte character behind 64 KiB", ascii + "\xC3\xBC", false},
      {"a sequence cut by the border", std::string(65535, 'a') + "\xC3\xBC" + "b", true},
      {"invalid in front of the border", std::string(65535, 'a') + "\x84" + "\xC3\xBC", false},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.write("t.exp", c.bytes);
    FileSystem fs;
    TextFile f(fs);
    f.bind("t.exp");
    f.openRead();
    EXPECT_EQ(showsAsUtf8(f), c.utf8) << c.name;
    // Nothing was consumed: the readers get the text from its start.
    std::string line;
    // The capacity counts bytes, so "M\xC3\xBCller" gives M and both bytes of the umlaut. No case
    // has a line end in its first three bytes behind the mark, so the line and the first three
    // bytes handed over must agree.
    f.readLine(line, 3);
    EXPECT_EQ(line, test::asReadersGetIt(c.bytes).substr(0, 3)) << c.name;
  }
}

}  // namespace
}  // namespace kelvoran
