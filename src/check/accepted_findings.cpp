// Reading and matching accepted findings. Blanks around a field are no part of it, since a
// finding's REF, KEY and DETAIL never begin or end with one; a line of any other form, or with a
// KEY the checks do not know, is a fault the user hears of rather than a line silently unused.
#include "check/accepted_findings.h"

#include <limits>

#include "check/proof_findings.h"
#include "core/program_texts.h"
#include "platform/text_file.h"

namespace kelvoran {
namespace {

constexpr size_t kLineCapacity = size_t{64} * 1024;

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string joinedFields(std::string_view ref, std::string_view key, std::string_view detail) {
  std::string line;
  line.reserve(ref.size() + key.size() + detail.size() + 2);
  line.append(ref).append("\t").append(key).append("\t").append(detail);
  return line;
}

// The fault of one line, empty when it is a comment, blank, or added to accepted.
std::string takeLine(std::string_view line, AcceptedFindings& accepted) {
  const std::string_view content = trimmed(line);
  if (content.empty() || content.front() == '#') return {};
  const size_t firstTab = line.find('\t');
  const size_t secondTab =
      firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
  if (secondTab == std::string_view::npos || line.find('\t', secondTab + 1) != line.npos)
    return std::string(texts::kAcceptedNotALine);
  const std::string_view ref = trimmed(line.substr(0, firstTab));
  const std::string_view key = trimmed(line.substr(firstTab + 1, secondTab - firstTab - 1));
  const std::string_view detail = trimmed(line.substr(secondTab + 1));
  if (ref.empty() || detail.empty()) return std::string(texts::kAcceptedNotALine);
  if (!keyNamed(key)) return std::string(texts::kAcceptedUnknownKey) + std::string(key);
  accepted.add(ref, key, detail);
  return {};
}

}  // namespace

void AcceptedFindings::add(std::string_view ref, std::string_view key, std::string_view detail) {
  lines_.insert(joinedFields(ref, key, detail));
}

bool AcceptedFindings::matches(std::string_view ref, std::string_view key,
                               std::string_view detail) const {
  if (lines_.empty()) return false;
  return lines_.contains(joinedFields(ref, key, detail)) ||
         lines_.contains(joinedFields("*", key, detail));
}

AcceptedFileFault readAcceptedFindings(TextFile& file, AcceptedFindings& accepted) {
  std::string line;
  uint32_t number = 0;
  while (!file.eof()) {
    file.readLine(line, kLineCapacity);
    if (number < std::numeric_limits<uint32_t>::max()) ++number;
    std::string fault = takeLine(line, accepted);
    if (!fault.empty()) return AcceptedFileFault{number, std::move(fault)};
  }
  return {};
}

std::string acceptedLine(const ProofFinding& finding) {
  return joinedFields(finding.ref, keyName(finding.key), finding.detail);
}

}  // namespace kelvoran
