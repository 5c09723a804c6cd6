// The table of job kinds and the extension rule.
#include "convert/job_kind.h"

#include <array>

#include "platform/ascii_case.h"

namespace kelvoran {
namespace {

// Row order is the order conversionExtensions lists. The array size must match the rows: a spare
// one would hold an empty extension with JobKind::Txt.
constexpr std::array<JobKindRow, 8> kJobKinds = {{
    {"TXT", JobKind::Txt},
    {"LIS", JobKind::List},
    {"RTF", JobKind::Rtf},
    {"USFM", JobKind::Usfm},
    {"SFM", JobKind::Usfm},
    {"OSIS", JobKind::Osis},
    {"XML", JobKind::Osis},
    {"EXP", JobKind::Exp},
}};

}  // namespace

std::span<const JobKindRow> jobKinds() {
  return kJobKinds;
}

std::optional<JobKind> jobKindOf(std::string_view name) {
  const size_t point = name.rfind('.');
  if (point == std::string_view::npos) return std::nullopt;
  // For "a.b.txt" this is "txt"; a name ending in its point gives an empty view, not an exception,
  // and matches no row.
  const std::string_view extension = name.substr(point + 1);
  for (const JobKindRow& row : kJobKinds)
    if (sameIgnoringCase(extension, row.extension)) return row.kind;
  return std::nullopt;
}

bool isConversion(JobKind kind) {
  return kind != JobKind::Exp;
}

std::string conversionExtensions() {
  std::string list;
  for (const JobKindRow& row : kJobKinds) {
    // Skipped before the separator is added, so EXP leaves no stray comma wherever its row stands.
    if (!isConversion(row.kind)) continue;
    if (!list.empty()) list += ", ";
    list += row.extension;
  }
  return list;
}

}  // namespace kelvoran
