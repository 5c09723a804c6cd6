// The batch run of the tests, on temporary files for the two output streams.
#include "batch_support.h"

#include <cstdio>
#include <memory>
#include <sstream>

#include "app/batch_console.h"
#include "app/batch_run.h"
#include "app/command_line.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "file_faults.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/io_error.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran::test {
namespace {

// Runs one command line inside the test process and gives back its status and the text of both
// streams. A line settled by parsing alone returns before a scratch file is made. Otherwise the
// program is built on a real file system, the fault is armed, and the jobs run into two scratch
// files. These are read back once the objects that write to them are gone; reading a file also
// closes it, so it can be read once.
std::string drain(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  return text;
}

}  // namespace

BatchResult runBatchCommand(const std::vector<std::string>& words, const std::string& dataDir,
                            long failAt, std::FILE* report) {
  BatchResult result;
  const ParsedCommandLine parsed = parseCommandLine(words);
  if (const std::optional<int> status = statusWithoutRun(parsed)) {
    result.status = *status;
    result.err = parsed.error;
    return result;
  }
  std::FILE* out = scratchFile();
  std::FILE* err = scratchFile();
  {
    FileSystem files;
    FileFaults faults(files);
    FixedClock clock{kTestTime};
    BatchConsole front(err, false);
    Console console(front);
    auto state = std::make_unique<ProgramState>(console, files, clock);
    front.useMessages(state->messages);
    state->references.dataDir = parsed.line.dataDir ? *parsed.line.dataDir : dataDir;
    state->references.dataOnly = parsed.line.dataDir.has_value();
    const std::string start = files.currentDirectory();
    // Armed after the start directory is asked for, so that the count begins with the run itself.
    faults.failOperation(failAt);
    try {
      result.status = runBatch(*state, front, parsed.line, report != nullptr ? report : out);
    } catch (const FatalIoError& error) {  // outside any job: the program's fatal report
      result.status = error.code;
      std::fprintf(err, "%s\n", texts::runtimeErrorText(error).c_str());
    }
    // Set again whatever the run left current, also after a fatal error, so that a following run
    // finds its relative names.
    files.changeDirectory(start);
  }
  result.out = drain(out);
  result.err = drain(err);
  return result;
}

std::vector<std::string> splitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace kelvoran::test
