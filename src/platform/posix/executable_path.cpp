// The running binary's directory on POSIX systems that offer /proc/self/exe (the link the
// kernel keeps to the program's file, whatever name or PATH it was started by).
#include "platform/executable_path.h"

#include <unistd.h>

#include <vector>

#include "platform/path_names.h"

namespace kelvoran {

std::string executableDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<size_t>(length) < buffer.size()) {
      return directoryPart(std::string_view(buffer.data(), static_cast<size_t>(length)));
    }
    buffer.resize(buffer.size() * 2);  // the path was cut: try again with room for it
  }
}

std::string installedDataDirectory(std::string_view binDir) {
  if (binDir.empty()) return {};
  // binDir/.. as the plain path a user would type: the system gives binDir with its links
  // resolved, so its parent is the directory ".." leads to.
  return joinPath(directoryPart(binDir), "share/kelvoran");
}

}  // namespace kelvoran
