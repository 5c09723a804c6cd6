// FatalIoError: a failed file operation that the program does not answer with a flag or a
// message. Thrown by the platform layer, caught only by main(), which restores the terminal and
// writes the "Runtime error" report; the code is also the exit status.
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

// The system's own text for an error number of this platform, without a line end.
std::string systemErrorText(int code);

// "Runtime error N: <the system's text for N>" and, when known, the file concerned.
std::string fatalIoReport(const FatalIoError& error);

}  // namespace kelvoran
