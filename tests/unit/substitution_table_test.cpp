// Loading the substitution list: the expansion of wildcard records, the cut to 3 characters and
// its notice, refused entries, short and long files, the table's capacity, the shipped list.
#include "data/substitution_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/program_state.h"
#include "data/table_notices.h"
#include "test_support.h"

namespace kelvoran {
namespace {

using Record = std::pair<std::string, std::string>;

std::string listFile(const std::vector<Record>& records) {
  std::string file;
  for (size_t i = 0; i < records.size(); ++i)
    file += "record " + std::to_string(i + 1) + "\r\n" + records[i].first + "\r\n" +
            records[i].second + "\r\n";
  return file;
}

// The filled entries as "search>new|search>new|...".
std::string entries(const ProgramState& s) {
  std::string out;
  // Entries count from 1 and substFilled is the last one filled, so the loop includes it.
  for (int i = 1; i <= s.substitutions.substFilled; ++i) {
    if (i > 1) out += "|";
    const SubstitutionEntry& e = s.substitutions.entries[i];
    out += e.search.str() + ">" + e.replacement.str();
  }
  return out;
}

struct Loaded {
  std::string entries;
  int32_t filled;
  std::vector<std::string> notices;  // the screen at each key the loader waited for
};

// Runs the loader on a list in a fresh program directory, then shows the notices it returned,
// which take the scripted keys. The results are returned by value because the program and its
// state end with this function.
Loaded load(const std::string& file, const std::string& keys = "") {
  test::TestProgram program(keys);
  program.dir().write("orphd.str", file);
  ProgramState& s = program.state();
  s.programDir = program.dir().path().string();
  const TableNotices notices = loadSubstitutionTable(s);
  EXPECT_EQ(program.keys().presentCount(), 0u);  // the loader only returns its notices
  showTableNotices(s, notices);
  EXPECT_FALSE(s.substMissing);
  // A script with more keys than notices fails here, so each test's key string also fixes how many
  // notices appear.
  EXPECT_EQ(program.keys().keysLeft(), 0u);
  program.keys().finish(program.screen());
  return {entries(s), s.substitutions.substFilled, program.keys().snapshots()};
}

// Joins the entries expected for one wildcard record, in the order of chars and in the form that
// entries() gives. The lambdas passed as entry must capture nothing, since it is a plain function
// pointer.
std::string each(std::string_view chars, std::string (*entry)(char)) {
  std::string out;
  for (char c : chars) out += std::string(out.empty() ? "" : "|") + entry(c);
  return out;
}

constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

TEST(SubstitutionTable, RecordsExpandByTheFirstWildcardLetterOfTheSearchText) {
  struct Case {
    Record record;
    std::string expected;
  } cases[] = {
      {{"x0", "0x"},
       each("0123456789",
            [](char c) { return std::string("x") + std::string(1, c) + ">" + c + "x"; })},
      {{"Xp", "pX"}, "X,>,X|X.>.X|X:>:X|X;>;X|X!>!X|X?>?X"},
      {{"xa", "y"},
       each(kLower, [](char c) { return std::string("x") + std::string(1, c) + ">" + c + "y"; })},
      {{"aA", "B"}, each(kLower, [](char c) { return std::string(1, c) + "A>" + c + "B"; })},
      {{"aa", "a"}, each(kLower, [](char c) { return std::string(1, c) + "a>" + c; })},
      {{"xy", "yx"}, "xy>yx"},
      // A new text without the letter gets the character in front, cut to 3.
      {{"xa", "yz"},
       each(kLower, [](char c) { return std::string("x") + std::string(1, c) + ">" + c + "yz"; })},
      {{"xa", "yzw"},
       each(kLower,
            [](char c) {
              // The character goes in front before the cut: for "a", yzw becomes ayzw and then
              // ayz. No keys are scripted, so this cut has to pass without a notice, unlike a text
              // that is too long in the list itself.
              return std::string("x").append(1, c).append(">").append(1, c).append("yz");
            })},
      // "A" comes before "p" in the order of the wildcard letters.
      {{"Ap", "pA"}, each(kUpper, [](char c) { return std::string(1, c) + "p>p" + c; })},
      {{"  ", " "}, "  > "},
  };
  // Each record is loaded alone, so the entries compared come from it and nothing else.
  for (const Case& c : cases) {
    const Loaded loaded = load(listFile({c.record}));
    EXPECT_EQ(loaded.entries, c.expected) << c.record.first << " / " << c.record.second;
  }
}

TEST(SubstitutionTable, TextsOfMoreThanThreeAreCutWithANoticeNamingTheRecord) {
  const Loaded loaded =
      load(listFile({{"xy", "yx"}, {"abcd", "x"}, {"xy", "yxwv"}}), "<Screen>1<Screen>2");
  // The cut comes before the expansion: abcd becomes abc, which still has its wildcard "a" and
  // gives 26 entries. The plain records on either side give one each.
  EXPECT_EQ(loaded.filled, 1 + 26 + 1);
  EXPECT_EQ(loaded.entries.substr(0, 20), "xy>yx|abc>ax|bbc>bx|");
  EXPECT_EQ(loaded.entries.substr(loaded.entries.size() - 13), "zbc>zx|xy>yxw");
  ASSERT_EQ(loaded.notices.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const std::string line = " String (orphd.str) too long in line " + std::to_string(i + 2);
    EXPECT_NE(loaded.notices[i].find(line), std::string::npos) << loaded.notices[i];
    EXPECT_NE(loaded.notices[i].find(" Press any key"), std::string::npos);
  }
}

TEST(SubstitutionTable, EntriesThatWouldRepeatForEverAreRefusedWithOneNoticePerRecord) {
  const Loaded loaded = load(listFile({{"xy", "yx"},
                                       {"", "x"},        // an empty search text
                                       {"a", "a"},       // every entry finds itself again
                                       {"ab", "ba"},     // only bb>bb does
                                       {"aaaa", "aaa"},  // cut, then refused: two notices
                                       {"x0", "0x"}}),
                             "<Screen>1<Screen>2<Screen>3<Screen>4<Screen>5");
  // What is left after the refusals is 1 + 25 + 10 entries: a refused entry takes no slot, and the
  // others of its record stay.
  std::string expected = "xy>yx";
  for (char c : kLower)
    if (c != 'b') expected += std::string("|") + std::string(1, c) + "b>b" + c;
  for (char c = '0'; c <= '9'; ++c) expected += "|x" + std::string(1, c) + ">" + c + "x";
  EXPECT_EQ(loaded.entries, expected);
  const char* notices[] = {"refused in line 2", "refused in line 3", "refused in line 4",
                           "too long in line 5", "refused in line 5"};
  // The size is asserted first because the loop below indexes loaded.notices by the expected list.
  ASSERT_EQ(loaded.notices.size(), std::size(notices));
  for (size_t i = 0; i < std::size(notices); ++i)
    EXPECT_NE(loaded.notices[i].find(std::string(" String (orphd.str) ") + notices[i]),
              std::string::npos)
        << notices[i];
}

TEST(SubstitutionTable, RecordsMissingFromAShortFileAreRefusedSilently) {
  // The third record has its heading but neither text. An empty search text that does stand in the
  // file brings a notice, whereas here none may appear.
  const Loaded loaded = load(listFile({{"xy", "yx"}, {"z.", ". z"}}) + "record 3\r\n");
  EXPECT_EQ(loaded.entries, "xy>yx|z.>. z");
  EXPECT_TRUE(loaded.notices.empty());
}

TEST(SubstitutionTable, OnlyFiftyEightRecordsAreReadAndAtMost645EntriesKept) {
  std::vector<Record> records(57, {"xy", "yx"});
  records.push_back({"zz", "z"});
  records.push_back({"zq", "q"});
  const Loaded all = load(listFile(records));
  // The 57 equal records fill 57 entries, so duplicates are kept. Record 58 is the last one read,
  // and zq in record 59 leaves no entry.
  EXPECT_EQ(all.filled, 58);
  EXPECT_EQ(all.entries.substr(all.entries.size() - 4), "zz>z");

  // 25 records of 26 entries would make 650. The first 24 fill 624, which leaves 21 places for the
  // last record, so it stops at its 21st letter, "u".
  const Loaded full = load(listFile(std::vector<Record>(25, {"xa", "y"})));
  EXPECT_EQ(full.filled, SubstitutionTable::kCapacity);
  EXPECT_EQ(full.entries.substr(full.entries.size() - 11), "xt>ty|xu>uy");
}

TEST(SubstitutionTable, TheShippedListLoadsWithoutANoticeWithinTheEntriesTheCheckApplies) {
  test::TestProgram program;  // no keys: any notice would fail the test
  program.dir().addReferenceFiles();
  ProgramState& s = program.state();
  s.programDir = program.dir().path().string();
  showTableNotices(s, loadSubstitutionTable(s));
  EXPECT_FALSE(s.substMissing);
  // With at most 58 records read, more than 58 entries prove that wildcard records of the shipped
  // list were expanded.
  EXPECT_GT(s.substitutions.substFilled, 58);
  EXPECT_LE(s.substitutions.substFilled, 641);
}

}  // namespace
}  // namespace kelvoran
