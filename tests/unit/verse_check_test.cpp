// The verse completeness check against the shipped tables: the reading of reference lines, a
// table of small EXP files built from Ruth with one fault each, and a whole Bible made from the
// shipped tables, which must be complete.
#include "check/verse_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "check/versification.h"
#include "core/program_state.h"
#include "core/reference_files.h"
#include "data/book_table.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

using test::Lines;

// The shipped tables, loaded as start-up loads them, in a directory of their own.
class StandardTables {
 public:
  // The order matters: the reference files must stand in the directory before the book table is
  // bound and loaded, and loadBookTable must have run before the verse counts are read, because it
  // leaves loadIndex one past the last book. With the shipped tables loadIndex - 1 is therefore
  // 83, the number of books.
  StandardTables() {
    program_.dir().addReferenceFiles();
    program_.loadMessages();
    ProgramState& s = program_.state();
    s.tobName = "bible.tob";
    s.dataFile.bind(referencePath(s, "bible.tob"));
    s.tableChoice = BookTable::kStandard;
    loadBookTable(s);
    outcome_ = readStandardVersification(s, s.loadIndex - 1, table_);
  }
  // A fatal assertion of gtest cannot stand in a constructor, so the outcome is kept here and a
  // test asserts kLoaded before it calls verify().
  TableOutcome outcome() const { return outcome_; }
  const Versification& table() const { return table_; }

  // Writes the EXP file and verifies it; the report's lines go to `report`.
  VerseCheckCounts verify(const std::string& name, const std::string& bytes, Lines& report) {
    // A second call with the same name replaces the file of the first, so a loop over cases can
    // use one name throughout while the tables stay loaded.
    program_.dir().write(name, bytes);
    TextFile exp(program_.state().files);
    exp.bind(name);
    exp.openRead();
    // The callback gets a view, so the line is copied into `report`, which outlives the call. The
    // name is passed beside the open file because the report lines begin with it.
    return verifyVerses(exp, name, table_,
                        [&](std::string_view line) { report.emplace_back(line); });
  }

 private:
  test::TestProgram program_;
  Versification table_;
  TableOutcome outcome_ = TableOutcome::kTooLarge;
};

// Both parts are written out verbatim, so a case can put any spelling in `ref` and any number of
// lines, or none, in `body`. The default body gives a verse two lines in the file; another body
// shifts the line numbers of what follows.
struct Verse {
  std::string ref;                     // what follows "$$$ "
  std::string body = "Some text\r\n";  // the lines up to the next reference line
};
using Verses = std::vector<Verse>;

// verseCounts[0] belongs to chapter 1, so {21} for Ob gives Ob 1:1 to Ob 1:21, and four counts
// give four chapters.
Verses bookVerses(const std::string& book, const std::vector<int>& verseCounts) {
  Verses verses;
  for (size_t chapter = 1; chapter <= verseCounts.size(); ++chapter)
    for (int verse = 1; verse <= verseCounts[chapter - 1]; ++verse)
      verses.push_back({book + " " + std::to_string(chapter) + ":" + std::to_string(verse)});
  return verses;
}

// Ruth has 85 verses, on two lines each: Ru 1:v is on line 2v-1, Ru 2:v on 43+2v, Ru 3:v on
// 89+2v, Ru 4:v on 125+2v.
Verses ruth() {
  // The counts must agree with the shipped tables, 22 + 23 + 18 + 22 = 85, or the case "complete"
  // would report verses missing or beyond the table.
  return bookVerses("Ru", {22, 23, 18, 22});
}

std::string expFile(const Verses& verses) {
  std::string out;
  // Nothing is put between verses: a body must bring its own line end, and an empty body leaves
  // two reference lines next to each other or ends the file on one.
  for (const Verse& v : verses) out += "$$$ " + v.ref + "\r\n" + v.body;
  return out;
}

// Compares the text exactly and returns the first match, so after a duplicate is inserted the
// earlier of the two is found.
size_t indexOf(const Verses& verses, const std::string& ref) {
  for (size_t i = 0; i < verses.size(); ++i)
    if (verses[i].ref == ref) return i;
  // Marks the test as failed but lets it go on; index 0 keeps the callers inside the vector as
  // long as it is not empty.
  ADD_FAILURE() << "no verse " << ref;
  return 0;
}
void erase(Verses& verses, const std::string& from, const std::string& to) {
  // Both ends are removed, hence the + 1 for the iterator range: Ru 1:21 to Ru 1:22 are indexes 20
  // and 21, erased as [20, 22). `from` must not stand after `to`.
  verses.erase(verses.begin() + indexOf(verses, from), verses.begin() + indexOf(verses, to) + 1);
}
void insert(Verses& verses, size_t at, const std::string& ref) {
  // The new verse goes before index `at` with the default body, so each verse after it moves down
  // by two lines.
  verses.insert(verses.begin() + at, Verse{ref});
}

