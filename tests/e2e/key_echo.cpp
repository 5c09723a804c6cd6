// A test program for the terminal front end: shows the DOS key stream that each key pressed in
// a real terminal becomes, one numbered line per key ("key 3: 0 72"), so the e2e key test can
// compare them. It ends on "q" the way the program does, restoring the terminal.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/screen_buffer.h"
#include "platform/terminal.h"

int main() {
  using namespace kelvoran;
  std::string error;
  std::unique_ptr<TerminalConsole> terminal = TerminalConsole::open(error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  Console console(*terminal);
  ScreenBuffer& screen = console.screen();
  screen.write("Press keys, q ends.");
  for (int count = 1;; ++count) {
    const uint8_t byte = console.readKey();
    if (byte == 'q') break;
    std::string shown = "key " + std::to_string(count) + ": " + std::to_string(byte);
    if (byte == 0) shown.append(" ").append(std::to_string(console.readKey()));
    screen.lineEnd();
    screen.write(shown);
  }
  terminal->closeShowing(console.screen());
  return 0;
}
