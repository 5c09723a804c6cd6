// The table of a running job's temporary files, kept in fixed storage so that a signal handler
// can remove them with unlink() alone. A slot's path is complete before its flag is set and the
// flag is cleared before the path changes, so a handler never sees half a path.
#include "platform/temp_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/path_names.h"
#include "platform/posix/end_signal_set.h"
#include "platform/temp_names.h"

namespace kelvoran {
namespace {

// A job has at most six temporary files at a time (the RTF job: its middle stage, the new EXP
// file, the job log and its two working logs; a checking job: the EXP file's new text, its
// backup's, the job log and the working logs); the spare slots cover files that could not be
// removed on the way out of a failure.
constexpr size_t kTempFileSlots = 16;

struct TempFileSlot {
  std::array<char, PATH_MAX> path{};
  volatile std::sig_atomic_t live = 0;
};

std::array<TempFileSlot, kTempFileSlots> slots;

std::string hostName() {
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') return "host";
  return name.data();
}

bool isRunning(pid_t pid) {
  return kill(pid, 0) == 0 || errno != ESRCH;
}

// Where names in dir start: "" for the current directory.
std::string inDirectory(const std::string& dir) {
  return dir.empty() ? dir : withSeparator(dir);
}

// A file a killed run left: removed where another name still holds its text; a backup in
// waiting that is the only name of its text takes the backup's name, as the run would have
// given it; a copy in waiting, which cannot tell whether its run got that far, stays.
void leaveNothingLost(const std::string& path, const std::string& dir, WaitingBackup waiting) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return;
  if (waiting.kind == WaitingKind::None || st.st_nlink > 1) {
    unlink(path.c_str());
  } else if (waiting.kind == WaitingKind::Link && !waiting.backupName.empty()) {
    ::rename(path.c_str(), (dir + std::string(waiting.backupName)).c_str());
  }
}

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

std::string tempNamePrefix(const std::string& dir) {
  return inDirectory(dir) + tempNameStart(hostName(), static_cast<uint64_t>(getpid()));
}

FileHandle createTempFile(const std::string& dir, std::string& name, int& error) {
  FreshTempNames names(tempNamePrefix(dir), ".tmp");
  for (int attempt = 0; attempt < FreshTempNames::kAttempts; ++attempt) {
    name = names.next();
    std::string absolute = name;
    if (name[0] != '/') {
      std::array<char, PATH_MAX> cwd{};
      if (getcwd(cwd.data(), cwd.size()) == nullptr) {
        error = errno;
        return kNoFile;
      }
      absolute = joinPath(cwd.data(), name);
    }
    // A signal between the creation and the registration would leave the file behind: the
    // signals that end the program wait until it is registered.
    const sigset_t endSignals = endSignalSet();
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &endSignals, &before);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    error = errno;
    if (fd >= 0) registerTempFile(absolute);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (fd < 0) {
      if (error == EEXIST) continue;
      return kNoFile;
    }
    return fd;
  }
  error = EEXIST;
  return kNoFile;
}

void removeStaleTempFiles(const std::string& dir) {
  DIR* listing = opendir(dir.empty() ? "." : dir.c_str());
  if (listing == nullptr) return;
  const std::string host = hostName();
  const std::string start = inDirectory(dir);
  while (dirent* entry = readdir(listing)) {
    const uint64_t owner = tempFileOwner(entry->d_name, host, false);
    if (owner == 0 || owner > static_cast<uint64_t>(std::numeric_limits<pid_t>::max())) continue;
    const auto pid = static_cast<pid_t>(owner);
    if (pid != getpid() && !isRunning(pid))
      leaveNothingLost(start + entry->d_name, start, waitingBackupOf(entry->d_name, host, false));
  }
  closedir(listing);
}

}  // namespace kelvoran
