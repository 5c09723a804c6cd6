// How the DOS colours of a cell reach a curses terminal: the colour pairs set up at the start and
// the pair and attributes each cell is drawn with, for a terminal of 16 colours, of 8 (bright
// foregrounds as bold) and without colours (reverse for a coloured background). Pure functions in
// curses' own colour numbers, so that the mapping is tested without a terminal.
#pragma once

#include <cstdint>
#include <vector>

namespace kelvoran {

enum class ColourDepth { Monochrome, Eight, Sixteen };

// What a terminal's colours allow: hasColours is whether curses could start them at all.
ColourDepth colourDepth(bool hasColours, int colours, int pairs);

// The colour pairs to set up, each as its number and curses' foreground and background colours.
struct CursesPair {
  short number = 0;
  short foreground = 0;
  short background = 0;
};
std::vector<CursesPair> cursesPairs(ColourDepth depth);

// The pair and attributes of a cell in DOS colours (foreground 0-15, background 0-7).
struct CursesLook {
  short pair = 0;
  bool bold = false;
  bool reverse = false;
};
CursesLook cursesLook(uint8_t fg, uint8_t bg, ColourDepth depth);

}  // namespace kelvoran
