// The system's text for an errno value.
#include <cstring>

#include "platform/io_error.h"

namespace kelvoran {

std::string platformErrorText(int code) {
  return std::strerror(code);
}

}  // namespace kelvoran
