// Console: the one screen model plus key input, shared by every front end. A front end only
// shows a ScreenBuffer and delivers the DOS key stream (a character, or 0 then an extended code);
// the key and echo logic of readKey and readLine lives here once, so tests run what users get.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/screen_buffer.h"

namespace kelvoran {

class ConsoleFrontEnd {
 public:
  virtual ~ConsoleFrontEnd() = default;
  // Shows the buffer. Called when the program waits for a key and, while it works, now and then.
  virtual void present(const ScreenBuffer& screen) = 0;
  // Blocks until the next byte of the key stream is there.
  virtual uint8_t nextByte() = 0;
};

class Console {
 public:
  static constexpr size_t kLineCapacity = 126;

  explicit Console(ConsoleFrontEnd& frontEnd) : frontEnd_(frontEnd) {}

  ScreenBuffer& screen() { return screen_; }
  const ScreenBuffer& screen() const { return screen_; }

  // One byte of the key stream, without echo; the screen is presented first.
  uint8_t readKey();
  // A typed line with echo in the current window: Backspace removes the last character, Esc all
  // of them, other control keys and extended keys are ignored, Enter ends; at most 126 characters.
  std::string readLine();
  // Called while a job works, as often as once a line: presents the screen when the last
  // presentation is older than 50 ms. The clock is asked only every 32nd call, so that even the
  // fastest conversion pays nothing for it.
  void presentIfDue() {
    if (--callsUntilClock_ <= 0) presentIfLate();  // inline: called once a line
  }
  void present();

 private:
  void presentIfLate();
  void eraseBack();

  ConsoleFrontEnd& frontEnd_;
  ScreenBuffer screen_;
  std::chrono::steady_clock::time_point lastPresent_{};
  int callsUntilClock_ = 1;
};

}  // namespace kelvoran
