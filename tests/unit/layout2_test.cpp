// The layout #2 converter: references counted from the book and verse tables, chapters and
// books in step with them, the second part after books 40 to 56, the length warnings, the
// over-long line, the early returns, and the job log's summary.
#include "convert/layout2.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "check/check_offer.h"
#include "convert/layout_detection.h"
#include "core/program_state.h"
#include "core/reference_files.h"
#include "data/book_range.h"
#include "data/book_table.h"
#include "data/substitution_table.h"
#include "file_faults.h"
#include "test_support.h"

namespace kelvoran {
namespace {

struct Book {
  std::string abbrev;
  std::vector<int> verses;  // per chapter
};

// The user table pair "t" of the current directory.
void writeUserTable(test::TempDir& dir, const std::vector<Book>& books) {
  std::string tob, tov;
  for (const Book& book : books) {
    tob += book.abbrev + "\r\n" + std::to_string(book.verses.size()) + "\r\n";
    for (size_t chapter = 0; chapter < book.verses.size(); ++chapter)
      tov += book.abbrev + " " + std::to_string(chapter + 1) + "\r\n" +
             std::to_string(book.verses[chapter]) + "\r\n";
  }
  dir.write("t.tob", tob);
  dir.write("t.tov", tov);
}

std::string lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "v" + std::to_string(i) + "\r\n";
  return text;
}

std::vector<std::string> referenceLines(const std::string& exp) {
  std::vector<std::string> refs;
  for (size_t at = 0; at < exp.size();) {
    const size_t end = exp.find("\r\n", at);
    const std::string line = exp.substr(at, end - at);
    if (line.starts_with("$$$")) refs.push_back(line);
    at = end == std::string::npos ? exp.size() : end + 2;
  }
  return refs;
}

// A state with the messages, the substitution list and the standard book table loaded, as after
// start-up, and GEN.TXT
// opened and found to be of layout #2.
class Layout2Job {
 public:
  Layout2Job(const std::string& keys, const std::string& source) : program_(keys) {
    program_.dir().addReferenceFiles();
    program_.loadMessages();
    ProgramState& s = program_.state();
    loadSubstitutionTable(s);
    s.tobName = "bible.tob";
    s.dataFile.bind(referencePath(s, s.tobName));
    s.tableChoice = BookTable::kStandard;
    loadBookTable(s);
    program_.dir().write("GEN.TXT", source);
  }

  // Detects and converts GEN.TXT; the last job of a test has used every key.
  void run(bool lastJob = true) {
    ProgramState& s = program_.state();
    s.fileName = "GEN.TXT";
    detectTxtLayout(s);
    EXPECT_TRUE(s.job.isCounted);
    convertLayout2(s);
    offerCheckPass(s);
    EXPECT_FALSE(s.jobFiles.sourceFile.isOpen());
    EXPECT_FALSE(s.verseTable.isOpen());
    if (lastJob) {
      EXPECT_EQ(program_.keys().keysLeft(), 0u);
    }
  }

  ProgramState& state() { return program_.state(); }
  test::TempDir& dir() { return program_.dir(); }
  std::string message(int number) { return std::string(state().msg(number)); }

