// The DOS colours in curses' terms. Curses numbers its colours red 1, green 2, yellow 3, blue 4,
// where DOS has blue 1, green 2, cyan 3, red 4; the bright colours 8-15 follow the same order.
#include "platform/posix/terminal_colours.h"

#include <array>

#include "platform/dos_codes.h"

namespace kelvoran {
namespace {

// DOS colour order to curses' colour numbers (COLOR_BLACK 0 ... COLOR_WHITE 7).
constexpr std::array<short, 8> kCursesColour = {0, 4, 2, 6, 1, 5, 3, 7};

// Pair 0 is the terminal's assumed default, light grey on black, the colours of the whole-screen
// notices; the XOR gives that combination the number 0 and keeps the others apart.
short pairFor(int fg, int bg) {
  return static_cast<short>(((fg ^ 7) << 3) | bg);
}

}  // namespace

ColourDepth colourDepth(bool hasColours, int colours, int pairs) {
  if (!hasColours || pairs < 64) return ColourDepth::Monochrome;
  return colours >= 16 && pairs >= 128 ? ColourDepth::Sixteen : ColourDepth::Eight;
}

std::vector<CursesPair> cursesPairs(ColourDepth depth) {
  std::vector<CursesPair> pairs;
  if (depth == ColourDepth::Monochrome) return pairs;
  const int foregrounds = depth == ColourDepth::Sixteen ? 16 : 8;
  for (int fg = 0; fg < foregrounds; ++fg)
    for (int bg = 0; bg < 8; ++bg)
      if (pairFor(fg, bg) != 0)
        pairs.push_back({pairFor(fg, bg), static_cast<short>(fg), static_cast<short>(bg)});
  return pairs;
}

CursesLook cursesLook(uint8_t fg, uint8_t bg, ColourDepth depth) {
  CursesLook look;
  const bool bright = fg >= dos::kFirstBright;
  if (depth == ColourDepth::Monochrome) {
    look.reverse = bg != dos::kBlack;
    look.bold = bright;
    return look;
  }
  int shown = kCursesColour[fg & 7];
  if (depth == ColourDepth::Sixteen && bright) shown += 8;
  look.pair = pairFor(shown, kCursesColour[bg & 7]);
  look.bold = bright && depth == ColourDepth::Eight;
  return look;
}

}  // namespace kelvoran
