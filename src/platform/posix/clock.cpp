// The system clock in local time.
#include "platform/clock.h"

#include <ctime>

namespace kelvoran {

DateTime SystemClock::now() const {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return DateTime{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour,
                  local.tm_min};
}

}  // namespace kelvoran