 private:
  test::TestProgram program_;
};

TEST(Layout2, LinesAreNumberedFromTheTablesAndTheirEndIsComparedWithTheTable) {
  struct Case {
    const char* name;
    const char* menuKeys;
    std::vector<Book> table;  // the user table "t", when the keys choose it
    std::string source;
    size_t refCount;
    std::vector<std::string> lastRefs;
    int warning;                // 36 (the text ended early), 38 (text left over) or 0
    int summary;                // books completed
    const char* tob = nullptr;  // a book table written over the one made from table
  } cases[] = {
      {"the 32nd line begins chapter 2",
       "O",
       {},
       lines(32),
       32,
       {"$$$ Ge 1:30", "$$$ Ge 1:31", "$$$ Ge 2:1"},
       36,
       0},
      {"a text ending inside the first chapter",
       "ut<Enter>",
       {{"Aa", {25}}},
       lines(20),
       20,
       {"$$$ Aa 1:20"},
       36,
       0},
      {"fewer lines than the chapter before has verses",
       "ut<Enter>",
       {{"Aa", {31, 25}}},
       lines(51),
       51,
       {"$$$ Aa 2:19", "$$$ Aa 2:20"},
       36,
       0},
      {"more lines than the chapter before has verses",
       "ut<Enter>",
       {{"Aa", {10, 25}}},
       lines(30),
       30,
       {"$$$ Aa 2:20"},
       0,
       0},
      {"the exact end of a chapter before the end of the range",
       "ut<Enter>",
       {{"Aa", {3, 5}}, {"Bb", {2}}},
       lines(3),
       3,
       {"$$$ Aa 1:3"},
       0,
       0},
      {"chapters and books in step with the tables",
       "ut<Enter>",
       {{"Aa", {1, 1}}, {"Bb", {2}}, {"Cc", {1}}},
       lines(5),
       5,
       {"$$$ Aa 1:1", "$$$ Aa 2:1", "$$$ Bb 1:1", "$$$ Bb 1:2", "$$$ Cc 1:1"},
       0,
       3},
      {"text left over after the range",
       "ut<Enter>",
       {{"Aa", {2}}},
       "a\r\nb\r\n\r\n  c\r\n",
       2,
       {"$$$ Aa 1:1", "$$$ Aa 1:2"},
       38,
       1},
      {"only blank lines left over",
       "ut<Enter>",
       {{"Aa", {2}}},
       "a\r\nb\r\n\r\n   \r\n",
       2,
       {"$$$ Aa 1:2"},
       0,
       1},
      {"an empty source", "ut<Enter>", {{"Aa", {2}}}, "", 0, {}, 36, 0},
      {"a verse table shorter than the books: one line per chapter",
       "ut<Enter>",
       {{"Aa", {2}}},
       lines(5),
       4,
       {"$$$ Aa 1:2", "$$$ Bb 1:1", "$$$ Bb 2:1"},
       38,
       2,
       "Aa\r\n1\r\nBb\r\n2\r\n"},
  };
  for (const Case& c : cases) {
    const bool notice = c.warning != 0;
    Layout2Job job(std::string(c.menuKeys) + "n" + (notice ? "x" : ""), c.source);
    if (!c.table.empty()) writeUserTable(job.dir(), c.table);
    if (c.tob) job.dir().write("t.tob", c.tob);
    job.run();
    ProgramState& s = job.state();
    EXPECT_TRUE(s.job.expCreated && s.job.jobDone) << c.name;
    EXPECT_EQ(s.job.logHasEntries, notice) << c.name;
    const std::vector<std::string> refs = referenceLines(job.dir().read("GEN.EXP"));
    EXPECT_EQ(refs.size(), c.refCount) << c.name;
    if (refs.size() >= c.lastRefs.size()) {
      EXPECT_EQ(std::vector<std::string>(refs.end() - c.lastRefs.size(), refs.end()), c.lastRefs)
          << c.name;
    }
    const std::string log = job.dir().read("GEN.LOG");
    EXPECT_NE(log.find(job.message(65) + job.message(69) + "#2\r\n"), std::string::npos);
    for (int warning : {36, 38})
      EXPECT_EQ(
          log.find(job.message(warning) + "\r\n" + job.message(37) + "\r\n") != std::string::npos,
          warning == c.warning)
          << c.name << " message " << warning;
    EXPECT_NE(log.find("\r\n" + std::to_string(c.summary) + job.message(56) + "\r\n"),
              std::string::npos)
        << c.name;
    EXPECT_EQ(log.find(job.message(78)), std::string::npos) << c.name;
  }
}

TEST(Layout2, EveryLineIsAVerseAndKeepsItsText) {
  Layout2Job job("Onx", "In the beginning\r\n\r\n  And the earth\r\n");
  job.run();
  EXPECT_EQ(
      job.dir().read("GEN.EXP"),
      "$$$ Ge 1:1\r\nIn the beginning\r\n$$$ Ge 1:2\r\n\r\n$$$ Ge 1:3\r\n  And the earth\r\n");
}

TEST(Layout2, AYesToTheCheckQuestionChecksTheNewExpFile) {
  Layout2Job job("OJx", "In the beginning ,God\r\n");
  job.run();
  EXPECT_EQ(job.dir().read("GEN.EXP"), "$$$ Ge 1:1\r\nIn the beginning, God\r\n");
  EXPECT_EQ(job.dir().read("GEN.SAV"), "$$$ Ge 1:1\r\nIn the beginning ,God\r\n");
  EXPECT_TRUE(job.state().job.jobDone);
}

TEST(Layout2, WithoutBooks40To56TheTextRunsFromBook39IntoBook57) {
  Layout2Job job("Wnx", "");
  ProgramState& s = job.state();
  int oldTestament = 0;
  openVerseTable(s);
  for (int book = 1; book <= 39; ++book)
    for (int c = 1; c <= s.books.at(book, BookTable::kStandard).chapterCount; ++c)
      oldTestament += readVerseRecord(s);
  s.verseTable.close();
  job.dir().write("GEN.TXT", lines(oldTestament + 26));
  job.run();
  const std::vector<std::string> refs = referenceLines(job.dir().read("GEN.EXP"));
  ASSERT_EQ(refs.size(), static_cast<size_t>(oldTestament + 26));
  EXPECT_EQ(refs[oldTestament - 1], "$$$ Mal 4:6");
  EXPECT_EQ(refs[oldTestament], "$$$ Mt 1:1");
  EXPECT_EQ(refs[oldTestament + 25], "$$$ Mt 2:1");
  const std::string log = job.dir().read("GEN.LOG");
  EXPECT_NE(log.find("\r\n39" + job.message(56) + "\r\n"), std::string::npos);
  // One line of Mt 2 against the 25 verses of Mt 1.
  EXPECT_NE(log.find(job.message(36)), std::string::npos);
}

TEST(Layout2, AnOverlongLineKeepsItsFirst25000CharactersAndIsWarnedWithItsReference) {
  Layout2Job job("ut<Enter>nx", "a\r\n" + std::string(30000, 'x') + "\r\n");
  writeUserTable(job.dir(), {{"Aa", {2}}});
  job.run();
  EXPECT_EQ(job.dir().read("GEN.EXP"),
            "$$$ Aa 1:1\r\na\r\n$$$ Aa 1:2\r\n" + std::string(25000, 'x') + "\r\n");
  const std::string log = job.dir().read("GEN.LOG");
  EXPECT_NE(log.find(job.message(33) + "Aa 1:2" + job.message(34) + "\r\n" + job.message(35)),
            std::string::npos);
  EXPECT_TRUE(job.state().job.logHasEntries);
}

TEST(Layout2, AnAbandonedJobWritesNothingAndLeavesNoFileOpen) {
  struct Case {
    const char* name;
    const char* keys;
    bool expDirectory;  // GEN.EXP cannot be created
    bool fault;
  } cases[] = {
      {"the menu is left with Q", "q", false, false},
      {"a faulty user table", "ubad<Enter>xo", false, true},
      {"the EXP file cannot be created", "O", true, false},
  };
  for (const Case& c : cases) {
    Layout2Job job(c.keys, lines(3));
    job.dir().write("bad.tob", "Aa\r\nx\r\n");
    if (c.expDirectory) std::filesystem::create_directory(job.dir().path() / "GEN.EXP");
    job.run();
    ProgramState& s = job.state();
    EXPECT_EQ(s.job.tableError, c.fault) << c.name;
    EXPECT_FALSE(s.job.expCreated || s.job.jobDone) << c.name;
    EXPECT_EQ(job.dir().exists("GEN.EXP"), c.expDirectory) << c.name;
    EXPECT_FALSE(job.dir().exists("GEN.LOG") || job.dir().exists("GEN.LOW")) << c.name;
  }
}

TEST(Layout2, AfterAFaultyUserTableTheNextJobAsksForATableAgainAndRuns) {
  // The second job's dialog gives an empty name its notice, as on a first try.
  Layout2Job job(
      "ubad<Enter>xq"
      "u<Enter>xt<Enter>n",
      lines(2));
  job.dir().write("bad.tob", "Aa\r\nx\r\n");
  writeUserTable(job.dir(), {{"Aa", {2}}});
  job.run(false);
  ProgramState& s = job.state();
  EXPECT_TRUE(s.job.tableError);
  s.job.tableError = false;  // the dispatch of the next job clears the flag
  job.run();
  EXPECT_TRUE(s.job.jobDone);
  EXPECT_FALSE(s.job.tableError);
  EXPECT_EQ(referenceLines(job.dir().read("GEN.EXP")),
            (std::vector<std::string>{"$$$ Aa 1:1", "$$$ Aa 1:2"}));
}

}  // namespace
}  // namespace kelvoran

