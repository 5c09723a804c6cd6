// The read test on Windows: the file opened by its UTF-16 name and its first byte read; a
// directory or device does not open as a file.
#include "platform/read_check.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace kelvoran {

int readFailureCode(const std::string& path) {
  const HANDLE file = CreateFileW(widened(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
  char byte = 0;
  DWORD read = 0;
  const bool failed = !ReadFile(file, &byte, 1, &read, nullptr);
  const int error = failed ? static_cast<int>(GetLastError()) : 0;
  CloseHandle(file);
  return error;
}

}  // namespace kelvoran
