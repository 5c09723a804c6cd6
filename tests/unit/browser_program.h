// A program state for the browser's tests whose front end keeps whole screens (glyphs and
// colours) at every <Screen> of its key script, with the messages of share/ loaded and the
// title frame drawn, in a temporary directory of its own that holds only what the test puts
// there (the message file is removed once loaded, so that the grid does not list it).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"
#include "core/screen.h"
#include "data/message_table.h"
#include "platform/cp437.h"
#include "platform/scripted.h"
#include "test_support.h"

namespace kelvoran::test {

class ShotKeys : public ConsoleFrontEnd {
 public:
  explicit ShotKeys(std::string_view script) : keys_(parseKeyScript(script)) {}
  void present(const ScreenBuffer& screen) override { last_ = screen; }
  uint8_t nextByte() override {
    takeShots();
    if (next_ >= keys_.size())
      throw ScriptExhausted("the key script ran out; the screen:\n" + last_.text());
    if (++delivered_ == actionAt_ && action_) action_();
    return static_cast<uint8_t>(keys_[next_++]);
  }
  // Runs the action just before the n-th key byte (from 1) is delivered: something that happens
  // behind the program's back while it waits for that key.
  void beforeKey(size_t n, std::function<void()> action) {
    actionAt_ = n;
    action_ = std::move(action);
  }
  // The shots that stand behind the last key, of the screen as it is now.
  void finish(const ScreenBuffer& screen) {
    last_ = screen;
    takeShots();
  }
  size_t keysLeft() const { return keys_.size() - next_; }
  const std::vector<ScreenBuffer>& shots() const { return shots_; }

 private:
  void takeShots() {
    while (next_ < keys_.size() && keys_[next_] == kSnapshot) {
      shots_.push_back(last_);
      ++next_;
    }
  }
  std::vector<int> keys_;
  size_t next_ = 0;
  size_t delivered_ = 0;
  size_t actionAt_ = 0;
  std::function<void()> action_;
  ScreenBuffer last_;
  std::vector<ScreenBuffer> shots_;
};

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
  ShotKeys& keys() { return keys_; }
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
  ShotKeys keys_;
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