// Ruth is book 8 of 83, which leaves the runs 1-7 and 9-83. The line is information, not a
// finding: the case "complete" has it and still expects no findings.
constexpr const char* kRuthOnly = "R.EXP: books not in the file: 1-7 (Ge to Jud), 9-83 (1Sa to Re)";

std::string summary(const std::string& counts) {
  return "R.EXP: " + counts;
}

// The cases fix these rules: one blank ends the marker, so a second one belongs to the book name
// (" Ge"), while blanks before the chapter are dropped. After "$$$ ", a line with a colon that
// does not parse is kNotReference and one without a colon is kOther. A tab makes a line text,
// where spaces alone leave it blank.
TEST(VerseCheck, ReadsReferenceLines) {
  struct Case {
    const char* line;
    LineKind kind;
    // The three parts are compared as text, so leading zeros survive the parsing ("012"). They
    // stay empty for the other kinds, where they are not compared.
    const char* book = "";
    const char* chapter = "";
    const char* verse = "";
  } cases[] = {
      {"$$$ Ge 1:1", LineKind::kReference, "Ge", "1", "1"},
      {"$$$ 1Sa 012:0", LineKind::kReference, "1Sa", "012", "0"},
      {"$$$ Ge   3:16", LineKind::kReference, "Ge", "3", "16"},
      {"$$$ Song of Songs 2:1", LineKind::kReference, "Song of Songs", "2", "1"},
      {"$$$  Ge 1:1", LineKind::kReference, " Ge", "1", "1"},
      {"$$$ Ge 1:", LineKind::kNotReference},
      {"$$$ Ge :1", LineKind::kNotReference},
      {"$$$ Ge1:1", LineKind::kNotReference},
      {"$$$ 1:1", LineKind::kNotReference},
      {"$$$  1:1", LineKind::kNotReference},
      {"$$$ Ge 1:1 ", LineKind::kNotReference},
      {"$$$ Ge +1:1", LineKind::kNotReference},
      {"$$$ Ge 1:-1", LineKind::kNotReference},
      {"$$$ Ge 1:1a", LineKind::kNotReference},
      {"$$$ Ge 1.1", LineKind::kOther},
      {"$$$ 12", LineKind::kOther},
      {"$$$Ge 1:1", LineKind::kOther},
      {"$$$", LineKind::kOther},
      {"$$ Ge 1:1", LineKind::kText},
      {"\tGe 1:1", LineKind::kText},
      {"\t", LineKind::kText},
      {"", LineKind::kBlank},
      {"    ", LineKind::kBlank},
  };
  for (const Case& c : cases) {
    // A new object for each line, so that no part left by an earlier case can satisfy a later one.
    ParsedReference ref;
    EXPECT_EQ(classifyLine(c.line, ref), c.kind) << c.line;
    if (c.kind != LineKind::kReference) continue;
    EXPECT_EQ(ref.book, c.book) << c.line;
    EXPECT_EQ(ref.chapter, c.chapter) << c.line;
    EXPECT_EQ(ref.verse, c.verse) << c.line;
  }
}

