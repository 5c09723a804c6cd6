// Reading the process out of a temporary file's hidden name.
#include "platform/temp_names.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace kelvoran {
namespace {

// Builds temporary names and takes them apart again: tempNameStart joins the fixed start, host and
// process, FreshTempNames adds a number and an extension, and tempFileOwner strips these parts off
// to get the process back. Both sides have to agree, so a name with an extension outside this
// table has no owner.
constexpr std::string_view kExtensions[] = {".tmp", ".lnk"};
// Ten digits hold every process number of either system.
constexpr size_t kMostDigits = 10;

bool allDigits(std::string_view text) {
  return !text.empty() && text.size() <= kMostDigits &&
         text.find_first_not_of("0123456789") == text.npos;
}

bool startsWithHost(std::string_view name, std::string_view host, bool caseBlind) {
  if (name.size() < host.size()) return false;
  for (size_t i = 0; i < host.size(); ++i) {
    // std::tolower is undefined for negative values, which a plain char may hold, hence the
    // unsigned bytes.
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

FreshTempNames::FreshTempNames(std::string prefix, std::string_view extension)
    : prefix_(std::move(prefix)), extension_(extension), random_(std::random_device()()) {}

std::string FreshTempNames::next() {
  std::string name = prefix_;
  // Leaves 0 to 999999999, at most nine digits, which allDigits accepts when the name is read
  // back.
  name += std::to_string(random_() % 1000000000u);
  name += extension_;
  return name;
}

uint64_t tempFileOwner(std::string_view name, std::string_view host, bool caseBlindHost) {
  if (!name.starts_with(kTempNameStart)) return 0;
  name.remove_prefix(kTempNameStart.size());
  if (!startsWithHost(name, host, caseBlindHost)) return 0;
  name.remove_prefix(host.size());
  if (!name.starts_with('-')) return 0;
  name.remove_prefix(1);
  bool known = false;
  for (std::string_view extension : kExtensions)
    if (name.ends_with(extension)) {
      name.remove_suffix(extension.size());
      known = true;
      break;
    }
  // For host "a", a file of host "a-5" leaves "5-12-3" here; "12-3" behind the first dash is not
  // all digits, so the answer is 0.
  const size_t dash = name.find('-');
  if (!known || dash == std::string_view::npos || !allDigits(name.substr(0, dash)) ||
      !allDigits(name.substr(dash + 1)))
    return 0;
  return std::strtoull(std::string(name.substr(0, dash)).c_str(), nullptr, 10);
}

}  // namespace kelvoran
