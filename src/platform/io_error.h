// FatalIoError: a failed file operation that the program does not answer with a flag or a
// message. Thrown by the platform layer; the job dispatch catches it and abandons the job, and
// outside any job main() restores the terminal and writes the "Runtime error" report, whose code
// is also the exit status. The system's text for a code is the platform's.
#pragma once

#include <string>

namespace kelvoran {

// Classic runtime numbers for failures where the system gives no error number.
inline constexpr int kReadError = 100;
inline constexpr int kWriteError = 101;
inline constexpr int kFileNotOpen = 103;
inline constexpr int kInvalidNumericFormat = 106;

struct FatalIoError {
  int code;
  std::string detail;  // the file or operation concerned, for the report
};

// The system's text for an error number, or the classic text of the numbers above.
std::string systemErrorText(int code);
// The platform's own text for an error number it reported.
std::string platformErrorText(int code);

}  // namespace kelvoran
