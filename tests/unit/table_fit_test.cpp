// Which tables fit a file best: the weight of the findings against a table, and the line that
// names the three best numbers of findings with their tables.
#include "check/table_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvoran {
namespace {

TEST(TableFit, EveryFindingCountsAndAnUnknownBookByItsReferences) {
  VerseCheckCounts counts;
  counts.references = 1000;
  counts.books = 9;
  counts.outOfOrder = 1;
  counts.again = 2;
  counts.beyond = 4;
  counts.noText = 8;
  counts.unknownBooks = 2;
  counts.unknownReferences = 16;
  counts.notReferences = 32;
  counts.missing = 64;
  EXPECT_EQ(fitFindings(counts), 127);
  EXPECT_EQ(fitFindings(VerseCheckCounts{}), 0);
}

TEST(TableFit, TheThreeBestNumbersOfFindingsWithTheirTablesInNameOrder) {
  struct Case {
    std::vector<TableFit> fits;
    std::string expected;
  } cases[] = {
      {{{"standard", 383}, {"NRSV", 217}, {"KJVA", 383}, {"NRSVA", 3}, {"Vulg", 900}},
       "best fit NRSVA (3 findings), NRSV (217), KJVA = standard (383)"},
      {{{"KJV", 0}, {"standard", 0}, {"KJVA", 0}}, "best fit KJV = KJVA = standard (0 findings)"},
      {{{"MT", 1}, {"LXX", 5}}, "best fit MT (1 finding), LXX (5)"},
      // Name order leaves case aside: Segond, standard, SynodalProt.
      {{{"SynodalProt", 7}, {"standard", 7}, {"Segond", 7}, {"Calvin", 8}, {"German", 9}},
       "best fit Segond = standard = SynodalProt (7 findings), Calvin (8), German (9)"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(bestFitText(c.fits), c.expected) << c.expected;
}

}  // namespace
}  // namespace kelvoran
