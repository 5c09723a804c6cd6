// The weight of a table's findings and the ranking of the tables by it: sorted by findings,
// then by name, and cut after the third distinct number of findings.
#include "check/table_fit.h"

#include <algorithm>

#include "core/program_texts.h"
#include "platform/ascii_case.h"

namespace kelvoran {
namespace {

bool nameBefore(const std::string& a, const std::string& b) {
  const auto upperLess = [](char x, char y) { return upperAscii(x) < upperAscii(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), upperLess)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), upperLess)) return false;
  return a < b;
}

constexpr size_t kGroupsShown = 3;

}  // namespace

int64_t fitFindings(const VerseCheckCounts& counts) {
  return counts.outOfOrder + counts.again + counts.beyond + counts.noText +
         counts.unknownReferences + counts.notReferences + counts.missing;
}

std::string bestFitText(std::vector<TableFit> fits) {
  std::sort(fits.begin(), fits.end(), [](const TableFit& a, const TableFit& b) {
    return a.findings != b.findings ? a.findings < b.findings : nameBefore(a.name, b.name);
  });
  std::string text;
  size_t groups = 0;
  for (size_t i = 0; i < fits.size() && groups < kGroupsShown; ++groups) {
    text += groups == 0 ? std::string(texts::kBestFit) : std::string(", ");
    const int64_t findings = fits[i].findings;
    for (size_t first = i; i < fits.size() && fits[i].findings == findings; ++i)
      text += (i == first ? "" : std::string(texts::kSameFit)) + fits[i].name;
    text += " (" +
            (groups == 0 ? texts::countText(findings, texts::kFinding, texts::kFindings)
                         : std::to_string(findings)) +
            ")";
  }
  return text;
}

}  // namespace kelvoran
