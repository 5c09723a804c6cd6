// The table of temporary files, readable from a signal handler.
#include "platform/temp_files.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace kelvoran {
namespace {

constexpr size_t kSlots = 8;
constexpr size_t kPathMax = 4096;

// A signal handler may read this table at any moment; a slot is live while its flag is set.
std::array<std::array<char, kPathMax>, kSlots> paths{};
std::array<volatile std::sig_atomic_t, kSlots> live{};

}  // namespace

void registerTempFile(const std::string& absolutePath) {
  if (absolutePath.size() >= kPathMax) return;
  for (size_t i = 0; i < kSlots; ++i) {
    if (live[i]) continue;
    std::memcpy(paths[i].data(), absolutePath.c_str(), absolutePath.size() + 1);
    live[i] = 1;
    return;
  }
}

void unregisterTempFile(const std::string& absolutePath) {
  for (size_t i = 0; i < kSlots; ++i)
    if (live[i] && absolutePath == paths[i].data()) live[i] = 0;
}

void removeTempFilesNow() {
  for (size_t i = 0; i < kSlots; ++i) {
    if (!live[i]) continue;
    unlink(paths[i].data());
    live[i] = 0;
  }
}

}  // namespace kelvoran
