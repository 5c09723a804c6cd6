// The standard error on Windows: WriteConsoleW where it is a console, so that every character
// shows whatever the console's code page; UTF-8 bytes elsewhere.
#include "platform/error_output.h"

#include <windows.h>

#include <string>

#include "platform/win32/wide_text.h"

namespace kelvoran {

void writeErrorLine(std::string_view text) {
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  if (error == nullptr || error == INVALID_HANDLE_VALUE) return;
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(error, &mode)) {
    const std::wstring line = widened(text) + L"\r\n";
    WriteConsoleW(error, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    return;
  }
  const std::string line = std::string(text) + "\r\n";
  WriteFile(error, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace kelvoran
