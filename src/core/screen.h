// The screen and keyboard conventions: the title frame, the three areas (StatusArea, PathLine,
// WorkArea), colours, and the small operations every notice, question and key read goes through.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelvoran {

struct ProgramState;

// Screen areas, in screen coordinates.
struct Area {
  int left, top, right, bottom;
};
inline constexpr Area kWholeScreen{1, 1, 80, 25};
inline constexpr Area kStatusArea{2, 3, 79, 4};
inline constexpr Area kPathLine{2, 6, 79, 6};
inline constexpr Area kWorkArea{2, 8, 79, 23};

void setColours(ProgramState& s, int foreground, int background);
void selectArea(ProgramState& s, const Area& area);
// Makes the StatusArea the current window, 15 on 0, cleared, cursor at its start.
void clearStatusArea(ProgramState& s);
// Writes message 3 where the output stands and takes one key.
void waitForKey(ProgramState& s);
// The one-line notice of the StatusArea about a file: the message, the name, then message 3 on
// the next row and one key.
void showNameNotice(ProgramState& s, int message, std::string_view name);
// The two-line notice of the StatusArea: one message on each row, then message 3 and one key.
void showTwoLineNotice(ProgramState& s, int first, int second);
void readKeyEx(ProgramState& s, uint8_t& key, bool& extended);
// Reads keys until one of J N Y j n y comes, and returns it as typed.
uint8_t readYesNo(ProgramState& s);
bool isYes(uint8_t answer);
void drawTitleFrame(ProgramState& s);
// Redraws the separator line of row 7, then leaves the whole screen as the current window.
void drawSeparatorRow7(ProgramState& s);

// Output at the cursor of the current window: CP437 text, names from the file system, numbers
// in decimal, line ends.
void writeText(ProgramState& s, std::string_view cp437);
void writeName(ProgramState& s, std::string_view name);
void writeNumber(ProgramState& s, long long value);
void writeLineEnd(ProgramState& s);
void writeMessage(ProgramState& s, int number);

}  // namespace kelvoran
