// ScriptedConsole: the front end of tests. Keys come from a script in the key notation
// (printable characters as they are, <Enter> <Esc> <Up> <Down> ... <F1>-<F10> <Bksp> <Tab>
// <Space> <lt>, <x8E> for a raw byte, <Screen> for a shot of the whole screen); a script that runs
// out while the program waits for a key throws ScriptExhausted instead of hanging, unless the
// test gives keys to repeat. Shots keep glyphs, colours and cursor, and print as text.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/screen_buffer.h"

namespace kelvoran {

struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The script as key bytes; kSnapshot marks a <Screen>. Throws std::invalid_argument on an
// unknown <name>. Line ends in the script are ignored.
inline constexpr int kSnapshot = -1;
std::vector<int> parseKeyScript(std::string_view script);

// A screen as text: its 25 rows as UTF-8 without trailing blanks; 25 attribute rows, each the
// row's foregrounds as hexadecimal digits, a blank, and its backgrounds; then "cursor R C" in
// screen coordinates. Each line ends with a line feed.
std::string screenBlock(const ScreenBuffer& screen);

class ScriptedConsole : public ConsoleFrontEnd {
 public:
  explicit ScriptedConsole(std::string_view script) : keys_(parseKeyScript(script)) {}

  // Once the script is used up, its keys come round again and again, up to limit key bytes in
  // the whole run; beyond that the run does not end and ScriptExhausted is thrown.
  void repeatWhenDone(std::string_view script, size_t limit);
  // Once the script is used up, answer chooses each key from the screen last shown: for runs that
  // answer whatever the program asks. It may throw ScriptExhausted to end a run that goes on.
  void answerWith(std::function<uint8_t(const ScreenBuffer& shown)> answer);
  // Runs action just before the n-th key byte (from 1) is delivered: something that happens
  // behind the program's back while it waits for that key.
  void beforeKey(size_t n, std::function<void()> action);

  void present(const ScreenBuffer& screen) override;
  uint8_t nextByte() override;

  // Takes the shots that stand after the last key, of the final screen.
  void finish(const ScreenBuffer& screen);
  // Key bytes not yet read (snapshot marks not counted).
  size_t keysLeft() const;
  size_t presentCount() const { return presents_; }
  // The screen at each <Screen> read so far.
  const std::vector<ScreenBuffer>& shots() const { return shots_; }
  // The same shots' text.
  std::vector<std::string> snapshots() const;
  std::string lastScreen() const { return last_.text(); }

 private:
  void takeShots();

  std::vector<int> keys_;
  size_t next_ = 0;
  std::function<uint8_t(const ScreenBuffer&)> answer_;
  std::vector<int> repeat_;
  size_t repeatNext_ = 0;
  size_t limit_ = 0;
  size_t delivered_ = 0;
  size_t actionAt_ = 0;
  std::function<void()> action_;
  size_t presents_ = 0;
  ScreenBuffer last_;
  std::vector<ScreenBuffer> shots_;
};

}  // namespace kelvoran
