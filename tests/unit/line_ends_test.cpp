// The decision for UTF-16 without a mark, on a file's first bytes as a table: the share of NUL
// bytes at odd and at even offsets, the 4,096 bytes looked at, and starts too short to tell.
#include "platform/line_ends.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvoran {
namespace {

// count pairs of bytes, NUL in the pair's first or second place every `every` pairs.
std::string pairs(size_t count, size_t every, bool nulSecond) {
  std::string bytes;
  for (size_t i = 0; i < count; ++i) {
    const bool nul = i % every == 0;
    bytes += nul && !nulSecond ? '\0' : 'a';
    bytes += nul && nulSecond ? '\0' : 'a';
  }
  return bytes;
}

TEST(LineEnds, Utf16WithoutAMarkIsANulAtAQuarterOfTheOddOrEvenOffsets) {
  const struct Case {
    const char* name;
    std::string start;
    bool utf16;
  } cases[] = {
      {"empty", "", false},
      {"one NUL byte alone", std::string(1, '\0'), false},
      {"little-endian ascii", std::string("$\0$\0 \0G\0e\0", 10), true},
      {"big-endian ascii", std::string("\0$\0$\0 \0G\0e", 10), true},
      {"two bytes, NUL second", std::string("a\0", 2), true},
      {"a quarter of the odd offsets", pairs(400, 4, true), true},
      {"99 of 400 odd offsets", pairs(396, 4, true) + std::string(8, 'a'), false},
      {"a quarter of the even offsets", pairs(400, 4, false), true},
      {"a fifth of the even offsets", pairs(400, 5, false), false},
      {"a text with a few NUL bytes", "$$$ Ge 1:1\r\nIn the\0 beginning\r\n", false},
      {"CP437 letters", "K\x84se, M\x81ller\r\n", false},
      {"NULs only behind the first 4096 bytes", std::string(4096, 'a') + std::string(4096, '\0'),
       false},
      {"UTF-16 in the first 4096 bytes, text behind", pairs(2048, 1, true) + std::string(9000, 'a'),
       true},
  };
  for (const Case& c : cases) EXPECT_EQ(readsAsUtf16(c.start), c.utf16) << c.name;
}

}  // namespace
}  // namespace kelvoran
