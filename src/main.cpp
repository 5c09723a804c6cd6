// The entry point: reads the command line, builds the real platform (file system, system
// clock, and the terminal front end or the command line's batch front end) and runs the
// interactive program or the batch. A fatal I/O error outside any job becomes its report once
// the terminal is restored and the temporary files are removed; its names are escaped for the
// terminal.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/batch_console.h"
#include "app/batch_run.h"
#include "app/command_line.h"
#include "app/driver.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/reference_files.h"
#include "core/version.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/end_signals.h"
#include "platform/error_output.h"
#include "platform/executable_path.h"
#include "platform/file_system.h"
#include "platform/io_error.h"
#include "platform/output_text.h"
#include "platform/program_arguments.h"
#include "platform/standard_streams.h"
#include "platform/temp_files.h"
#include "platform/terminal.h"

namespace kelvoran {
namespace {

// Exit status when the terminal cannot be used at all (an unknown TERM).
constexpr int kNoTerminalStatus = 1;

void printUsageError(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n%s\n", texts::kProgramName.data(), message.c_str(),
               texts::kTryHelp.data());
}

// Where the reference files are looked for beyond the start directory; a relative --data is
// taken from the directory the command was started in.
ReferenceLookup referenceLookup(const FileSystem& files, const CommandLine& line) {
  ReferenceLookup lookup;
  if (line.dataDir) {
    lookup.dataDir = files.absolutePath(*line.dataDir);
    lookup.dataOnly = true;
  } else {
    lookup.dataDir = installedDataDirectory(executableDirectory());
  }
  return lookup;
}

// The help's line on the shipped versifications: where they were found, or where they were
// looked for.
std::string versificationsLine(const CommandLine& line) {
  FileSystem files;
  const ReferenceLookup lookup = referenceLookup(files, line);
  const std::string folder = versificationsDirectory(lookup);
  if (folder.empty()) return std::string(texts::kNoDataDirectory);
  return std::string(versificationsFound(files, lookup) ? texts::kVersificationsFoundIn
                                                        : texts::kVersificationsNotFound) +
         escapeForOutput(folder) + ".";
}

int runInteractive(const CommandLine& line) {
  FileSystem files;
  const ReferenceLookup lookup = referenceLookup(files, line);
  if (line.startDir && !files.changeDirectory(*line.startDir)) {
    // A word that names nothing, or a file, is most likely a command mistyped.
    const std::string& word = *line.startDir;
    if (files.exists(word) && !files.isRegularFile(word)) {
      printUsageError(escapeForOutput(word) + std::string(texts::kNoDirectory));
    } else {
      std::fprintf(stderr, "%s: %s\n", texts::kProgramName.data(),
                   noSuchDirectoryText(word).c_str());
    }
    return kUsageStatus;
  }
  if (!isTerminal(StandardStream::Input) || !isTerminal(StandardStream::Output)) {
    std::fprintf(stderr, "%s\n", texts::kNeedsTerminal.data());
    return kUsageStatus;
  }
  std::string error;
  std::unique_ptr<TerminalConsole> terminal = TerminalConsole::open(error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return kNoTerminalStatus;
  }
  Console console(*terminal);
  SystemClock clock;
  auto state = std::make_unique<ProgramState>(console, files, clock);
  state->references = lookup;
  try {
    const int status = runProgram(*state);
    terminal->closeShowing(console.screen());
    return status;
  } catch (const FatalIoError& e) {
    terminal->close();
    removeTempFilesNow();  // the user's files still stand under their own names
    writeErrorLine(texts::fatalReportLine(e));
    return e.code;
  }
}

int runCommandLineBatch(const CommandLine& line) {
  removeTempFilesOnEndSignals();
  FileSystem files;
  SystemClock clock;
  BatchConsole front(stderr, isTerminal(StandardStream::Error));
  Console console(front);
  auto state = std::make_unique<ProgramState>(console, files, clock);
  front.useMessages(state->messages);  // the state's table, filled at start-up
  state->references = referenceLookup(files, line);
  try {
    return runBatch(*state, front, line, stdout);
  } catch (const FatalIoError& e) {
    removeTempFilesNow();
    writeErrorLine(texts::fatalReportLine(e));
    return e.code;
  }
}

}  // namespace
}  // namespace kelvoran

int main(int argc, char** argv) {
  using namespace kelvoran;
  failWritesInsteadOfSignals();
  const std::vector<std::string> words = programArguments(argc, argv);
  ParsedCommandLine parsed = parseCommandLine(words);
  parsed.line.files = expandFileArguments(parsed.line.files);
  const CommandLine& line = parsed.line;
  if (!parsed.error.empty()) {
    printUsageError(parsed.error);
  } else if (line.command == Command::Help) {
    std::printf("%s%s\n%s", texts::helpText(installedDataDirectory(executableDirectory())).c_str(),
                versificationsLine(line).c_str(), texts::kHelpEnd.data());
  } else if (line.command == Command::Version) {
    std::printf("%s %s\n", texts::kProgramName.data(), kVersionNumber.data());
  }
  if (const std::optional<int> status = statusWithoutRun(parsed)) return *status;
  switch (line.command) {
    case Command::Help:
    case Command::Version:
      return 0;
    case Command::Interactive:
      return runInteractive(line);
    case Command::Convert:
    case Command::Check:
    case Command::Verify:
    case Command::Proof:
      return runCommandLineBatch(line);
  }
  return 0;
}
