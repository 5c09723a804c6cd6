// The hidden names of temporary files, the same on every system: ".kelvoran-", the host, the
// process, the file's own number and an extension. A name tells which process of which host
// made it, so that files a killed run left behind are known.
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

}  // namespace kelvoran
