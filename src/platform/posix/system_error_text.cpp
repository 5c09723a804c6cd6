// The system's text for an errno value.
#include <cstring>

#include "platform/io_error.h"

namespace kelvoran {

std::string systemErrorText(int code) {
  return std::strerror(code);
}

}  // namespace kelvoran