// Each case changes a complete Ruth and gives the whole report in order: findings with a line
// number, then missing verses, then books not in the file, then the summary. Gaps are grouped by
// chapter: without Ru 2:1 to Ru 4:3, chapters 2 and 3 share one line (23 + 18 = 41 verses), the
// rest of the gap gets its own (3 verses), and the summary counts 44.
TEST(VerseCheck, FindsEachFaultOfRuth) {
  StandardTables tables;
  ASSERT_EQ(tables.outcome(), TableOutcome::kLoaded);
  // The first part of the summary for cases whose findings, if they have any, fall under the last
  // three counts.
  const std::string clean = "0 out of order, 0 again, 0 beyond the table, 0 no text, ";
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(Verses&);
    Lines report;
    bool findings = true;
  } cases[] = {
      {"complete",
       [](Verses&) {},
       {kRuthOnly, summary("85 references in 1 book; findings: " + clean +
                           "0 unknown books, 0 not references, 0 missing verses")},
       false},
      {"leading zeros",
       [](Verses& v) { v[indexOf(v, "Ru 2:5")].ref = "Ru 02:005"; },
       {kRuthOnly, summary("85 references in 1 book; findings: " + clean +
                           "0 unknown books, 0 not references, 0 missing verses")},
       false},
      {"a verse missing in the middle",
       [](Verses& v) { erase(v, "Ru 2:5", "Ru 2:5"); },
       {"R.EXP: missing Ru 2:5", kRuthOnly,
        summary("84 references in 1 book; findings: " + clean +
                "0 unknown books, 0 not references, 1 missing verse")}},
      {"verses missing at a chapter's end and at another's start",
       [](Verses& v) {
         // The gaps lie in chapters 1 and 3 with chapter 2 complete between them, so they make two
         // lines of two verses each and leave 85 - 4 = 81 references.
         erase(v, "Ru 1:21", "Ru 1:22");
         erase(v, "Ru 3:1", "Ru 3:2");
       },
       {"R.EXP: missing Ru 1:21-22", "R.EXP: missing Ru 3:1-2", kRuthOnly,
        summary("81 references in 1 book; findings: " + clean +
                "0 unknown books, 0 not references, 4 missing verses")}},
      {"a whole chapter missing",
       [](Verses& v) { erase(v, "Ru 2:1", "Ru 2:23"); },
       {"R.EXP: missing Ru 2 (23 verses)", kRuthOnly,
        summary("62 references in 1 book; findings: " + clean +
                "0 unknown books, 0 not references, 23 missing verses")}},
      {"a run of chapters missing, and verses of the next",
       [](Verses& v) { erase(v, "Ru 2:1", "Ru 4:3"); },
       {"R.EXP: missing Ru 2-3 (41 verses)", "R.EXP: missing Ru 4:1-3", kRuthOnly,
        summary("41 references in 1 book; findings: " + clean +
                "0 unknown books, 0 not references, 44 missing verses")}},
      {"a duplicate, also out of order, is reported as again only",
       [](Verses& v) { insert(v, indexOf(v, "Ru 1:6"), "Ru 1:3"); },
       {"R.EXP:11: Ru 1:3: again, first at line 5", kRuthOnly,
        summary("86 references in 1 book; findings: 0 out of order, 1 again, 0 beyond the "
                "table, 0 no text, 0 unknown books, 0 not references, 0 missing verses")}},
      {"two verses swapped",
       [](Verses& v) { std::swap(v[indexOf(v, "Ru 1:7")], v[indexOf(v, "Ru 1:8")]); },
       {"R.EXP:15: Ru 1:7: out of order, after Ru 1:8", kRuthOnly,
        summary("85 references in 1 book; findings: 1 out of order, 0 again, 0 beyond the "
                "table, 0 no text, 0 unknown books, 0 not references, 0 missing verses")}},
      {"a verse and a chapter beyond the table",
       [](Verses& v) {
         insert(v, indexOf(v, "Ru 2:1"), "Ru 1:23");
         v.push_back({"Ru 5:1"});
       },
       {"R.EXP:45: Ru 1:23: beyond Ru 1, which has 22 verses",
        "R.EXP:173: Ru 5:1: beyond Ru, which has 4 chapters", kRuthOnly,
        summary("87 references in 1 book; findings: 0 out of order, 0 again, 2 beyond the "
                "table, 0 no text, 0 unknown books, 0 not references, 0 missing verses")}},
      {"verse 0 and chapter 0",
       [](Verses& v) {
         insert(v, 0, "Ru 1:0");
         // The report gives the number without its zeros, as Ru 0:1. Verse 0 and chapter 0 count
         // as beyond the table in the summary, though their lines are worded differently.
         insert(v, 1, "Ru 000:1");
       },
       {"R.EXP:1: Ru 1:0: not in the table", "R.EXP:3: Ru 0:1: not in the table", kRuthOnly,
        summary("87 references in 1 book; findings: 0 out of order, 0 again, 2 beyond the "
                "table, 0 no text, 0 unknown books, 0 not references, 0 missing verses")}},
      {"unknown books, once each at their first reference, in the order of the file",
       [](Verses& v) {
         insert(v, 2, "Ru 1:2");
         insert(v, 3, "Xy 1:1");
         insert(v, 8, "Ru 1:1");
         v.push_back({"Zz 3:1"});
         v.push_back({"Xy 9:9"});
       },
       {"R.EXP:5: Ru 1:2: again, first at line 3", "R.EXP:7: Xy: unknown book (2 references)",
        "R.EXP:17: Ru 1:1: again, first at line 1", "R.EXP:177: Zz: unknown book (1 reference)",
        kRuthOnly,
        summary("90 references in 1 book; findings: 0 out of order, 2 again, 0 beyond the "
                "table, 0 no text, 2 unknown books, 0 not references, 0 missing verses")}},
      {"empty verses: empty and blank lines, and nothing at the end; a tab is text",
       [](Verses& v) {
         v[indexOf(v, "Ru 1:5")].body = "\r\n   \r\n";
         v[indexOf(v, "Ru 2:1")].body = "\t\r\n";
         // The file now ends on the reference line of Ru 4:22, so the missing text has to be
         // noticed at the end of the file, with no next reference to reveal it.
         v.back().body = "";
       },
       {"R.EXP:9: Ru 1:5: no text", "R.EXP:170: Ru 4:22: no text", kRuthOnly,
        summary("85 references in 1 book; findings: 0 out of order, 0 again, 0 beyond the "
                "table, 2 no text, 0 unknown books, 0 not references, 0 missing verses")}},
      {"malformed reference lines, quoted with control bytes escaped; other $$$ lines pass",
       [](Verses& v) {
         v[indexOf(v, "Ru 1:2")].body = "$$$ Ru 1:\r\n$$$ 12\r\n";
         // The malformed line is all that Ru 1:3 has, and "0 no text" shows that it counts as the
         // verse's text. The blank after \x01 also ends the escape in the source.
         v[indexOf(v, "Ru 1:3")].body = "$$$ Ru\x01 1:x\r\n";
       },
       {"R.EXP:4: not a reference: $$$ Ru 1:", "R.EXP:7: not a reference: $$$ Ru\\x01 1:x",
        kRuthOnly,
        summary("85 references in 1 book; findings: " + clean +
                "0 unknown books, 2 not references, 0 missing verses")}},
  };
  for (const Case& c : cases) {
    Verses verses = ruth();
    c.change(verses);
    Lines report;
    const VerseCheckCounts counts = tables.verify("R.EXP", expFile(verses), report);
    // Comparing whole lists also catches an extra line or a changed order.
    EXPECT_EQ(report, c.report) << c.name;
    EXPECT_EQ(counts.hasFindings(), c.findings) << c.name;
  }
}

