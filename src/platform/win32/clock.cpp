// The system clock in local time, from Windows.
#include "platform/clock.h"

#include <windows.h>

namespace kelvoran {

DateTime SystemClock::now() const {
  SYSTEMTIME local;
  GetLocalTime(&local);
  return DateTime{local.wDay, local.wMonth, local.wYear, local.wHour, local.wMinute};
}

}  // namespace kelvoran
