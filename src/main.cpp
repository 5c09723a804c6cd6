// The program's entry point: builds the real platform (file system, system clock, the terminal
// front end) and runs the program. A fatal I/O error becomes its report once the terminal is
// restored and the job's temporary files are removed. The program takes no arguments.
#include <memory>
#include <string>

#include "app/driver.h"
#include "core/program_state.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/error_output.h"
#include "platform/file_system.h"
#include "platform/io_error.h"
#include "platform/temp_files.h"
#include "platform/terminal.h"

// Exit status when the terminal cannot be used at all (an unknown TERM).
constexpr int kNoTerminalStatus = 1;

int main() {
  using namespace kelvoran;
  std::string error;
  std::unique_ptr<TerminalConsole> terminal = TerminalConsole::open(error);
  if (!terminal) {
    writeErrorLine(error);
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
    removeTempFilesNow();  // the user's files still stand under their own names
    writeErrorLine(fatalIoReport(e));
    return e.code;
  }
}
