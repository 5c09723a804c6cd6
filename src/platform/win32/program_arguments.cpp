// The command line's words on Windows, split by the system from its UTF-16 command line.
#include "platform/program_arguments.h"

#include <windows.h>
// CommandLineToArgvW needs windows.h in front of it.
#include <shellapi.h>

#include "platform/win32/wide_text.h"

namespace kelvoran {

std::vector<std::string> programArguments(int, char**) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> result;
  if (words == nullptr) return result;
  for (int i = 1; i < count; ++i) result.push_back(narrowed(words[i]));
  LocalFree(words);
  return result;
}

}  // namespace kelvoran