TEST(VerseCheck, BooksLineAndFilesWithoutReferences) {
  StandardTables tables;
  ASSERT_EQ(tables.outcome(), TableOutcome::kLoaded);
  struct Case {
    const char* name;
    std::string exp;
    Lines report;
    // True even where the summary counts nothing: a file without reference lines is a finding in
    // itself. Only the case with three known, complete books expects false. Verses of absent books
    // are not counted as missing, as the case with only unknown books shows.
    bool findings = true;
  } cases[] = {
      {"some books: single books and runs",
       expFile(ruth()) + expFile(bookVerses("Ob", {21})) + expFile(bookVerses("Jude", {25})),
       {"R.EXP: books not in the file: 1-7 (Ge to Jud), 9-30 (1Sa to Am), 32-81 (Jon to 3Jo), "
        "83 (Re)",
        summary("131 references in 3 books; findings: 0 out of order, 0 again, 0 beyond the "
                "table, 0 no text, 0 unknown books, 0 not references, 0 missing verses")},
       false},
      {"only unknown books: every book of the table is not in the file",
       "$$$ Xy 1:1\r\ntext\r\n",
       {"R.EXP:1: Xy: unknown book (1 reference)", "R.EXP: books not in the file: 1-83 (Ge to Re)",
        summary("1 reference in 0 books; findings: 0 out of order, 0 again, 0 beyond the "
                "table, 0 no text, 1 unknown book, 0 not references, 0 missing verses")}},
      {"an RTF job's EXP file",
       "Index\r\n$$$ 1\r\n\\bEntry\\b one\r\n$$$ 2\r\nEntry two\r\n",
       {"R.EXP: no reference lines",
        summary("0 references in 0 books; findings: 0 out of order, 0 again, 0 beyond the "
                "table, 0 no text, 0 unknown books, 0 not references, 0 missing verses")}},
      {"an empty file",
       "",
       {"R.EXP: no reference lines",
        summary("0 references in 0 books; findings: 0 out of order, 0 again, 0 beyond the "
                "table, 0 no text, 0 unknown books, 0 not references, 0 missing verses")}},
  };
  for (const Case& c : cases) {
    Lines report;
    const VerseCheckCounts counts = tables.verify("R.EXP", c.exp, report);
    EXPECT_EQ(report, c.report) << c.name;
    EXPECT_EQ(counts.hasFindings(), c.findings) << c.name;
  }
}

