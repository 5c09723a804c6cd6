// The read test on POSIX through the C library; a directory opens on some systems and fails only
// at its first read.
#include "platform/read_check.h"

#include <cerrno>
#include <cstdio>

namespace kelvoran {

int readFailureCode(const std::string& path) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return errno != 0 ? errno : ENOENT;
  char byte = 0;
  errno = 0;
  const bool failed = std::fread(&byte, 1, 1, file) == 0 && std::ferror(file) != 0;
  const int error = errno != 0 ? errno : EIO;
  std::fclose(file);
  return failed ? error : 0;
}

}  // namespace kelvoran
