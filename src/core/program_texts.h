// The program's own texts beyond the message table: what it says about failed jobs, texts it
// cannot read, and (on the command line) what it did. English, and all in this one place; the
// message table keeps the numbered texts users may replace. The composed texts hold names as
// bytes: the screen draws them as names, lines outside the screen escape them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io_error.h"

namespace kelvoran::texts {

// The second row after a failed file operation inside a job, before message 3.
inline constexpr std::string_view kUnfinishedFilesStand =
    " Files the job had not finished are as they were.";

// "Runtime error N: <system text>", then " (<detail>)" when the error names a file or an
// operation: the fatal report that ends the program.
std::string runtimeErrorText(const FatalIoError& error);
// The fatal report as a line for standard error: its names' bytes escaped (escapeForOutput), so
// that no name can move the cursor or retitle the user's terminal.
std::string fatalReportLine(const FatalIoError& error);
// The same with the file's directory left out: the first row of a failed job's notice, and the
// command line's line for a failed job.
std::string runtimeErrorRow(const FatalIoError& error);
// " Cannot open <name>: <system text>." for a job's source that cannot be opened.
std::string cannotOpenText(std::string_view name, int code);
// " <system text>." under message 42 when the EXP file cannot be made.
std::string refusalReasonText(int code);
// " Book table <name>: only the first <limit> books are used."
std::string bookTableCutText(std::string_view name, int32_t limit);
// " Not checked: the text ends at a Ctrl-Z in line <line>."
std::string notCheckedAtCtrlZText(int64_t line);
// " The source text ends at a Ctrl-Z in line <line>; the rest was not converted.", with the
// source's name behind "text" when one is given (a list's sources).
std::string sourceEndsAtCtrlZText(int64_t line, std::string_view name = {});

}  // namespace kelvoran::texts
