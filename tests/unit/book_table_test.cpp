// Loading book tables and checking verse tables: the records and their edge cases, the notices
// on faulty records, the two columns, long files, and the shipped standard tables.
#include "data/book_table.h"

#include <gtest/gtest.h>

#include <string>

#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/reference_files.h"
#include "data/book_range.h"
#include "data/table_notices.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// The loaded rows of a column as "abbrev:count|abbrev:count|...".
std::string rows(const ProgramState& s, int choice) {
  std::string out;
  // Books count from 1 and loadIndex stands one past the last loaded row, so a load of two books
  // leaves 3 and an empty table leaves 1, which gives an empty string here.
  for (int book = 1; book < s.loadIndex; ++book) {
    const BookRow& row = s.books.at(book, choice);
    out += (book > 1 ? "|" : "") + row.abbrev.str() + ":" + std::to_string(row.chapterCount);
  }
  return out;
}

// Loads a table the way a caller must: the name for the notices, the bound file and the column are
// all set in the state before loadBookTable reads them. The notices it returns are shown at once,
// and each one shown takes a key from the test's script.
void loadFile(ProgramState& s, const std::string& name, int choice) {
  s.tobName = name;
  s.dataFile.bind(name);
  s.tableChoice = choice;
  showTableNotices(s, loadBookTable(s));
}

// Records are pairs of lines. In the dropped abbreviation case the empty count line discards Ge,
// 50 is taken as the next abbreviation and Ex as its count; Ex is no number, so the row stays as
// 50:0 and the notice names 50.
TEST(BookTable, RecordsAndTheirEdgeCases) {
  struct Case {
    const char* name;
    // A std::string with an explicit length can hold the NUL bytes of the last case. The Ctrl-Z
    // case splits its literal because the E of Ex would otherwise be read as a further hex digit
    // of the escape.
    std::string file;
    // Expected result in the format of rows(); a book with a faulty count keeps its row, with a
    // count of 0.
    std::string rows;
    const char* faultyAbbrev;  // the book the notice names, nullptr for no notice, "" for the
                               // notice on a table without a book
  } cases[] = {
      {"two records", "Ge\r\n50\r\nEx\r\n40\r\n", "Ge:50|Ex:40", nullptr},
      {"empty and blank lines between records", "\r\nGe\r\n50\r\n\r\n   \r\nEx\r\n40",
       "Ge:50|Ex:40", nullptr},
      {"an empty count line drops the abbreviation; the count becomes the next one",
       "Ge\r\n\r\n50\r\nEx\r\n40\r\n", "50:0", "50"},
      {"an abbreviation is cut to 5 without a notice", "Genesis\r\n50\r\n", "Genes:50", nullptr},
      {"blanks in front are removed", "  Ge\r\n  50\r\n", "Ge:50", nullptr},
      {"a blank behind a count is faulty and loading stops", "Ge\r\n50 \r\nEx\r\n40\r\n", "Ge:0",
       "Ge"},
      {"0, negative and hexadecimal counts", "Ge\r\n0\r\nEx\r\n-3\r\nLe\r\n$1B\r\n",
       "Ge:0|Ex:-3|Le:27", nullptr},
      {"a file that ends after an abbreviation", "Ge\r\n50\r\nEx", "Ge:50", nullptr},
      {"a file that ends after an empty count line: no book", "Ge\r\n\r\n", "", ""},
      {"the text ends at a Ctrl-Z",
       "Ge\r\n50\r\n\x1a"
       "Ex\r\n40\r\n",
       "Ge:50", nullptr},
      {"an empty file", "", "", ""},
      {"bytes that give no record", std::string("\0\xff\0\xff", 4), "", ""},
  };
  for (const Case& c : cases) {
    // The marker takes a snapshot of the screen and x answers the notice. Only x counts as a key,
    // so one key left means that no notice came up.
    test::TestProgram program("<Screen>x");
    program.loadMessages();
    program.dir().write("t.tob", c.file);
    ProgramState& s = program.state();
    loadFile(s, "t.tob", BookTable::kStandard);
    EXPECT_EQ(rows(s, BookTable::kStandard), c.rows) << c.name;
    // A forgotten abbreviation is not left behind in the row after the last book.
    EXPECT_TRUE(s.books.at(s.loadIndex, BookTable::kStandard).abbrev.empty()) << c.name;
    EXPECT_FALSE(s.dataFile.isOpen()) << c.name;
    EXPECT_EQ(s.job.tableError, c.faultyAbbrev != nullptr) << c.name;
    if (!c.faultyAbbrev) {
      EXPECT_EQ(program.keys().keysLeft(), 1u) << c.name;
      continue;
    }
    EXPECT_EQ(program.keys().keysLeft(), 0u) << c.name;
    const std::string notice = program.keys().snapshots().at(0);
    const std::string first = std::string(s.msg(msg::kFaultyRecord)) + "t.tob.";
    // An empty faultyAbbrev selects the notice for a table without a book; any other value is put
    // between the two message parts, followed in both cases by the prompt for a key.
    const std::string second =
        (*c.faultyAbbrev == '\0' ? std::string(texts::kTableNamesNoBook)
                                 : std::string(s.msg(msg::kChapterCountOfBook)) + c.faultyAbbrev +
                                       std::string(s.msg(msg::kIsNotANumber))) +
        std::string(s.msg(msg::kPressAnyKey));
    EXPECT_NE(notice.find(first), std::string::npos) << c.name << "\n" << notice;
    EXPECT_NE(notice.find(second), std::string::npos) << c.name << "\n" << notice;
  }
}

