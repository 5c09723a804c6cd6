// SIGINT, SIGTERM, SIGHUP and SIGQUIT during a batch: the registered temporary files are
// removed (async-signal-safe) and the process ends at once.
#include "platform/end_signals.h"

#include <unistd.h>

#include <csignal>

#include "platform/posix/end_signal_set.h"
#include "platform/temp_files.h"

namespace kelvoran {
namespace {

void onEndSignal(int sig) {
  removeTempFilesNow();
  _exit(128 + sig);
}

}  // namespace

void removeTempFilesOnEndSignals() {
  struct sigaction action {};
  action.sa_handler = onEndSignal;
  action.sa_mask = endSignalSet();
  for (int sig : kEndSignals) sigaction(sig, &action, nullptr);
}

}  // namespace kelvoran
