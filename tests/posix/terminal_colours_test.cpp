// The DOS colours on a curses terminal: the depth a terminal's figures allow, the pairs set up for
// it, and the pair and attributes of cells on 16-colour, 8-colour and monochrome terminals.
#include "platform/posix/terminal_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/dos_codes.h"

namespace kelvoran {
namespace {

// curses' numbers of the colours the cases name.
constexpr short kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kCyan = 6, kWhite = 7;
// Added to a base colour it gives the bright one: yellow is 3 + 8 = 11.
constexpr short kBright = 8;

// The rows sit on both sides of each limit. Eight colours need 8 x 8 = 64 pairs, so 63 fall back
// to monochrome; sixteen foregrounds on eight backgrounds need 16 x 8 = 128, so 16 colours with 64
// pairs are used as eight. More than that gains nothing, and a terminal without colours is
// monochrome whatever its figures say.
TEST(TerminalColours, TheDepthFollowsTheColoursAndPairsATerminalHas) {
  struct Case {
    bool hasColours;
    int colours, pairs;
    ColourDepth expected;
  } cases[] = {
      {false, 256, 65536, ColourDepth::Monochrome},
      {true, 8, 63, ColourDepth::Monochrome},  // too few pairs for 8 x 8
      {true, 8, 64, ColourDepth::Eight},       // TERM=xterm
      {true, 16, 64, ColourDepth::Eight},      // 16 colours but no pairs for them
      {true, 8, 256, ColourDepth::Eight},
      {true, 16, 128, ColourDepth::Sixteen},
      {true, 256, 65536, ColourDepth::Sixteen},
  };
  for (const Case& c : cases)
    EXPECT_EQ(colourDepth(c.hasColours, c.colours, c.pairs), c.expected)
        << c.hasColours << " " << c.colours << " " << c.pairs;
}

// The same cell is tried at several depths to show what stands in for a missing colour. White on
// blue is foreground 7 + 8 = 15 at sixteen colours, but plain 7 with bold at eight. In monochrome,
// bold still marks a bright foreground, and the rows with a background other than black expect
// reverse.
TEST(TerminalColours, EachCellIsDrawnInItsOwnColoursOrTheirNearestLook) {
  struct Case {
    ColourDepth depth;
    uint8_t fg, bg;
    // The monochrome rows hold 0, 0 as filler; the loop moves on before comparing them.
    short foreground, background;  // the pair's colours, for a terminal with colours
    bool bold, reverse;
  } cases[] = {
      {ColourDepth::Sixteen, dos::kLightGrey, dos::kBlack, kWhite, kBlack, false, false},
      {ColourDepth::Sixteen, dos::kRed, dos::kBlack, kRed, kBlack, false, false},
      {ColourDepth::Sixteen, dos::kWhite, dos::kBlue, kWhite + kBright, kBlue, false, false},
      {ColourDepth::Sixteen, dos::kYellow, dos::kRed, kYellow + kBright, kRed, false, false},
      {ColourDepth::Sixteen, 3, 2, kCyan, kGreen, false, false},
      {ColourDepth::Sixteen, 8, 0, kBlack + kBright, kBlack, false, false},
      {ColourDepth::Eight, dos::kLightGrey, dos::kBlack, kWhite, kBlack, false, false},
      {ColourDepth::Eight, dos::kWhite, dos::kBlue, kWhite, kBlue, true, false},
      {ColourDepth::Eight, dos::kYellow, dos::kRed, kYellow, kRed, true, false},
      {ColourDepth::Eight, dos::kBlue, dos::kLightGrey, kBlue, kWhite, false, false},
      {ColourDepth::Monochrome, dos::kLightGrey, dos::kBlack, 0, 0, false, false},
      {ColourDepth::Monochrome, dos::kWhite, dos::kBlack, 0, 0, true, false},
      {ColourDepth::Monochrome, dos::kBlack, dos::kLightGrey, 0, 0, false, true},
      {ColourDepth::Monochrome, dos::kYellow, dos::kBlue, 0, 0, true, true},
  };
  for (const Case& c : cases) {
    // The braces turn the uint8_t values into int, which would otherwise print as characters. The
    // trace names the case in every failure of this round.
    SCOPED_TRACE(testing::Message()
                 << int{c.fg} << " on " << int{c.bg} << " at depth " << static_cast<int>(c.depth));
    const CursesLook look = cursesLook(c.fg, c.bg, c.depth);
    EXPECT_EQ(look.bold, c.bold);
    EXPECT_EQ(look.reverse, c.reverse);
    if (c.depth == ColourDepth::Monochrome) {
      EXPECT_EQ(look.pair, 0);
      continue;
    }
    // cursesPairs does not list pair 0, so the search starts from its colours, light grey on
    // black. A look with an unlisted number keeps them too, and then fails for a cell of any other
    // colours.
    std::pair<short, short> colours{kWhite, kBlack};  // pair 0: the terminal's default
    for (const CursesPair& pair : cursesPairs(c.depth))
      if (pair.number == look.pair) colours = {pair.foreground, pair.background};
    EXPECT_EQ(colours, std::make_pair(c.foreground, c.background)) << "pair " << look.pair;
  }
}

// The totals are one short of the full products, 8 x 8 - 1 = 63 and 16 x 8 - 1 = 127, because
// light grey on black is left to pair 0.
TEST(TerminalColours, ThePairsFitTheTerminalAndEveryColourCombinationHasOneOfItsOwn) {
  struct Case {
    ColourDepth depth;
    size_t pairs;
    // Curses numbers its pairs from 0, so a terminal with 64 pairs takes numbers up to 63.
    short highest;  // the highest pair number, within what the depth promises
  } cases[] = {
      {ColourDepth::Monochrome, 0, 0},
      {ColourDepth::Eight, 63, 63},
      {ColourDepth::Sixteen, 127, 127},
  };
  for (const Case& c : cases) {
    std::map<short, std::pair<short, short>> byNumber;
    short highest = 0;
    for (const CursesPair& pair : cursesPairs(c.depth)) {
      EXPECT_NE(pair.number, 0) << "pair 0 is the terminal's own";
      // emplace reports false when the number is already in the map, which is how a pair defined
      // twice shows.
      EXPECT_TRUE(byNumber.emplace(pair.number, std::pair{pair.foreground, pair.background}).second)
          << "pair " << pair.number << " twice";
      highest = std::max(highest, pair.number);
    }
    // A count equal to the highest number means that positive numbers run from 1 without a gap.
    EXPECT_EQ(byNumber.size(), c.pairs);
    EXPECT_EQ(highest, c.highest);
  }
}

}  // namespace
}  // namespace kelvoran
