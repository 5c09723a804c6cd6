// The command line's answer to Ctrl-C, Ctrl-Break and a closed console window on Windows: the
// console's control handler, on a thread of its own, removes the running job's temporary files
// and ends the process with status 130, as SIGINT does on POSIX. Windows sends nothing for a
// write beyond a limit or into a closed pipe: the write fails by itself.
#include "platform/end_signals.h"

#include <windows.h>

#include "platform/temp_files.h"

namespace kelvoran {
namespace {

constexpr UINT kInterruptedStatus = 130;

BOOL WINAPI onControl(DWORD) {
  removeTempFilesNow();
  ExitProcess(kInterruptedStatus);
}

}  // namespace

void removeTempFilesOnEndSignals() {
  SetConsoleCtrlHandler(onControl, TRUE);
}

void failWritesInsteadOfSignals() {}

}  // namespace kelvoran
