// Which tables fit a file best: the findings that count against a table, and the line that
// names the best-fitting ones. Comparing the file with each table is the verse check's; which
// tables are compared is the caller's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/verse_check.h"

namespace kelvoran {

// Every finding of the summary, but an unknown book weighs as its references do: a book that
// a table lacks is as many verses it does not know, as verses beyond it are.
int64_t fitFindings(const VerseCheckCounts& counts);

struct TableFit {
  std::string name;
  int64_t findings = 0;
};

// "best fit A (3 findings), B (217), C = D (383)": the three smallest numbers of findings, each
// with the tables that have it joined by " = " in name order (ASCII case left aside). Empty for
// no tables.
std::string bestFitText(std::vector<TableFit> fits);

}  // namespace kelvoran
