// Case without a locale: only the ASCII letters change, the bytes of UTF-8 letters stand.
#include "platform/ascii_case.h"

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

TEST(AsciiCase, OnlyAsciiLettersHaveTwoCases) {
  EXPECT_EQ(upperCased("gen.Txt"), "GEN.TXT");
  EXPECT_EQ(upperCased("\xC3\xA4rger-1z"), "\xC3\xA4RGER-1Z");  // "ä" keeps its bytes
  EXPECT_EQ(upperCased("[`{@"), "[`{@");                        // the neighbours of the letters
}

TEST(AsciiCase, TheSameOnceInUpperCase) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"usfm", "USFM", true},         {"Osis", "oSIS", true}, {"", "", true},
      {"TXT", "TXTX", false},         {"TX", "TXT", false},   {"\xC3\xA4", "\xC3\x84", false},
      {"\xC3\xA4", "\xC3\xA4", true}, {"@", "`", false},      {"[", "{", false},
  };
  for (const Case& c : cases) EXPECT_EQ(sameIgnoringCase(c.a, c.b), c.same) << c.a << " " << c.b;
}

}  // namespace
}  // namespace kelvoran
