// The code page's glyphs as a terminal that is not UTF-8 gets them.
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

TEST(Cp437, ATerminalThatIsNotUtf8GetsTheCharactersOfCp437Only) {
  const struct Case {
    char32_t ch;
    char32_t given;
  } cases[] = {
      {U'a', U'a'},           {U'\u00FC', U'\u00FC'},  // in CP437
      {U'\u2550', U'\u2550'}, {U'\u03B1', U'\u03B1'},  // frame lines and greek letters of CP437
      {U'\u00E3', U'?'},      {U'\u2019', U'?'},       // not in CP437
      {U'\u4E2D', U'?'},
  };
  for (const Case& c : cases) EXPECT_EQ(cp437Glyph(c.ch), c.given) << static_cast<uint32_t>(c.ch);
}

}  // namespace
}  // namespace kelvoran
