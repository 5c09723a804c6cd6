// The text of the fatal I/O report.
#include "platform/io_error.h"

namespace kelvoran {

std::string fatalIoReport(const FatalIoError& error) {
  std::string text;
  switch (error.code) {
    case kReadError:
      text = "Disk read error";
      break;
    case kWriteError:
      text = "Disk write error";
      break;
    case kFileNotOpen:
      text = "File not open";
      break;
    case kInvalidNumericFormat:
      text = "Invalid numeric format";
      break;
    default:
      text = systemErrorText(error.code);
  }
  std::string report = "Runtime error " + std::to_string(error.code) + ": " + text;
  if (!error.detail.empty()) report += " (" + error.detail + ")";
  return report;
}

}  // namespace kelvoran
