// The table of a running job's temporary files on Windows, in fixed storage as on POSIX: the
// console's control handler, which runs on a thread of its own while the program may be
// registering a file, removes them. Names carry the computer and the process id; a stale file's
// process is looked for with OpenProcess.
#include "platform/temp_files.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>

#include "platform/path_names.h"
#include "platform/temp_names.h"
#include "platform/win32/wide_text.h"

namespace kelvoran {
namespace {

// As on POSIX: at most six at a time, and spares for files that could not be removed.
constexpr size_t kTempFileSlots = 16;
constexpr size_t kLongestPath = 4096;

struct TempFileSlot {
  std::array<wchar_t, kLongestPath> path{};
  std::atomic<bool> live = false;
};

std::array<TempFileSlot, kTempFileSlots> slots;

std::string hostName() {
  std::array<wchar_t, MAX_COMPUTERNAME_LENGTH + 1> name{};
  DWORD size = static_cast<DWORD>(name.size());
  if (!GetComputerNameW(name.data(), &size) || size == 0) return "host";
  return narrowed(std::wstring_view(name.data(), size));
}

bool isRunning(DWORD pid) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  // A process that exists but may not be looked at is running.
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD status = 0;
  const bool running = GetExitCodeProcess(process, &status) && status == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

// Where names in dir start: "" for the current directory.
std::string inDirectory(const std::string& dir) {
  return dir.empty() ? dir : withSeparator(dir);
}

DWORD linkCount(const std::wstring& path) {
  const HANDLE file =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  return known ? info.nNumberOfLinks : 0;
}

// A file a killed run left: removed where another name still holds its text; a backup in
// waiting that is the only name of its text takes the backup's name, as the run would have
// given it; a copy in waiting, which cannot tell whether its run got that far, stays.
void leaveNothingLost(const std::string& path, const std::string& dir, WaitingBackup waiting) {
  const std::wstring wide = widened(path);
  const DWORD links = waiting.kind == WaitingKind::None ? 0 : linkCount(wide);
  if (waiting.kind == WaitingKind::None || links > 1) {
    DeleteFileW(wide.c_str());
  } else if (links == 1 && waiting.kind == WaitingKind::Link && !waiting.backupName.empty()) {
    MoveFileExW(wide.c_str(), widened(dir + std::string(waiting.backupName)).c_str(),
                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  }
}

}  // namespace

void registerTempFile(const std::string& absolutePath) {
  const std::wstring wide = widened(absolutePath);
  if (wide.size() >= kLongestPath) return;
  for (TempFileSlot& slot : slots) {
    if (slot.live.load()) continue;
    wide.copy(slot.path.data(), wide.size());
    slot.path[wide.size()] = L'\0';
    slot.live.store(true);
    return;
  }
  // With the table full, an ended program leaves this file behind.
}

void unregisterTempFile(const std::string& absolutePath) {
  const std::wstring wide = widened(absolutePath);
  for (TempFileSlot& slot : slots)
    if (slot.live.load() && wide == slot.path.data()) slot.live.store(false);
}

void removeTempFilesNow() {
  for (TempFileSlot& slot : slots) {
    if (!slot.live.load()) continue;
    DeleteFileW(slot.path.data());
    slot.live.store(false);
  }
}

std::string tempNamePrefix(const std::string& dir) {
  return inDirectory(dir) + tempNameStart(hostName(), GetCurrentProcessId());
}

FileHandle createTempFile(const std::string& dir, std::string& name, int& error) {
  FreshTempNames names(tempNamePrefix(dir), ".tmp");
  for (int attempt = 0; attempt < FreshTempNames::kAttempts; ++attempt) {
    name = names.next();
    const FileHandle file = openFileHandle(name, FileOpen::CreateNew, error);
    if (file == kNoFile) {
      if (isNameTaken(error)) continue;
      return kNoFile;
    }
    std::array<wchar_t, kLongestPath> full{};
    const DWORD length = GetFullPathNameW(widened(name).c_str(), static_cast<DWORD>(full.size()),
                                          full.data(), nullptr);
    if (length > 0 && length < full.size())
      registerTempFile(narrowed(std::wstring_view(full.data(), length)));
    return file;
  }
  error = ERROR_FILE_EXISTS;
  return kNoFile;
}

void removeStaleTempFiles(const std::string& dir) {
  const std::string start = inDirectory(dir);
  WIN32_FIND_DATAW found;
  const HANDLE search =
      FindFirstFileW(widened(start + std::string(kTempNameStart) + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  const std::string host = hostName();
  do {
    const std::string name = narrowed(found.cFileName);
    const uint64_t owner = tempFileOwner(name, host, true);
    if (owner == 0 || owner > MAXDWORD) continue;
    const auto pid = static_cast<DWORD>(owner);
    if (pid != GetCurrentProcessId() && !isRunning(pid))
      leaveNothingLost(start + name, start, waitingBackupOf(name, host, true));
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace kelvoran
