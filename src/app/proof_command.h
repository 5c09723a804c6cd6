// The proof command: each FILE proofread, its findings on standard output as
// "FILE:LINE: REF: message", its notes and why it could not be read on standard error; the
// accepted-findings file read before the first FILE, and the findings reported appended to the
// file --write-accepted names.
#pragma once

#include <cstdio>

namespace kelvoran {

struct ProgramState;
struct CommandLine;
class BatchConsole;

// The exit status: 0 when no FILE has a finding, 1 when one has or could not be read, 2 when the
// accepted-findings file cannot be read (no FILE is proofread then).
int runProofCommand(ProgramState& s, BatchConsole& console, const CommandLine& line,
                    std::FILE* out);

}  // namespace kelvoran
