// ScriptedConsole: the front end of tests. Keys come from a script in the key notation
// (printable characters as they are, <Enter> <Esc> <Up> <Down> ... <F1>-<F10> <Bksp> <Tab>
// <Space> <lt>, <x8E> for a raw byte, <Screen> for a snapshot of the screen); a script that runs
// out while the program waits for a key throws ScriptExhausted instead of hanging.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace kelvoran {

struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The script as key bytes; kSnapshot marks a <Screen>. Throws std::invalid_argument on an
// unknown <name>. Line ends in the script are ignored.
inline constexpr int kSnapshot = -1;
std::vector<int> parseKeyScript(std::string_view script);

class ScriptedConsole : public ConsoleFrontEnd {
 public:
  explicit ScriptedConsole(std::string_view script) : keys_(parseKeyScript(script)) {}

  void present(const ScreenBuffer& screen) override;
  uint8_t nextByte() override;

  // Takes the snapshots that stand after the last key, of the final screen.
  void finish(const ScreenBuffer& screen);
  // Key bytes not yet read (snapshot marks not counted).
  size_t keysLeft() const;
  size_t presentCount() const { return presents_; }
  const std::vector<std::string>& snapshots() const { return snapshots_; }
  const std::string& lastScreen() const { return last_; }

 private:
  std::vector<int> keys_;
  size_t next_ = 0;
  size_t presents_ = 0;
  std::string last_;
  std::vector<std::string> snapshots_;
};

}  // namespace kelvoran
