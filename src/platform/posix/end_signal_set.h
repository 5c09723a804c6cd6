// The signals that end the program: Ctrl-C, a kill, a closed terminal and Ctrl-\. Their
// handlers clean up on the way out, and they are held back while a temporary file is made and
// registered; every one of those places takes the set from here, so none can miss a signal.
#pragma once

#include <signal.h>

namespace kelvoran {

inline constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The end signals as a signal set, for a mask.
inline sigset_t endSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kEndSignals) sigaddset(&set, sig);
  return set;
}

}  // namespace kelvoran
