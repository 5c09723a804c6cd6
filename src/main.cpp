// The program's entry point: builds the real platform (file system, system clock, the terminal
// front end), runs the program, and turns a fatal I/O error into its report after the terminal
// is restored. The program takes no arguments; everything else happens in runProgram.
#include <cstdio>
#include <memory>
#include <string>

#include "app/driver.h"
#include "app/program_state.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/io_error.h"
#include "platform/terminal.h"

// Exit status when the terminal cannot be used at all (an unknown TERM).
constexpr int kNoTerminalStatus = 1;

int main() {
  using namespace kelvoran;
  std::string error;
  std::unique_ptr<TerminalConsole> terminal = TerminalConsole::open(error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return kNoTerminalStatus;
  }
  Console console(*terminal);
  FileSystem files;
  SystemClock clock;
  auto state = std::make_unique<ProgramState>(console, files, clock);
  try {
    const int status = runProgram(*state);
    terminal->closeShowing(console.screen());
    return status;
  } catch (const FatalIoError& e) {
    terminal->close();
    std::fprintf(stderr, "%s\n", fatalIoReport(e).c_str());
    return e.code;
  }
}
