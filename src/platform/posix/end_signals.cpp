// SIGINT, SIGTERM, SIGHUP and SIGQUIT during a batch: the registered temporary files are
// removed (async-signal-safe) and the process ends at once. SIGXFSZ and SIGPIPE are ignored, so
// that the write behind them fails with EFBIG or EPIPE.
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

void failWritesInsteadOfSignals() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  for (int sig : {SIGXFSZ, SIGPIPE}) sigaction(sig, &action, nullptr);
}

}  // namespace kelvoran
