// Reading table pairs for the verse completeness check: the shipped pair, a user's pair beside an
// EXP file (verified against it), the shipped versifications, the pairs that cannot be used, and
// the size limit.
#include "check/versification.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

// A program whose data directory is share/, so that the shipped versifications stand in its
// versifications folder; the reference files are in the start directory.
struct ShippedProgram {
  test::TestProgram program;
  ProgramState& s = program.state();
  int32_t standardBooks = 0;

  ShippedProgram() {
    program.dir().addReferenceFiles();
    program.loadMessages();
    s.references.dataDir = test::utf8Name(test::shareDir());
    loadStandardBookTable(s);
    standardBooks = s.loadIndex - 1;
  }
};

// Every shipped pair loads as a user table, its books in the standard order with the standard
// abbreviations, each book's chapters as its verse table counts them.
TEST(Versification, EveryShippedPairLoadsAsAUserTable) {
  ShippedProgram shipped;
  ProgramState& s = shipped.s;
  Versification standard;
  ASSERT_EQ(readStandardVersification(s, shipped.standardBooks, standard), TableOutcome::kLoaded);
  for (const std::string_view name : kShippedVersifications) {
    Versification table;
    ASSERT_EQ(readUserVersification(s, "", name, table), TableOutcome::kLoaded) << name;
    EXPECT_EQ(table.name, name);
    EXPECT_GE(table.books.size(), 39u) << name;
    int previous = -1;
    for (const Versification::Book& book : table.books) {
      const int standardBook = standard.findBook(book.abbrev);
      EXPECT_GT(standardBook, previous) << name << " " << book.abbrev;
      EXPECT_GT(book.chapters, 0) << name << " " << book.abbrev;
      previous = standardBook;
    }
    EXPECT_EQ(s.tableChoice, BookTable::kStandard);
    EXPECT_EQ(s.loadIndex - 1, shipped.standardBooks);
  }
}

// KJVA numbers every book it has as the standard tables do; it lacks 3Ma, 4Ma and 2Ps.
TEST(Versification, KjvaEqualsTheStandardTablesOnTheirSharedBooks) {
  ShippedProgram shipped;
  ProgramState& s = shipped.s;
  Versification standard, kjva;
  ASSERT_EQ(readStandardVersification(s, shipped.standardBooks, standard), TableOutcome::kLoaded);
  ASSERT_EQ(readUserVersification(s, "", "KJVA", kjva), TableOutcome::kLoaded);
  std::vector<std::string> lacking;
  for (size_t b = 0; b < standard.books.size(); ++b) {
    const Versification::Book& book = standard.books[b];
    const int k = kjva.findBook(book.abbrev);
    if (k < 0) {
      lacking.push_back(book.abbrev);
      continue;
    }
    ASSERT_EQ(kjva.books[k].chapters, book.chapters) << book.abbrev;
    for (int32_t chapter = 1; chapter <= book.chapters; ++chapter)
      EXPECT_EQ(kjva.verseCount(k, chapter), standard.verseCount(static_cast<int>(b), chapter))
          << book.abbrev << " " << chapter;
  }
  EXPECT_EQ(lacking, (std::vector<std::string>{"3Ma", "4Ma", "2Ps"}));
}

// A name is looked for beside the text first, then among the shipped versifications without
// regard to case; the summary names the table as its file is spelt.
TEST(Versification, AUsersOwnPairWinsOverAShippedOne) {
  ShippedProgram shipped;
  ProgramState& s = shipped.s;
  std::filesystem::create_directory("texts");
  shipped.program.dir().write("texts/nrsva.tob", "Ru\r\n1\r\n");
  shipped.program.dir().write("texts/nrsva.tov", "Ru 1\r\n3\r\n");
  Versification table;
  ASSERT_EQ(readUserVersification(s, "texts/", "NRSVA", table), TableOutcome::kLoaded);
  EXPECT_EQ(table.books.size(), 1u);
  EXPECT_EQ(table.name, "nrsva");
  ASSERT_EQ(readUserVersification(s, "", "nrsva", table), TableOutcome::kLoaded);
  EXPECT_EQ(table.books.size(), 83u);
  EXPECT_EQ(table.name, "NRSVA");
  EXPECT_EQ(table.books[43].abbrev, "Est");
  EXPECT_EQ(table.books[43].chapters, 16);  // the Greek Esther
  EXPECT_EQ(readUserVersification(s, "", "NRSVB", table), TableOutcome::kNoBookTable);
  // Without a data directory only the text's directory is looked in.
  s.references.dataDir.clear();
  EXPECT_EQ(readUserVersification(s, "", "NRSVA", table), TableOutcome::kNoBookTable);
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
    EXPECT_FALSE(s.job.tableError) << c.name;
    EXPECT_FALSE(s.verseTable.isOpen()) << c.name;
  }
}

}  // namespace
}  // namespace kelvoran
