// A program state for the browser's tests on a scripted console, which keeps whole screens
// (glyphs and colours) at every <Screen> of its key script, with the messages of share/ loaded and
// the title frame drawn, in a temporary directory of its own that holds only what the test puts
// there (the message file is removed once loaded, so that the grid does not list it).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"
#include "core/screen.h"
#include "data/message_table.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/screen_buffer.h"
#include "platform/scripted.h"
#include "test_support.h"

namespace kelvoran::test {

class BrowserProgram {
 public:
  explicit BrowserProgram(std::string_view keys) : keys_(keys), console_(keys_) {
    state_ = std::make_unique<ProgramState>(console_, files_, clock_);
    std::filesystem::copy_file(shareDir() / "messages.txt", dir_.path() / "messages.txt");
    loadMessageTable(*state_);
    std::filesystem::remove(dir_.path() / "messages.txt");
    drawTitleFrame(*state_);
  }
  ProgramState& state() { return *state_; }
  TempDir& dir() { return dir_; }
  ScriptedConsole& keys() { return keys_; }
  const ScreenBuffer& screen() const { return console_.screen(); }
  // The shots, with the screen at the end taken for the <Screen> marks behind the last key.
  const std::vector<ScreenBuffer>& shots() {
    keys_.finish(console_.screen());
    return keys_.shots();
  }
  std::string msg(int n) const { return cp437ToUtf8(state_->msg(n)); }

 private:
  TempDir dir_;
  FileSystem files_;
  FixedClock clock_{kTestTime};
  ScriptedConsole keys_;
  Console console_;
  std::unique_ptr<ProgramState> state_;
};

// Columns from to to of a screen row as UTF-8, trailing blanks removed.
inline std::string cellsText(const ScreenBuffer& screen, int row, int from = 2, int to = 79) {
  std::string out;
  for (int col = from; col <= to; ++col) appendUtf8(out, screen.cell(col, row).ch);
  return trimRight(out);
}

// The same columns' colours, one hexadecimal digit per cell.
inline std::string cellsForeground(const ScreenBuffer& screen, int row, int from, int to) {
  return screen.rowForeground(row).substr(from - 1, to - from + 1);
}
inline std::string cellsBackground(const ScreenBuffer& screen, int row, int from, int to) {
  return screen.rowBackground(row).substr(from - 1, to - from + 1);
}

}  // namespace kelvoran::test
