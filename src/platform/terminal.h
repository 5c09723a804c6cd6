// TerminalConsole: the console front end for a real terminal, on ncursesw. It draws the screen
// buffer's glyphs with the wide-character calls, turns the terminal's keys into the DOS key stream,
// redraws on a resize, and puts the terminal back as it found it on every way out, a signal
// included. The screen model and the key logic above the byte stream live in Console. What each
// system's front end keeps (the last screen, keys not yet delivered, what the terminal can show)
// is that system's own, declared in its file only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/screen_buffer.h"

namespace kelvoran {

// The front ends' own texts (the platform layer sees no program text): the whole-screen notice
// while the window is smaller than the screen, and Windows' answer to a start without a console.
inline constexpr std::string_view kWindowTooSmall =
    "Please make this window at least 80 columns wide and 25 rows high.";
inline constexpr std::string_view kNoConsole =
    "kelvoran: no console to draw in. Start kelvoran.exe in a console window.";

class TerminalConsole : public ConsoleFrontEnd {
 public:
  // Takes over the terminal. Returns null, with a message for the user in error, when the
  // terminal cannot be used (an unknown TERM).
  static std::unique_ptr<TerminalConsole> open(std::string& error);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void present(const ScreenBuffer& screen) override;
  uint8_t nextByte() override;

  // The orderly end: restores the terminal and leaves the last screen standing on the normal
  // screen, which a terminal with an alternate screen would otherwise take away.
  void closeShowing(const ScreenBuffer& lastScreen);
  // Restores the terminal and shows nothing more (before the fatal error report).
  void close();

 private:
  struct State;
  TerminalConsole();
  bool largeEnough() const;
  void draw();

  std::unique_ptr<State> state_;
};

}  // namespace kelvoran
