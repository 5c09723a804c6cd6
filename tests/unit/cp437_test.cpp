// The code page table both ways over all 256 bytes, the UTF-8 helpers drawn on with it, and the
// glyphs a terminal that is not UTF-8 gets.
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kelvoran {
namespace {

// The set catches a glyph entered twice, which would leave one of its bytes without a way back.
TEST(Cp437, EveryByteComesBackFromItsGlyph) {
  std::set<char32_t> glyphs;
  for (int b = 1; b < 256; ++b) {
    const char32_t glyph = cp437ToUnicode(static_cast<uint8_t>(b));
    EXPECT_EQ(unicodeToCp437(glyph), b) << "byte " << b;
    glyphs.insert(glyph);
  }
  EXPECT_EQ(glyphs.size(), 255u);  // no two bytes share a glyph
  // Byte 0 is drawn as a blank, which reads back as the blank of byte 32.
  EXPECT_EQ(cp437ToUnicode(0), U' ');
  EXPECT_EQ(unicodeToCp437(U' '), 32);
}

// Fixed pairs are needed beside the round trip, which would still succeed if two glyphs had
// changed places in the table.
TEST(Cp437, GlyphsOfEachPartOfTheTable) {
  struct Case {
    int byte;
    char32_t glyph;
  };
  const Case cases[] = {
      {1, U'\u263A'},   {10, U'\u25D9'},  {31, U'\u25BC'},  {32, U' '},       {65, U'A'},
      {126, U'~'},      {127, U'\u2302'}, {128, U'\u00C7'}, {142, U'\u00C4'}, {186, U'\u2551'},
      {196, U'\u2500'}, {205, U'\u2550'}, {224, U'\u03B1'}, {254, U'\u25A0'}, {255, U'\u00A0'},
  };
  for (const Case& c : cases) EXPECT_EQ(cp437ToUnicode(static_cast<uint8_t>(c.byte)), c.glyph);
}

TEST(Cp437, CharactersOutsideTheCodePageHaveNoByte) {
  // U+007F belongs here although byte 127 exists, because that byte is drawn as U+2302.
  for (char32_t ch : {U'\u20AC', U'\u0100', U'\uFFFD', U'\U0001F600', U'\u007F'})
    EXPECT_EQ(unicodeToCp437(ch), -1) << static_cast<uint32_t>(ch);
}

TEST(Cp437, Utf8OfEveryGlyphDecodesToTheGlyph) {
  std::string all;
  // The string contains a zero byte, so it has to be passed on with its length and not as a C
  // string.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string text = cp437ToUtf8(all);
  std::string_view utf8 = text;
  for (int b = 0; b < 256; ++b) {
    char32_t ch = 0;
    const size_t len = decodeUtf8(utf8, ch);
    // Stops the test at a refusal: with length 0 the view would not advance and each later byte
    // would fail as well.
    ASSERT_GT(len, 0u) << "byte " << b;
    EXPECT_EQ(ch, cp437ToUnicode(static_cast<uint8_t>(b))) << "byte " << b;
    utf8.remove_prefix(len);
  }
  // Nothing may be left over, so the 256 bytes gave exactly 256 characters.
  EXPECT_TRUE(utf8.empty());
}

// A length of 0 stands for refusal, of empty input too. The overlong C0 AF would otherwise decode
// to 2F, a slash, and F4 90 80 80 to 110000 hexadecimal, one past the last code point.
TEST(Cp437, DecodingRefusesWhatIsNotUtf8) {
  struct Case {
    const char* what;
    std::string bytes;
    size_t length;
    char32_t ch;
  };
  const Case cases[] = {
      {"ASCII", "a", 1, U'a'},
      {"two bytes", "\xC3\xA4", 2, U'\u00E4'},
      {"three bytes", "\xE2\x82\xAC", 3, U'\u20AC'},
      {"four bytes", "\xF0\x9F\x98\x80", 4, U'\U0001F600'},
      {"nothing", "", 0, 0},
      {"a lone continuation byte", "\x80", 0, 0},
      {"a sequence cut short", "\xE2\x82", 0, 0},
      {"a sequence broken by ASCII",
       "\xC3"
       "a",
       0, 0},
      {"an overlong form", "\xC0\xAF", 0, 0},
      {"an overlong three bytes", "\xE0\x80\xAF", 0, 0},
      {"a surrogate", "\xED\xA0\x80", 0, 0},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
      {"a five-byte lead", "\xF8\x88\x80\x80\x80", 0, 0},
  };
  for (const Case& c : cases) {
    char32_t ch = 0;
    EXPECT_EQ(decodeUtf8(c.bytes, ch), c.length) << c.what;
    // After a refusal the content of ch is left open, so only the length counts there.
    if (c.length > 0) {
      EXPECT_EQ(ch, c.ch) << c.what;
    }
  }
}

// A character passes unchanged if CP437 has it and becomes a question mark otherwise: U+00FC
// stays, U+00E3 does not.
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
