// Reading and matching accepted findings. Blanks around a field are no part of it, since a
// finding's REF, KEY and DETAIL never begin or end with one; a line of any other form, or with a
// KEY the checks do not know, is a fault the user hears of rather than a line silently unused.
// A tab separates the fields and a line end the lines, so in a REF each stands as a blank.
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

// The REF that names a reference: its tabs and line ends as blanks, without blanks around it or
// a byte order mark in front (which a file's first line loses when it is read).
std::string_view refField(std::string_view ref, std::string& spelled) {
  constexpr std::string_view kSeparators = "\t\r\n";
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (ref.find_first_of(kSeparators) != std::string_view::npos) {
    spelled = ref;
    for (char& c : spelled)
      if (kSeparators.find(c) != std::string_view::npos) c = ' ';
    ref = trimmed(spelled);
  }
  while (ref.starts_with(kByteOrderMark)) ref = trimmed(ref.substr(kByteOrderMark.size()));
  return ref;
}

// The fault of one line, empty when it is a comment, blank, or added to accepted. A line of the
// form of a finding is one even when it begins with "#", as a finding whose reference line begins
// so is written; any other line that begins so is a comment.
std::string takeLine(std::string_view line, AcceptedFindings& accepted) {
  const std::string_view content = trimmed(line);
  if (content.empty()) return {};
  const bool comment = content.front() == '#';
  const size_t firstTab = line.find('\t');
  const size_t secondTab =
      firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
  if (secondTab == std::string_view::npos || line.find('\t', secondTab + 1) != line.npos)
    return comment ? std::string() : std::string(texts::kAcceptedNotALine);
  const std::string_view ref = trimmed(line.substr(0, firstTab));
  const std::string_view key = trimmed(line.substr(firstTab + 1, secondTab - firstTab - 1));
  const std::string_view detail = trimmed(line.substr(secondTab + 1));
  if (comment && (detail.empty() || !keyNamed(key))) return {};
  if (detail.empty()) return std::string(texts::kAcceptedNotALine);
  if (!keyNamed(key)) return std::string(texts::kAcceptedUnknownKey) + std::string(key);
  accepted.add(ref, key, detail);
  return {};
}

}  // namespace

void AcceptedFindings::add(std::string_view ref, std::string_view key, std::string_view detail) {
  std::string spelled;
  lines_.insert(joinedFields(refField(ref, spelled), key, detail));
}

bool AcceptedFindings::matches(std::string_view ref, std::string_view key,
                               std::string_view detail) const {
  if (lines_.empty()) return false;
  std::string spelled;
  return lines_.contains(joinedFields(refField(ref, spelled), key, detail)) ||
         lines_.contains(joinedFields("*", key, detail));
}

// Lines end as editors show them, whatever line end the file's first line has: at a carriage
// return, a line feed, or both, so that a line added by another editor is read as it is shown.
AcceptedFileFault readAcceptedFindings(TextFile& file, AcceptedFindings& accepted) {
  std::string text;
  uint32_t number = 0;
  while (!file.eof()) {
    file.readLine(text, kLineCapacity);
    std::string_view rest = text;
    for (bool more = true; more;) {
      const size_t end = rest.find_first_of("\r\n");
      more = end != std::string_view::npos;
      const std::string_view line = rest.substr(0, end);
      if (more) rest.remove_prefix(end + (rest.substr(end, 2) == "\r\n" ? 2 : 1));
      if (number < std::numeric_limits<uint32_t>::max()) ++number;
      std::string fault = takeLine(line, accepted);
      if (!fault.empty()) return AcceptedFileFault{number, std::move(fault)};
    }
  }
  return {};
}

std::string acceptedLine(const ProofFinding& finding) {
  std::string spelled;
  return joinedFields(refField(finding.ref, spelled), keyName(finding.key), finding.detail);
}

}  // namespace kelvoran
