// Reading the process, and for a backup in waiting the backup's name, out of a temporary
// file's hidden name.
#include "platform/temp_names.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace kelvoran {
namespace {

constexpr std::string_view kTmp = ".tmp";
constexpr std::string_view kLnk = ".lnk";
constexpr std::string_view kCpy = ".cpy";
constexpr std::string_view kExtensions[] = {kTmp, kLnk, kCpy};
// Ten digits hold every process number of either system.
constexpr size_t kMostDigits = 10;

bool allDigits(std::string_view text) {
  // The cap on length also keeps the later conversion to 64 bits from overflowing.
  return !text.empty() && text.size() <= kMostDigits &&
         text.find_first_not_of("0123456789") == text.npos;
}

bool startsWithHost(std::string_view name, std::string_view host, bool caseBlind) {
  if (name.size() < host.size()) return false;
  for (size_t i = 0; i < host.size(); ++i) {
    // std::tolower is undefined for negative values, so bytes of a UTF-8 name must go through
    // unsigned char first.
    const auto a = static_cast<unsigned char>(name[i]);
    const auto b = static_cast<unsigned char>(host[i]);
    if (a != b && (!caseBlind || std::tolower(a) != std::tolower(b))) return false;
  }
  return true;
}

}  // namespace

std::string tempNameStart(std::string_view host, uint64_t process) {
  std::string start(kTempNameStart);
  start += host;
  start += '-';
  start += std::to_string(process);
  start += '-';
  return start;
}

// extension_ is only a view, so the characters passed in must outlive this object; the prefix is
// owned.
FreshTempNames::FreshTempNames(std::string prefix, std::string_view extension)
    : prefix_(std::move(prefix)), extension_(extension), random_(std::random_device()()) {}

std::string FreshTempNames::next() {
  std::string name = prefix_;
  // At most nine digits, so allDigits accepts the number when the name is parsed again. Nothing
  // here checks whether the name is taken.
  name += std::to_string(random_() % 1000000000u);
  name += extension_;
  return name;
}

namespace {

// An owner of 0 means the name was rejected. backupName points into the parsed name and is valid
// only as long as that is.
struct TempName {
  uint64_t owner = 0;
  std::string_view extension;
  std::string_view backupName;
};

// The parts of a temporary name of this host: the host, exactly two numbers (the process and
// the file's own), a known extension and, for a backup in waiting, "-" and the backup's name.
TempName parseTempName(std::string_view name, std::string_view host, bool caseBlindHost) {
  if (!name.starts_with(kTempNameStart)) return {};
  name.remove_prefix(kTempNameStart.size());
  if (!startsWithHost(name, host, caseBlindHost)) return {};
  name.remove_prefix(host.size());
  if (!name.starts_with('-')) return {};
  name.remove_prefix(1);
  // The host is already cut off, so dots in it do not matter, and the first dot left starts the
  // extension. With host "pc", ".kelvoran-pc-4211-87.lnk-A.BAK" gives numbers "4211-87" and rest
  // ".lnk-A.BAK".
  const size_t point = name.find('.');
  if (point == std::string_view::npos) return {};
  const std::string_view numbers = name.substr(0, point);
  const std::string_view rest = name.substr(point);
  TempName parts;
  for (std::string_view extension : kExtensions)
    if (rest.starts_with(extension)) parts.extension = extension;
  if (parts.extension.empty()) return {};
  // Nothing may follow ".tmp"; after ".lnk" or ".cpy" only "-" and a non-empty name may. A bare
  // ".lnk" passes with an empty backupName.
  if (rest.size() > parts.extension.size()) {
    if (parts.extension == kTmp || rest[parts.extension.size()] != '-' ||
        rest.size() == parts.extension.size() + 1)
      return {};
    parts.backupName = rest.substr(parts.extension.size() + 1);
  }
  // Splitting at the first dash turns away a longer host name that begins with this one: for host
  // "pc", a file of "pc-2" leaves "2-4211-87", whose second part "4211-87" is not all digits.
  const size_t dash = numbers.find('-');
  if (dash == std::string_view::npos || !allDigits(numbers.substr(0, dash)) ||
      !allDigits(numbers.substr(dash + 1)))
    return {};
  // The copy gives strtoull the terminating null that a view lacks.
  parts.owner = std::strtoull(std::string(numbers.substr(0, dash)).c_str(), nullptr, 10);
  return parts;
}

}  // namespace

uint64_t tempFileOwner(std::string_view name, std::string_view host, bool caseBlindHost) {
  return parseTempName(name, host, caseBlindHost).owner;
}

std::string waitingBackupName(std::string_view freshName, WaitingKind kind,
                              std::string_view backupName) {
  // Cuts at the last dot, since the name itself starts with one and the directory or host may hold
  // more; freshName must therefore have an extension.
  std::string name(freshName.substr(0, freshName.rfind('.')));
  name += kind == WaitingKind::Link ? kLnk : kCpy;
  name += '-';
  name += backupName;
  return name;
}

WaitingBackup waitingBackupOf(std::string_view name, std::string_view host, bool caseBlindHost) {
  const TempName parts = parseTempName(name, host, caseBlindHost);
  // Owner 0 has to be tested first: a rejected name has an empty extension, which would otherwise
  // come out as Copy below.
  if (parts.owner == 0 || parts.extension == kTmp) return {};
  return {parts.extension == kLnk ? WaitingKind::Link : WaitingKind::Copy, parts.backupName};
}

}  // namespace kelvoran
