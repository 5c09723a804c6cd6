// The running program's directory on Windows, from GetModuleFileNameW; the installation keeps
// the reference files beside kelvoran.exe.
#include "platform/executable_path.h"

#include <windows.h>

#include "platform/path_names.h"
#include "platform/win32/wide_text.h"

namespace kelvoran {

std::string executableDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // the path was cut: try again with room for it
  }
  return directoryPart(narrowed(path));
}

std::string installedDataDirectory(std::string_view binDir) {
  return std::string(binDir);
}

}  // namespace kelvoran