TEST(BookTable, ALoadFillsItsOwnColumnAndAFileThatCannotBeOpenedChangesNothing) {
  test::TestProgram program;
  program.dir().write("std.tob", "Ge\r\n50\r\nEx\r\n40\r\n");
  program.dir().write("user.tob", "Aa\r\n3\r\n");
  ProgramState& s = program.state();
  loadFile(s, "std.tob", BookTable::kStandard);
  loadFile(s, "user.tob", BookTable::kUser);
  // loadIndex belongs to the latest load: one user book leaves 2, although the standard column
  // still holds two books.
  EXPECT_EQ(s.loadIndex, 2);
  EXPECT_EQ(rows(s, BookTable::kUser), "Aa:3");
  EXPECT_EQ(s.books.at(2, BookTable::kStandard).abbrev, "Ex");
  // Row 2 exists because of the standard table; its user half stays at 0, as the user table ends
  // at row 1.
  EXPECT_EQ(s.books.at(2, BookTable::kUser).chapterCount, 0);
  loadFile(s, "none.tob", BookTable::kUser);
  EXPECT_EQ(s.loadIndex, 2);
  EXPECT_EQ(rows(s, BookTable::kUser), "Aa:3");
}

// 300 books go past what a single byte can count, so this fails if an index or a row count is
// narrowed to 8 bits.
TEST(BookTable, MoreThan255BooksAllLoad) {
  test::TestProgram program;
  std::string file;
  for (int book = 1; book <= 300; ++book)
    file.append("B").append(std::to_string(book)).append("\r\n1\r\n");
  program.dir().write("big.tob", file);
  ProgramState& s = program.state();
  loadFile(s, "big.tob", BookTable::kUser);
  EXPECT_EQ(s.loadIndex, 301);
  EXPECT_EQ(s.books.at(300, BookTable::kUser).abbrev, "B300");
}

// tableError also ends the loading loop, and loadBookTable does not clear it on entry. A caller
// that loads again after a fault has to reset the flag first, or it gets one book.
TEST(BookTable, WithTheFaultFlagAlreadySetOnlyTheFirstRecordIsRead) {
  test::TestProgram program;
  program.dir().write("t.tob", "Ge\r\n50\r\nEx\r\n40\r\n");
  ProgramState& s = program.state();
  s.job.tableError = true;
  loadFile(s, "t.tob", BookTable::kUser);
  EXPECT_EQ(rows(s, BookTable::kUser), "Ge:50");
}

// Unlike the book table loader, the check goes on after a fault. The x, the empty line and the
// blank behind 24 are each faulty, while the blanks in front of 7 are accepted.
TEST(VerseTable, EveryFaultyCountGetsANoticeOfItsOwn) {
  test::TestProgram program("<Screen>a<Screen>b<Screen>c");
  program.loadMessages();
  program.dir().write("t.tov",
                      "Ge 1\r\n31\r\nGe 2\r\nx\r\nGe 3\r\n\r\nGe 4\r\n24 \r\nGe 5\r\n  7\r\n");
  ProgramState& s = program.state();
  s.tovName = "t.tov";
  s.verseTable.bind("t.tov");
  const TableNotices found = checkVerseTable(s);
  EXPECT_EQ(program.keys().presentCount(), 0u);  // the loader only returns its notices
  showTableNotices(s, found);
  EXPECT_TRUE(s.job.tableError);
  EXPECT_FALSE(s.verseTable.isOpen());
  EXPECT_EQ(program.keys().keysLeft(), 0u);
  const auto& notices = program.keys().snapshots();
  ASSERT_EQ(notices.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // The faulty records are chapters 2 to 4, so notice 0 belongs to Ge 2.
    const std::string label = "Ge " + std::to_string(i + 2);
    EXPECT_NE(notices[i].find(std::string(s.msg(msg::kFaultyRecord)) + "t.tov."),
              std::string::npos);
    EXPECT_NE(notices[i].find(std::string(s.msg(msg::kVerseCountOfChapter)) + label +
                              std::string(s.msg(msg::kIsNotANumber)) +
                              std::string(s.msg(msg::kPressAnyKey))),
              std::string::npos)
        << notices[i];
  }
}

