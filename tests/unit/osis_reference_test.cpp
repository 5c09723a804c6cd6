// osisID values read into book, chapter and verse: the prefix and suffix dropped, the parts
// counted, several words giving the first and the last, and every word that is no reference.
#include "convert/osis_reference.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvoran {
namespace {

std::string shown(const std::optional<OsisReference>& r) {
  if (!r) return "none";
  return std::string(r->book) + " " + std::to_string(r->chapter) + " " + std::to_string(r->verse) +
         " /" + std::to_string(r->parts);
}

TEST(OsisReference, WordsAndWhatTheyName) {
  struct Case {
    const char* word;
    const char* expected;
  } cases[] = {
      {"Gen.1.1", "Gen 1 1 /3"},
      {"Gen.1", "Gen 1 0 /2"},
      {"Gen", "Gen 0 0 /1"},
      {"Bible.KJV:Gen.1.1!a", "Gen 1 1 /3"},
      {"Bible:KJV:1Kgs.2.3", "1Kgs 2 3 /3"},
      {"Ps.119.05", "Ps 119 5 /3"},
      {"Ps.0.0", "Ps 0 0 /3"},
      {"Gen.1.1.1", "none"},
      {"Gen.x.1", "none"},
      {"Gen.1.1a", "none"},
      {"Gen.1.-1", "none"},
      {"Gen.1.", "none"},
      {"Gen.1.99999999999", "none"},
      {".1.1", "none"},
      {"Bible.KJV:", "none"},
      {"", "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(readOsisReference(c.word)), c.expected) << c.word;
}

TEST(OsisReference, SeveralWordsGiveTheFirstAndTheLast) {
  const std::optional<OsisReferences> one = readOsisReferences(" Gen.1.1 ");
  ASSERT_TRUE(one);
  EXPECT_FALSE(one->several);
  EXPECT_EQ(shown(one->last), "Gen 1 1 /3");
  const std::optional<OsisReferences> three = readOsisReferences("Sir.26.19\tSir.26.20\nSir.26.27");
  ASSERT_TRUE(three);
  EXPECT_TRUE(three->several);
  EXPECT_EQ(shown(three->first), "Sir 26 19 /3");
  EXPECT_EQ(shown(three->last), "Sir 26 27 /3");
  EXPECT_FALSE(readOsisReferences("Gen.1.31 Gen.x.1"));
  EXPECT_FALSE(readOsisReferences("   "));
}

}  // namespace
}  // namespace kelvoran