// The text stream hands a Unix text and a byte order mark over as a DOS text: the same report,
// line numbers included.
TEST(VerseCheck, UnixTextWithByteOrderMarkGivesTheSameReport) {
  StandardTables tables;
  ASSERT_EQ(tables.outcome(), TableOutcome::kLoaded);
  Verses verses = ruth();
  erase(verses, "Ru 2:5", "Ru 2:5");
  // One fault is reported with a line number and the other without, so the comparison covers both
  // kinds.
  std::swap(verses[indexOf(verses, "Ru 1:7")], verses[indexOf(verses, "Ru 1:8")]);
  const std::string dos = expFile(verses);
  // If the mark stayed in front of the first "$$$ ", that line would no longer begin as a
  // reference and Ru 1:1 would be missing.
  std::string unix = "\xEF\xBB\xBF";
  for (const char c : dos)
    if (c != '\r') unix += c;
  Lines dosReport, unixReport;
  tables.verify("R.EXP", dos, dosReport);
  tables.verify("R.EXP", unix, unixReport);
  // Stops the test before the two indexes below could run past the end.
  ASSERT_GE(dosReport.size(), 2u);
  EXPECT_EQ(dosReport[0], "R.EXP:15: Ru 1:7: out of order, after Ru 1:8");
  EXPECT_EQ(dosReport[1], "R.EXP: missing Ru 2:5");
  EXPECT_EQ(unixReport, dosReport);
}

TEST(VerseCheck, NamesAreEscaped) {
  // Some systems, Windows among them, refuse control characters in file names, so the test is
  // skipped there before it writes anything.
  if (!test::canNameFile("a\x1b.EXP")) GTEST_SKIP() << "the system keeps no such name";
  StandardTables tables;
  ASSERT_EQ(tables.outcome(), TableOutcome::kLoaded);
  Lines report;
  tables.verify("a\x1b.EXP", "$$$ X\x9b 1:1\r\ntext\r\n", report);
  ASSERT_FALSE(report.empty());
  // Both the file name and the book name are escaped, each byte as a backslash, an x and two
  // lower-case hex digits.
  EXPECT_EQ(report[0], "a\\x1b.EXP:1: X\\x9b: unknown book (1 reference)");
}

// One verse per line, for every verse of the shipped tables, read from the two files here as
// plain lines rather than through the program's loaders.
TEST(VerseCheck, WholeBibleFromTheShippedTablesIsComplete) {
  StandardTables tables;
  ASSERT_EQ(tables.outcome(), TableOutcome::kLoaded);
  const auto readShared = [](const char* name) {
    std::ifstream in(test::shareDir() / name, std::ios::binary);
    return test::splitLines(std::string(std::istreambuf_iterator<char>(in), {}));
  };
  const Lines tob = readShared("bible.tob"), tov = readShared("bible.tov");
  // bible.tob has two lines for a book, the abbreviation and the number of chapters.
  ASSERT_EQ(tob.size(), 2u * 83);
  std::string exp;
  // Index into the lines of bible.tov, two for a chapter with the verse count on the second. It
  // runs on from book to book and is not reset, since the chapters follow one another in the order
  // of the book table.
  size_t record = 0;
  int verses = 0;
  for (size_t book = 0; book < tob.size(); book += 2) {
    for (int chapter = 1; chapter <= std::stoi(tob[book + 1]); ++chapter, record += 2) {
      ASSERT_LT(record + 1, tov.size());
      for (int verse = 1; verse <= std::stoi(tov[record + 1]); ++verse, ++verses)
        exp += "$$$ " + tob[book] + " " + std::to_string(chapter) + ":" + std::to_string(verse) +
               "\r\nA verse\r\n";
    }
  }
  // The chapter counts of the one table must use up the other exactly; left-over lines would mean
  // that the two do not fit together.
  ASSERT_EQ(record, tov.size());
  Lines report;
  const VerseCheckCounts counts = tables.verify("BIBLE.EXP", exp, report);
  // The summary is the only line, because with 83 books present there is no line for books not in
  // the file.
  EXPECT_EQ(report, Lines{"BIBLE.EXP: " + std::to_string(verses) +
                          " references in 83 books; findings: 0 out of order, 0 again, 0 beyond "
                          "the table, 0 no text, 0 unknown books, 0 not references, 0 missing "
                          "verses"});
  EXPECT_FALSE(counts.hasFindings());
  // Compares the total from the program's loaders with the count made here from the plain lines.
  EXPECT_EQ(tables.table().verseTotal(), static_cast<uint32_t>(verses));
}

}  // namespace
}  // namespace kelvoran