// The check looks only at the form of each count; no book table is loaded here, and a single
// record still passes.
TEST(VerseTable, ANumberOfRecordsThatDoesNotMatchTheBooksPasses) {
  test::TestProgram program;  // no keys: a notice would fail the test
  program.dir().write("t.tov", "Ge 1\r\n31\r\n");
  ProgramState& s = program.state();
  s.verseTable.bind("t.tov");
  showTableNotices(s, checkVerseTable(s));
  EXPECT_FALSE(s.job.tableError);
}

TEST(StandardTables, TheShippedFilesHold83BooksAnd1397ChaptersWithoutAFault) {
  test::TestProgram program;  // no keys: a notice would fail the test
  program.dir().addReferenceFiles();
  ProgramState& s = program.state();
  s.programDir = program.dir().path().string();
  // No column is chosen in this test, so it relies on a fresh state loading into the standard one.
  s.dataFile.bind(referencePath(s, "bible.tob"));
  showTableNotices(s, loadBookTable(s));
  s.verseTable.bind(referencePath(s, "bible.tov"));
  showTableNotices(s, checkVerseTable(s));
  EXPECT_FALSE(s.job.tableError);
  EXPECT_EQ(s.loadIndex - 1, 83);
  EXPECT_EQ(s.books.at(57, BookTable::kStandard).abbrev, "Mt");

  int chapters = 0;
  int verses = 0;
  // The check has read the table to its end, so it is opened again to read from the first record.
  openVerseTable(s);
  for (int book = 1; book <= 83; ++book) {
    for (int chapter = 1; chapter <= s.books.at(book, BookTable::kStandard).chapterCount;
         ++chapter) {
      ++chapters;
      // Records carry no link to a book except their order, so one is read for each chapter. A
      // wrong chapter count would shift all later books and show up in the end-of-file check or
      // the totals.
      const int32_t count = readVerseRecord(s);
      EXPECT_GT(count, 0) << "book " << book << " chapter " << chapter;
      // Books 40 to 56, the apocrypha range of the menu, count as chapters but are left out of the
      // verse total.
      if (book <= 39 || book >= 57) verses += count;
    }
  }
  EXPECT_TRUE(s.verseTable.eof());
  EXPECT_EQ(chapters, 1397);
  EXPECT_EQ(verses, 31102);
}

}  // namespace
}  // namespace kelvoran

namespace kelvoran {
namespace {

// A table of more books than the program keeps loads its first 10000, with one notice; a table
// of exactly that many says nothing.
TEST(BookTable, ATableIsLoadedUpToItsFirst10000Books) {
  // The longer table gets one key for its single notice; the exact one gets none, so a notice
  // there would have no key to answer it.
  for (const int books : {BookTable::kMaxBooks, BookTable::kMaxBooks + 5}) {
    test::TestProgram program(books > BookTable::kMaxBooks ? "x" : "");
    program.loadMessages();
    std::string tob;
    // The remainder keeps abbreviations within the 5 characters a row holds. Names repeat, with
    // books 1 and 1001 both B1, and the loader accepts that.
    for (int book = 1; book <= books; ++book)
      tob.append("B").append(std::to_string(book % 1000)).append("\r\n1\r\n");
    program.dir().write("big.tob", tob);
    ProgramState& s = program.state();
    loadFile(s, "big.tob", BookTable::kUser);
    // Surplus books bring a notice but do not count as a fault, so the flag stays clear.
    EXPECT_FALSE(s.job.tableError);
    EXPECT_EQ(s.loadIndex, BookTable::kMaxBooks + 1) << books;
    EXPECT_EQ(s.books.rows.size(), static_cast<size_t>(BookTable::kMaxBooks)) << books;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << books;
    if (books > BookTable::kMaxBooks) {
      EXPECT_EQ(program.row(3), "  Book table big.tob: only the first 10000 books are used." +
                                    std::string(s.msg(msg::kPressAnyKey)));
    }
  }
}

}  // namespace
}  // namespace kelvoran