namespace kelvoran {
namespace {

// The warning of a text cut at a Ctrl-Z follows the warning of its length.
TEST(Layout2, ATextThatEndsAtACtrlZWithMoreBehindItIsWarnedAfterItsLength) {
  Layout2Job job("Onx", lines(3) + "\x1a" + lines(40));
  job.run();
  const std::string log = job.dir().read("GEN.LOG");
  const size_t length = log.find(job.message(36));
  const size_t cut =
      log.find(" The source text ends at a Ctrl-Z in line 4; the rest was not converted.");
  EXPECT_NE(length, std::string::npos) << log;
  EXPECT_NE(cut, std::string::npos) << log;
  EXPECT_LT(length, cut) << log;
  EXPECT_EQ(referenceLines(job.dir().read("GEN.EXP")).size(), 3u);
}

// A count from the book table far beyond the verse table (2,000,000,000 chapters for book 40)
// ends at the end of the verse table, as if every record past it read 0. The limit on the file
// operations ends the test should the skip read on.
TEST(Layout2, AChapterCountBeyondTheVerseTableEndsAtItsEnd) {
  test::TestProgram program("Wn");
  program.dir().addReferenceFiles();
  program.loadMessages();
  std::string tob = program.dir().read("bible.tob");
  const size_t book40 = tob.find("1Es\r\n9\r\n");
  ASSERT_NE(book40, std::string::npos);
  tob.replace(book40, 8, "1Es\r\n2000000000\r\n");
  program.dir().write("bible.tob", tob);
  ProgramState& s = program.state();
  loadSubstitutionTable(s);
  s.tobName = "bible.tob";
  s.dataFile.bind(referencePath(s, s.tobName));
  s.tableChoice = BookTable::kStandard;
  loadBookTable(s);
  ASSERT_EQ(s.books.at(40, BookTable::kStandard).chapterCount, 2000000000);
  program.dir().write("GEN.TXT", lines(23200));  // a little past the Old Testament
  test::FileFaults faults(s.files);
  faults.failOperation(1000000);
  s.fileName = "GEN.TXT";
  detectTxtLayout(s);
  convertLayout2(s);
  offerCheckPass(s);
  EXPECT_TRUE(s.job.jobDone);
  const std::vector<std::string> refs = referenceLines(program.dir().read("GEN.EXP"));
  EXPECT_EQ(refs.size(), 23200u);
  EXPECT_NE(std::find(refs.begin(), refs.end(), "$$$ Mt 1:1"), refs.end())
      << "the New Testament follows";
  EXPECT_EQ(program.keys().keysLeft(), 0u);
}

}  // namespace
}  // namespace kelvoran
