// The table of a running job's temporary files, kept in fixed storage so that a signal handler
// can remove them with unlink() alone. A slot's path is complete before its flag is set and the
// flag is cleared before the path changes, so a handler never sees half a path.
#include "platform/temp_files.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>

namespace kelvoran {
namespace {

// A job has at most two temporary files at a time (the check pass's and the RTF converter's);
// the spare slots cover files a failed job left behind.
constexpr size_t kTempFileSlots = 8;

struct TempFileSlot {
  std::array<char, PATH_MAX> path{};
  volatile std::sig_atomic_t live = 0;
};

std::array<TempFileSlot, kTempFileSlots> slots;

}  // namespace

void registerTempFile(const std::string& absolutePath) {
  // unlink() could not take a longer path either.
  if (absolutePath.size() >= PATH_MAX) return;
  for (TempFileSlot& slot : slots) {
    if (slot.live) continue;
    absolutePath.copy(slot.path.data(), absolutePath.size());
    slot.path[absolutePath.size()] = '\0';
    std::atomic_signal_fence(std::memory_order_seq_cst);
    slot.live = 1;
    return;
  }
  // With the table full, a signal leaves this file behind.
}

void unregisterTempFile(const std::string& absolutePath) {
  for (TempFileSlot& slot : slots)
    if (slot.live && absolutePath == slot.path.data()) slot.live = 0;
}

void removeTempFilesNow() {
  for (TempFileSlot& slot : slots) {
    if (!slot.live) continue;
    unlink(slot.path.data());
    slot.live = 0;
  }
}

}  // namespace kelvoran
