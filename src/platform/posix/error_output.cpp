// The standard error on POSIX: the bytes as they are.
#include "platform/error_output.h"

#include <cstdio>

namespace kelvoran {

void writeErrorLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace kelvoran
