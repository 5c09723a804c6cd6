// The verify command with --which: each FILE compared with the standard tables and every
// shipped versification, and one line naming the tables that fit it best. The tables are read
// once for all FILEs; each FILE is read once for all tables.
#pragma once

#include <cstdio>

namespace kelvoran {

struct ProgramState;
struct CommandLine;
class BatchConsole;

// The exit status: 0 when every FILE was read, 1 when one could not be, or when a shipped
// versification cannot be used (then no FILE is read).
int runWhichCommand(ProgramState& s, BatchConsole& console, const CommandLine& line,
                    std::FILE* out);

}  // namespace kelvoran
