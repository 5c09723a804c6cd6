// Key reading and line input on top of a front end's key stream.
#include "platform/console.h"

#include "platform/dos_codes.h"

namespace kelvoran {

void Console::present() {
  frontEnd_.present(screen_);
  lastPresent_ = std::chrono::steady_clock::now();
}

void Console::presentIfLate() {
  constexpr int kCallsPerClock = 32;
  callsUntilClock_ = kCallsPerClock;
  if (std::chrono::steady_clock::now() - lastPresent_ >= std::chrono::milliseconds(50)) present();
}

uint8_t Console::readKey() {
  present();
  return frontEnd_.nextByte();
}

std::string Console::readLine() {
  std::string line;
  for (;;) {
    const uint8_t key = readKey();
    if (key == dos::kEnter) break;
    if (key == dos::kExtended) {
      readKey();  // the extended code of an arrow or function key is dropped with its 0
    } else if (key == dos::kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        eraseBack();
      }
    } else if (key == dos::kEsc) {
      while (!line.empty()) {
        line.pop_back();
        eraseBack();
      }
    } else if (key >= dos::kSpace && line.size() < kLineCapacity) {
      line += static_cast<char>(key);
      screen_.write(std::string_view(reinterpret_cast<const char*>(&key), 1));
    }
  }
  return line;
}

void Console::eraseBack() {
  // Back one cell, across a wrap to the end of the row above, blank it, and stay there.
  ScreenBuffer& s = screen_;
  int col = s.cursorCol() - 1;
  int row = s.cursorRow();
  if (col < 1) {
    if (row == 1) return;
    --row;
    col = s.window().width();
  }
  s.gotoXY(col, row);
  s.blankAtCursor();
}

}  // namespace kelvoran
