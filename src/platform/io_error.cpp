// The texts of error numbers: the classic runtime numbers here, the system's own from the
// platform.
#include "platform/io_error.h"

namespace kelvoran {

std::string systemErrorText(int code) {
  switch (code) {
    case kReadError:
      return "Disk read error";
    case kWriteError:
      return "Disk write error";
    case kFileNotOpen:
      return "File not open";
    case kInvalidNumericFormat:
      return "Invalid numeric format";
    default:
      return platformErrorText(code);
  }
}

}  // namespace kelvoran
