// POSIX paths: "/" is the root and the one separator.
#include "platform/path_names.h"

namespace kelvoran {

bool backslashSeparates() {
  return false;
}

bool isRootDirectory(std::string_view dir) {
  return dir == "/";
}

std::string withSeparator(std::string_view dir) {
  std::string path(dir);
  // An empty dir becomes "/", so a caller that means the current directory must test for it first,
  // as inDirectory does.
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

std::string directoryPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::string();
  // "/a" gives "/", since cutting at the slash would leave "".
  return slash == 0 ? std::string("/") : std::string(path.substr(0, slash));
}

std::string namePart(std::string_view path) {
  // Without a slash npos + 1 wraps to 0 and the whole path is the name; "a/" gives "".
  return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace kelvoran
