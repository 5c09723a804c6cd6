// Running a job or a viewer so that a failed file operation ends it and not the program: the
// failure is caught, every stream of the job is closed and its temporary files removed, so the
// user's files stand as they were or as the job's whole new versions. The notices of a failed
// job and of a source that cannot be opened. The command line's batch runs use the same.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io_error.h"

namespace kelvoran {

struct ProgramState;

// Runs job on s. Whether it ends or fails, every job stream (the job files, the list file, the
// table files) is discarded afterwards. Returns the failure, or nothing when the job ran to its
// end.
std::optional<FatalIoError> runGuardedJob(ProgramState& s,
                                          const std::function<void(ProgramState&)>& job);
// Starts a job: its state (ProgramState::job) reset, so that nothing of an earlier job speaks
// for this one, then job run as runGuardedJob runs it. Every job starts here.
std::optional<FatalIoError> runNewJob(ProgramState& s,
                                      const std::function<void(ProgramState&)>& job);

// The StatusArea after a failed job: "Runtime error N: <system text> (<name>)" (the user's file
// without its directory, cut to the row), then the row that says the unfinished files stand (or,
// after the new EXP file took its name, that it stands), message 3 and a key.
void showJobFailure(ProgramState& s, const FatalIoError& error);
// The command line's line for a failed job: the reason, after what stands when the new EXP file
// had taken its name.
std::string jobFailureLine(const ProgramState& s, const FatalIoError& error);

// " Cannot open <name>: <system text>." and message 3, then a key.
void showCannotOpen(ProgramState& s, std::string_view name, int code);

}  // namespace kelvoran
