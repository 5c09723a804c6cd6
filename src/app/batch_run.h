// The command line's batch run: start-up without the grid, then for each FILE the job that
// Enter runs on it in the grid, in the FILE's own directory, with the questions answered from
// the options. Reports go to standard output, one line a job; notices to standard error.
#pragma once

#include <cstdio>

namespace kelvoran {

struct ProgramState;
struct CommandLine;
class BatchConsole;

// Runs the command line's jobs; returns the exit status (0 every job done, 1 otherwise).
int runBatch(ProgramState& s, BatchConsole& console, const CommandLine& line, std::FILE* out);

}  // namespace kelvoran
