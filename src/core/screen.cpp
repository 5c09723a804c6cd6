// The title frame, the areas and the notice, question and key operations.
#include "core/screen.h"

#include <string>

#include "core/message_ids.h"
#include "core/program_state.h"
#include "platform/dos_codes.h"
#include "platform/screen_buffer.h"

namespace kelvoran {
namespace {

// Draws the fixed frame and runs the notices, questions and key reads on the console's
// ScreenBuffer. A notice starts with clearStatusArea, which selects and empties the two rows of
// kStatusArea, then writes at the cursor and ends in waitForKey. Window, colours and cursor stay
// as the last call left them, so the order of calls decides where a text lands.
constexpr char kDouble = static_cast<char>(205);
constexpr char kVertical = static_cast<char>(186);
constexpr char kSingle = static_cast<char>(196);

constexpr std::string_view kTitle =
    " Kelvoran V2.10 - Bible texts to EXP files, checked and verse-marked            ";
// At 80 characters the title fills row 1 exactly. drawTitleFrame writes the frame straight after
// it without moving the cursor, so another length would shift the rows below.
static_assert(kTitle.size() == 80);

std::string frameRow(char first, char fill, char last) {
  return std::string(1, first) + std::string(78, fill) + std::string(1, last);
}

}  // namespace

void setColours(ProgramState& s, int foreground, int background) {
  s.console.screen().setColours(foreground, background);
}

void selectArea(ProgramState& s, const Area& area) {
  s.console.screen().setWindow(area.left, area.top, area.right, area.bottom);
}

void clearStatusArea(ProgramState& s) {
  selectArea(s, kStatusArea);
  setColours(s, dos::kWhite, dos::kBlack);
  s.console.screen().clearWindow();
}

void waitForKey(ProgramState& s) {
  writeMessage(s, msg::kPressAnyKey);
  s.console.readKey();
}

void showNameNotice(ProgramState& s, int message, std::string_view name) {
  clearStatusArea(s);
  writeMessage(s, message);
  writeName(s, name);
  writeLineEnd(s);
  waitForKey(s);
}

void showTwoLineNotice(ProgramState& s, int first, int second) {
  clearStatusArea(s);
  writeMessage(s, first);
  writeLineEnd(s);
  writeMessage(s, second);
  // The key prompt follows the second message on its row; a further line end would go beyond the
  // two rows of the area.
  waitForKey(s);
}

void readKeyEx(ProgramState& s, uint8_t& key, bool& extended) {
  extended = false;
  key = s.console.readKey();
  // An extended key takes two reads, the marker and then its code. The code can equal a letter
  // (Delete is 83, the same as 'S'), so callers must test extended before they compare key.
  if (key == dos::kExtended) {
    extended = true;
    key = s.console.readKey();
  }
}

uint8_t readYesNo(ProgramState& s) {
  for (;;) {
    const uint8_t key = s.console.readKey();
    switch (key) {
      case 'J':
      case 'N':
      case 'Y':
      case 'j':
      case 'n':
      case 'y':
        return key;
      default:
        break;
    }
  }
}

bool isYes(uint8_t answer) {
  return answer == 'J' || answer == 'j' || answer == 'Y' || answer == 'y';
}

void drawTitleFrame(ProgramState& s) {
  ScreenBuffer& screen = s.console.screen();
  selectArea(s, kWholeScreen);
  screen.clearWindow();
  setColours(s, dos::kBlack, dos::kLightGrey);
  screen.gotoXY(1, 1);
  screen.write(kTitle);
  setColours(s, dos::kWhite, dos::kBlack);
  // From here each 80-character row runs on into the next, down to row 24; row 25 stays blank.
  screen.write(frameRow('/', kDouble, '\\'));
  for (int row = 3; row <= 4; ++row) screen.write(frameRow(kVertical, ' ', kVertical));
  screen.write(frameRow('+', kSingle, '+'));
  screen.write(frameRow(kVertical, ' ', kVertical));
  screen.write(frameRow('+', kSingle, '+'));
  for (int row = 8; row <= 23; ++row) screen.write(frameRow(kVertical, ' ', kVertical));
  screen.write(frameRow('\\', kDouble, '/'));
}

void drawSeparatorRow7(ProgramState& s) {
  selectArea(s, kWholeScreen);
  setColours(s, dos::kWhite, dos::kBlack);
  s.console.screen().gotoXY(1, 7);
  s.console.screen().write(frameRow('+', kSingle, '+'));
}

void writeText(ProgramState& s, std::string_view cp437) {
  s.console.screen().write(cp437);
}

void writeName(ProgramState& s, std::string_view name) {
  s.console.screen().writeName(name);
}

void writeNumber(ProgramState& s, long long value) {
  writeText(s, std::to_string(value));
}

void writeLineEnd(ProgramState& s) {
  s.console.screen().lineEnd();
}

void writeMessage(ProgramState& s, int number) {
  writeText(s, s.msg(number));
}

}  // namespace kelvoran
