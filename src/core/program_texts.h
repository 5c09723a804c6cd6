// The program's own texts beyond the message table: what it says about failed jobs, texts it
// cannot read, and (on the command line) what it did. English, and all in this one place; the
// message table keeps the numbered texts users may replace.
#pragma once

#include <string_view>

namespace kelvoran::texts {

// The second row after a failed file operation inside a job, before message 3.
inline constexpr std::string_view kUnfinishedFilesStand =
    " Files the job had not finished are as they were.";

// The whole-screen notice while the window is smaller than the screen.
inline constexpr std::string_view kWindowTooSmall =
    "Please make this window at least 80 columns wide and 25 rows high.";

// On Windows, when the program is started without a console to draw in.
inline constexpr std::string_view kNoConsole =
    "kelvoran: no console to draw in. Start kelvoran.exe in a console window.";

}  // namespace kelvoran::texts
