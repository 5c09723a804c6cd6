// The hidden names of temporary files, the same on every system: ".kelvoran-", the host, the
// process, the file's own number and an extension. A name tells which process of which host
// made it, so that files a killed run left behind are known; the name of a backup in waiting
// also tells the file it is to become.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace kelvoran {

inline constexpr std::string_view kTempNameStart = ".kelvoran-";

// The start of the names of one process's temporary files: ".kelvoran-<host>-<process>-".
std::string tempNameStart(std::string_view host, uint64_t process);

// Names to try, one after another, for a new temporary file: `prefix` (a directory and
// tempNameStart), a random number and the extension. A name taken already is followed by
// another, at most kAttempts in all.
class FreshTempNames {
 public:
  static constexpr int kAttempts = 100;
  FreshTempNames(std::string prefix, std::string_view extension);
  std::string next();

 private:
  std::string prefix_;
  std::string_view extension_;
  std::mt19937 random_;
};

// The process that made a temporary file of this host, from its name (the host, then exactly
// two numbers: the process and the file's own, then a known extension); 0 for any other name.
// The host is compared without regard to ASCII case where the system compares names so.
uint64_t tempFileOwner(std::string_view name, std::string_view host, bool caseBlindHost);

// A backup in waiting: the earlier text of a file that a commit replaces, kept under a hidden
// name until it takes the backup's name. Its name is a temporary name whose extension is followed
// by "-" and the backup's own name (in the same directory): `.lnk` for a second name of the
// earlier file (a hard link), `.cpy` for a copy of it.
enum class WaitingKind { None, Link, Copy };
struct WaitingBackup {
  WaitingKind kind = WaitingKind::None;
  std::string_view backupName;  // empty when the name does not tell it
};
// The hidden name of a backup in waiting for backupName, made from a fresh temporary name.
std::string waitingBackupName(std::string_view freshName, WaitingKind kind,
                              std::string_view backupName);
// What a temporary name of this host says of a backup in waiting (kind None for other files).
WaitingBackup waitingBackupOf(std::string_view name, std::string_view host, bool caseBlindHost);

}  // namespace kelvoran
