// Reading table pairs for the verse completeness check: the shipped pair, a user's pair beside an
// EXP file (verified against it), the pairs that cannot be used, and the size limit.
#include "check/versification.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "check/verse_check.h"
#include "core/program_state.h"
#include "core/reference_files.h"
#include "data/book_table.h"
#include "test_support.h"

namespace kelvoran {
namespace {

void loadStandardBookTable(ProgramState& s) {
  s.tobName = "bible.tob";
  s.dataFile.bind(referencePath(s, "bible.tob"));
  s.tableChoice = BookTable::kStandard;
  loadBookTable(s);
}

TEST(Versification, ShippedTables) {
  test::TestProgram program;
  program.dir().addReferenceFiles();
  program.loadMessages();
  ProgramState& s = program.state();
  loadStandardBookTable(s);
  Versification table;
  ASSERT_EQ(readStandardVersification(s, s.loadIndex - 1, table), TableOutcome::kLoaded);
  ASSERT_EQ(table.books.size(), 83u);
  EXPECT_EQ(table.findBook("Ru"), 7);
  EXPECT_EQ(table.findBook("ru"), -1);
  EXPECT_EQ(table.findBook("Jude"), 81);
  EXPECT_EQ(table.books[0].chapters, 50);
  EXPECT_EQ(table.verseCount(0, 1), 31u);
  EXPECT_EQ(table.verseCount(7, 4), 22u);
  EXPECT_EQ(table.verseSlot(0, 2, 1), 31u);
  EXPECT_FALSE(s.verseTable.isOpen());
}

TEST(Versification, UserTablePairBesideTheExpFile) {
  test::TestProgram program;
  program.dir().addReferenceFiles();
  program.loadMessages();
  ProgramState& s = program.state();
  loadStandardBookTable(s);
  const int32_t standardBooks = s.loadIndex - 1;
  std::filesystem::create_directory("texts");
  // Cd's chapter has a negative count, which reads as no verses; Ab 2's count stands on a line
  // of its own after an empty one, as the converter's reader takes it.
  program.dir().write("texts/my.tob", "Ab\r\n2\r\nCd\r\n1\r\n");
  program.dir().write("texts/my.tov", "Ab 1\r\n3\r\nAb 2\r\n  2\r\nCd 1\r\n-1\r\n");
  Versification table;
  ASSERT_EQ(readUserVersification(s, "texts/", "my", table), TableOutcome::kLoaded);
  ASSERT_EQ(table.books.size(), 2u);
  EXPECT_EQ(table.verseCount(0, 1), 3u);
  EXPECT_EQ(table.verseCount(0, 2), 2u);
  EXPECT_EQ(table.verseCount(1, 1), 0u);
  EXPECT_EQ(table.verseTotal(), 5u);
  // The standard column and what start-up left stay for the jobs that follow.
  EXPECT_EQ(s.tableChoice, BookTable::kStandard);
  EXPECT_EQ(s.loadIndex - 1, standardBooks);
  EXPECT_EQ(s.books.at(1, BookTable::kStandard).abbrev.str(), "Ge");

  program.dir().write("texts/A.EXP", "$$$ Ab 1:1\r\nx\r\n$$$ Ab 1:3\r\nx\r\n$$$ Ge 1:1\r\nx\r\n");
  TextFile exp(s.files);
  exp.bind("texts/A.EXP");
  exp.openRead();
  test::Lines report;
  verifyVerses(exp, "texts/A.EXP", table,
               [&](std::string_view line) { report.emplace_back(line); });
  EXPECT_EQ(report,
            (test::Lines{"texts/A.EXP:5: Ge: unknown book (1 reference)",
                         "texts/A.EXP: missing Ab 1:2", "texts/A.EXP: missing Ab 2 (2 verses)",
                         "texts/A.EXP: books not in the file: 2 (Cd)",
                         "texts/A.EXP: 3 references in 1 book; findings: 0 out of order, "
                         "0 again, 0 beyond the table, 0 no text, 1 unknown book, 0 not "
                         "references, 3 missing verses"}));
}

TEST(Versification, PairsThatCannotBeUsed) {
  struct Case {
    const char* name;
    const char* tob;  // nullptr: no such file
    const char* tov;
    TableOutcome outcome;
    bool notice = false;  // the loader's notice of a faulty record, waiting for a key
  } cases[] = {
      {"no book table", nullptr, "a\r\n1\r\n", TableOutcome::kNoBookTable},
      {"no verse table", "Ab\r\n1\r\n", nullptr, TableOutcome::kNoVerseTable},
      {"a faulty chapter count", "Ab\r\n1 \r\n", "a\r\n1\r\n", TableOutcome::kFaulty, true},
      {"a faulty verse count", "Ab\r\n1\r\n", "a\r\nten\r\n", TableOutcome::kFaulty, true},
      {"chapters beyond the limit are refused before a record is read", "Ab\r\n5000000\r\n",
       "a\r\n1\r\n", TableOutcome::kTooLarge},
      {"verses beyond the limit", "Ab\r\n2\r\n", "a\r\n4194302\r\nb\r\n1\r\n",
       TableOutcome::kTooLarge},
      {"verses and chapters right at the limit", "Ab\r\n2\r\n", "a\r\n4194301\r\nb\r\n1\r\n",
       TableOutcome::kLoaded},
  };
  for (const Case& c : cases) {
    test::TestProgram program(c.notice ? "x" : "");
    program.loadMessages();
    ProgramState& s = program.state();
    if (c.tob) program.dir().write("u.tob", c.tob);
    if (c.tov) program.dir().write("u.tov", c.tov);
    Versification table;
    EXPECT_EQ(readUserVersification(s, "", "u", table), c.outcome) << c.name;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << c.name;
    EXPECT_FALSE(s.tableError) << c.name;
    EXPECT_FALSE(s.verseTable.isOpen()) << c.name;
  }
}

}  // namespace
}  // namespace kelvoran
