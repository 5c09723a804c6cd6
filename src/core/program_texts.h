// The program's own texts beyond the message table: what it says about failed jobs, texts it
// cannot read, and (on the command line) what it did. English, and all in this one place; the
// message table keeps the numbered texts users may replace.
#pragma once

#include <string_view>

namespace kelvoran::texts {

// The second row after a failed file operation inside a job, before message 3.
inline constexpr std::string_view kUnfinishedFilesStand =
    " Files the job had not finished are as they were.";

// A source or EXP file saved as UTF-16 is neither converted nor checked: this follows a blank and
// the file's name, in the notice before message 3 and in a list job's log.
inline constexpr std::string_view kIsUtf16Text = " is UTF-16 text; save it as UTF-8.";

}  // namespace kelvoran::texts
