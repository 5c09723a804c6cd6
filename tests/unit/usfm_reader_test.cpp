// The USFM reader and the verse writer behind it: a table of small texts, each showing one rule
// of the conversion, with the EXP file and the warning-log lines it must give; the refusal of a
// text without \id; the job log's layout line.
#include "convert/usfm_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "batch_support.h"
#include "check/check_offer.h"
#include "convert/published_job.h"
#include "core/program_state.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// What one conversion leaves behind. convert() fills it by position, so a field added or moved
// here must be added or moved in its return statement too.
struct Result {
  std::string exp;
  std::string warnings;  // the lines between the warning log's title and message 78, joined
  std::string log;
  // Taken from the job state, so a refusal can be told from a conversion that merely gave no text.
  bool refused = false;
};

void loadStandardBooks(ProgramState& s) {
  const test::Lines lines = test::splitLines(test::readFile(test::shareDir() / "bible.tob"));
  // Testing at + 1 keeps a last line without its partner from being stored as a book, and an empty
  // file stores nothing.
  for (size_t at = 0; at + 1 < lines.size(); at += 2)
    s.books.store(static_cast<int>(at / 2) + 1, BookTable::kStandard).abbrev = lines[at];
}

// Cuts the warnings out of a job log by the texts around them. If either text is missing the
// result is empty, the same as for a section with nothing in it.
std::string warningLines(const std::string& log) {
  const size_t title = log.find("Warnings: \r\n");
  const size_t end = log.find(" End of the conversion warnings.");
  if (title == std::string::npos || end == std::string::npos) return {};
  // 12 is the length of the title searched for above, its blank and CR LF included; the two
  // numbers must change together with that text.
  std::string lines = log.substr(title + 12, end - title - 12);
  const std::string notRun = " The EXP check was not run.\r\n";
  // The line about the check is no warning of the conversion. It is dropped only where it ends the
  // section, so the expected texts in the tables need not repeat it.
  if (lines.size() >= notRun.size() && lines.ends_with(notRun))
    lines.resize(lines.size() - notRun.size());
  return lines;
}

// Runs one source through the conversion and the check offer in a program of its own, so no state
// passes from one case to the next. Messages and book abbreviations are loaded first because the
// warnings and reference lines are made from them. The keys are the answers typed during the run:
// two for a source that is converted, one for a source that is refused.
Result convert(const std::string& source, const std::string& keys = "nx") {
  test::TestProgram program(keys);
  program.loadMessages();
  loadStandardBooks(program.state());
  program.dir().write("GEN.usfm", source);
  ProgramState& s = program.state();
  s.fileName = "GEN.usfm";
  convertPublished(s, PublishedKind::Usfm);
  offerCheckPass(s);
  // A key left over means that a question the test counted on was not asked.
  EXPECT_EQ(program.keys().keysLeft(), 0u) << source;
  // Neither a finished nor a refused conversion may leave a hidden file beside the source.
  EXPECT_TRUE(test::hiddenFiles(program.dir().path()).empty()) << source;
  const std::string log = program.dir().read("GEN.log");
  return {program.dir().read("GEN.exp"), warningLines(log), log, s.job.sourceRefused};
}

// Every line feed with a carriage return in front of it.
std::string withCrLf(const std::string& text) {
  std::string out;
  for (size_t at = 0; at < text.size(); ++at) {
    // The test for at == 0 comes first because there is no character before it to look at. A CR LF
    // already there stays as it is, and so does a lone carriage return.
    if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) out += '\r';
    out += text[at];
  }
  return out;
}

// Both the EXP text and the warnings are compared whole, so a row with an empty last column also
// demands that the conversion gives no warning. To cover a new rule, add a row; the loop below
// runs it with both kinds of line end.
TEST(UsfmReader, EachRuleOfTheConversion) {
  struct Case {
    const char* name;
    std::string source;
    // For example, "\v 015a-16" in chapter 11 of SIR gives "Sir 11:15": leading zeros and the
    // letter go, and the first verse of the bridge names the line. In added text, "is \add now
    // \add* is" gives "is {now} is", the blank inside the closing marker moving out of the brace
    // and joining the next one.
    std::string exp;
    // Lines stand in the order in which the log has them. Unknown markers come in the order of
    // their first use, and closing markers are not counted: \xyz, \xyz* and a second \xyz make 2
    // times.
    std::string warnings;
  } cases[] = {
      {"verses and chapters",
       "\\id GEN\n\\c 1\n\\p\n\\v 1 In the\nbeginning\n\\v 2 Earth\n\\c 2\n\\v 1 Two",
       "$$$ Ge 1:1\r\nIn the beginning\r\n$$$ Ge 1:2\r\nEarth\r\n$$$ Ge 2:1\r\nTwo\r\n", ""},
      {"headings and introductions left out, the verse goes on",
       "\\id GEN x\n\\h Gen\n\\mt1 Genesis\n\\ip Intro \\f + \\ft n\\f*\n\\c 1\n\\s1 Head\n\\p\n"
       "\\v 1 A\n\\s2 Mid \\x - \\xt 1:1\\x*\n\\p B",
       "$$$ Ge 1:1\r\nA B\r\n", " Notes left out: 1 footnote, 1 cross reference.\r\n"},
      {"notes and left-out stretches",
       "\\id GEN\n\\c 1\n\\v 1 A\\f + \\fr 1:1 \\ft note\\f* b \\x - \\xo 1 \\x*c \\va 2\\va* d "
       "\\fig x|y\\fig*",
       "$$$ Ge 1:1\r\nA b c d\r\n", " Notes left out: 1 footnote, 1 cross reference.\r\n"},
      {"added stretches and their blanks",
       "\\id GEN\n\\c 1\n\\v 1 is \\add now \\add* is \\add \\add*x \\add a \\+add b\\+add*\\add*",
       "$$$ Ge 1:1\r\nis {now} is x {a {b}}\r\n", ""},
      {"an added stretch not closed", "\\id GEN\n\\c 1\n\\v 4 A \\add b \\add c\n\\v 5 d",
       "$$$ Ge 1:4\r\nA {b {c}}\r\n$$$ Ge 1:5\r\nd\r\n",
       " Ge 1:4: \\add is not closed; it was closed at the end of the verse.\r\n"},
      {"a note not closed", "\\id GEN\n\\c 1\n\\v 4 A \\f + b\n\\v 5 d",
       "$$$ Ge 1:4\r\nA\r\n$$$ Ge 1:5\r\nd\r\n",
       " Ge 1:4: a note is not closed; it was left out up to the next verse.\r\n"
       " Notes left out: 1 footnote.\r\n"},
      {"character markers, attributes and milestones",
       "\\id GEN\n\\c 1\n\\v 1 \\wj say \\+nd Lord\\+nd*\\wj* \\w grace|lemma=\"x\"\\w* "
       "\\qt-s |who=\"P\"\\*q\\qt-e\\* \\zaln-s |x\\*w",
       "$$$ Ge 1:1\r\nsay Lord grace q w\r\n", ""},
      {"unknown markers keep their text",
       "\\id GEN\n\\c 1\n\\v 1 \\xyz a\\xyz* \\P b \\zq c \\xyz d", "$$$ Ge 1:1\r\na b c d\r\n",
       " Unknown marker \\xyz (2 times): its text was kept.\r\n"
       " Unknown marker \\P (1 time): its text was kept.\r\n"
       " Unknown marker \\zq (1 time): its text was kept.\r\n"},
      {"tilde, slashes, stray backslash, bar and star",
       "\\id GEN\n\\c 1\n\\v 1 a~b c//d e///f g\\ h | i \\* j",
       "$$$ Ge 1:1\r\na b cd e/f g\\ h | i \\* j\r\n", ""},
      {"blanks before punctuation and braces of the text stay",
       "\\id GEN\n\\c 1\n\\v 1 Oui ! {x}\t\t y", "$$$ Ge 1:1\r\nOui ! {x} y\r\n", ""},
      {"a lettered verse joins the verse before, else starts it",
       "\\id GEN\n\\c 1\n\\v 3 a\n\\v 3b b\n\\v 5a c", "$$$ Ge 1:3\r\na b\r\n$$$ Ge 1:5\r\nc\r\n",
       ""},
      {"bridges, leading zeros and a verse again",
       "\\id SIR\n\\c 11\n\\v 015a-16 a\n\\v 17 b\n\\v 17 c",
       "$$$ Sir 11:15\r\na\r\n$$$ Sir 11:17\r\nb\r\n$$$ Sir 11:17\r\nc\r\n",
       " Sir 11:15-16 is a bridge of verses; its text stands under Sir 11:15.\r\n"},
      {"verse and chapter words that are no numbers",
       "\\id GEN\n\\v x a\n\\c 1\n\\v 5 b \\v x5 c\n\\c x\n\\v 6 d",
       "$$$ Ge 1:5\r\nb c\r\n$$$ Ge 1:6\r\nd\r\n",
       " Ge 0:0: text outside a verse was not converted.\r\n"
       " Ge 1:5: \"\\v x5\" is no verse number; its text joins Ge 1:5.\r\n"
       " Ge 1: \"\\c x\" is no chapter number; it was passed over.\r\n"},
      {"verses before the first chapter", "\\id GEN\n\\v 1 a\n\\v 2 b",
       "$$$ Ge 0:1\r\na\r\n$$$ Ge 0:2\r\nb\r\n",
       " Ge 0:1: a verse before the first chapter.\r\n Ge 0:2: a verse before the first "
       "chapter.\r\n"},
      {"a canonical title goes in front of the next verse of its chapter; with none, it is text "
       "outside a verse",
       "\\id PSA\n\\c 3\n\\d A Psalm \\f + n\\f*\n\\q1\n\\v 1 Yahweh\n\\c 4\n\\v 1 x\n\\d "
       "dropped\n\\c 5\n\\v 1 y\n\\d last",
       "$$$ Ps 3:1\r\nA Psalm Yahweh\r\n$$$ Ps 4:1\r\nx\r\n$$$ Ps 5:1\r\ny\r\n",
       " Ps 4:1: text outside a verse was not converted.\r\n"
       " Ps 5:1: text outside a verse was not converted.\r\n Notes left out: 1 footnote.\r\n"},
      {"text outside a verse, once per place", "\\id PSA\n\\c 119\nAleph\n\\p more\n\\v 1 a",
       "$$$ Ps 119:1\r\na\r\n", " Ps 119:0: text outside a verse was not converted.\r\n"},
      {"an empty verse gives its reference line alone",
       "\\id GEN\n\\c 1\n\\v 1\n\\v 2 \\add \\add*", "$$$ Ge 1:1\r\n$$$ Ge 1:2\r\n", ""},
      {"books left out whole, notes and markers there not counted",
       "\\id DAG\n\\c 1\n\\v 1 a \\f + n\\f* \\xyz\n\\v 2 b\n\\id frt\n\\id GEN\n\\c 1\n\\v 1 c",
       "$$$ Ge 1:1\r\nc\r\n",
       " Book DAG has no place in the book table; its 2 verses were not converted.\r\n"
       " Book frt has no place in the book table; its 0 verses were not converted.\r\n"},
      {"several books in the order of the file, one met twice",
       "\\id EXO\n\\c 1\n\\v 1 e\n\\id gen\n\\c 1\n\\v 1 g\n\\id EXO\n\\c 1\n\\v 1 f",
       "$$$ Ex 1:1\r\ne\r\n$$$ Ge 1:1\r\ng\r\n$$$ Ex 1:1\r\nf\r\n", ""},
      {"lines before \\id are a notice", "Licence\n\nmore \\id GEN\n\\c 1\n\\v 1 a",
       "$$$ Ge 1:1\r\na\r\n", " GEN.usfm: the 3 lines before \\id were not converted.\r\n"},
      {"a lone carriage return is a line end", "\\id GEN\r\\c 1\r\\v 1 a\rb",
       "$$$ Ge 1:1\r\na b\r\n", ""},
      // Long enough for the runs read eight bytes at a time, with blanks and stops everywhere.
      {"long runs with blanks and stop bytes at every place",
       "\\id GEN\n\\c 1\n\\v 1 abcdefg  hijklmn\tabcdefgh ijklmnop \x01qrstuvwx     y abcdefg "
       "\n\nz abcdefghijk~lmnopqrstuvw/x abcdefghijklm|n abcdefghijklmnopq\\add r\\add* "
       "abcdefghijklmnopqrstuvwxyz//abcdefghijklmnopqrstuvwxyz \n",
       "$$$ Ge 1:1\r\nabcdefg hijklmn abcdefgh ijklmnop \x01qrstuvwx y abcdefg z abcdefghijk "
       "lmnopqrstuvw/x abcdefghijklm|n abcdefghijklmnopq{r} "
       "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz\r\n",
       ""},
  };
  // The checks do not end the test, so one run shows every row that fails, each by its name.
  for (const Case& c : cases) {
    const Result result = convert(c.source);
    EXPECT_EQ(result.exp, c.exp) << c.name;
    EXPECT_EQ(result.warnings, c.warnings) << c.name;
    // The reader takes the file's line ends as they stand: CR LF gives what LF gives.
    const Result dos = convert(withCrLf(c.source));
    EXPECT_EQ(dos.exp, c.exp) << c.name << " (CR LF)";
    EXPECT_EQ(dos.warnings, c.warnings) << c.name << " (CR LF)";
  }
}

TEST(UsfmReader, OverlongVerseIsWrittenWholeWithItsWarning) {
  // One character above the longest verse that passes without a warning, which is 25100.
  const std::string text(25101, 'a');
  const Result result = convert("\\id GEN\n\\c 1\n\\v 2 " + text);
  EXPECT_EQ(result.exp, "$$$ Ge 1:2\r\n" + text + "\r\n");
  // Only the start of the message is looked for; the warning must name the verse it belongs to.
  EXPECT_NE(result.warnings.find("Over-long line in verse Ge 1:2"), std::string::npos)
      << result.warnings;
  // Dropping one character leaves 25100, which must give no warning at all. The two conversions
  // together pin the limit from both sides.
  EXPECT_EQ(convert("\\id GEN\n\\c 1\n\\v 2 " + text.substr(1)).warnings, "");
}

// The refusal is tested twice, in the program with its keys and through the batch command. A
// single key is given here because no check is offered after a refusal, and a second one would be
// left over.
TEST(UsfmReader, TextWithoutIdIsRefusedAndNothingWritten) {
  const Result result = convert("\\c 1\n\\v 1 a\n", "x");
  EXPECT_TRUE(result.refused);
  EXPECT_EQ(result.exp, "");
  EXPECT_EQ(result.log, "");
  // On the command line the refusal's marker stands as it is.
  test::TempDir dir;
  dir.addReferenceFiles();
  dir.write("N.usfm", "\\c 1\n\\v 1 a\n");
  const test::BatchResult run = test::runBatchCommand({"convert", "N.usfm"});
  EXPECT_EQ(run.status, 1);
  // The name stands twice: the command puts the FILE in front of each report, and the message
  // itself names it again.
  EXPECT_EQ(run.err, "N.usfm: N.usfm holds no \\id line; it is no USFM book.\n");
}

// Joined sources read each file twice: first for its books, then for each book in turn. The
// books passed over on the way must still end where the next book begins, however its marker
// is written, and leave nothing of theirs behind.
TEST(UsfmReader, JoinedSourcesFindEveryBookInFilesOfSeveralBooks) {
  test::TempDir dir;
  dir.addReferenceFiles();
  // Only a real book marker may start a book: \id* and \idx do not, \+id does, and the "\id NUM"
  // within the line of GEN belongs to that line. So "g" stands under Ge, and Numbers comes from
  // the later \id with chapter 2. The note open in EXO must end at LEV, and the file ends in a
  // bare backslash, which stays as text.
  dir.write("A.usfm",
            "\\id EXO\n\\c 1\n\\v 1 e \\f + \\fr 1:1 \\ft note\n\\id* \\idx \\+id LEV\n\\c 1\n"
            "\\v 1 l\n\\id GEN x \\id NUM\n\\c 1\n\\v 1 g\n\\id XYZ\n\\c 1\n\\v 1 a\n\\v 2 b\n"
            "\\id NUM\n\\c 2\n\\v 1 n\\");
  // DEU is new, while LEV was already found in A.usfm, so this second copy must be left out.
  dir.write("B.usfm", "\\id DEU\n\\c 1\n\\v 1 d\n\\id LEV\n\\c 1\n\\v 1 again\n");
  const test::BatchResult run =
      test::runBatchCommand({"convert", "--into", "ALL.EXP", "A.usfm", "B.usfm"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Books come in the order of the book table, not of the files: A.usfm has Exodus and Leviticus
  // before Genesis.
  EXPECT_EQ(dir.read("ALL.EXP"),
            "$$$ Ge 1:1\r\ng\r\n$$$ Ex 1:1\r\ne\r\n$$$ Le 1:1\r\nl\r\n$$$ Nu 2:1\r\nn\\\r\n"
            "$$$ De 1:1\r\nd\r\n");
  // The warnings about whole books come before those about the text of a book. The footnote is
  // counted once, although A.usfm is gone through again for each book taken from it.
  EXPECT_EQ(warningLines(dir.read("ALL.LOG")),
            " Book XYZ has no place in the book table; its 2 verses were not converted.\r\n"
            " Book Le again in B.usfm; left out (first in A.usfm).\r\n"
            " Ex 1:1: a note is not closed; it was left out up to the next verse.\r\n"
            " Notes left out: 1 footnote.\r\n");
}

// An output that cannot be made, or whose job log would replace a source, ends the joined job
// with the report a single source gets, and every source stays as it was.
TEST(UsfmReader, JoinedOutputsThatCannotBeMadeAreReported) {
  const std::string book = "\\id GEN\n\\c 1\n\\v 1 a\n";
  {
    test::TempDir dir;
    dir.addReferenceFiles();
    dir.write("B.usfm", book);
    // A directory holding the output's name keeps the EXP file from being made.
    std::filesystem::create_directory(dir.path() / "ALL.EXP");
    const test::BatchResult run = test::runBatchCommand({"convert", "--into", "ALL.EXP", "B.usfm"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("No EXP file was created: ALL.EXP."), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Job ended."), std::string::npos) << run.err;
  }
  test::TempDir dir;
  dir.addReferenceFiles();
  dir.write("ALL.LOG", book);
  // The source is a link to ALL.LOG, the name that the log of a job writing ALL.EXP gets. The
  // names a.usfm and ALL.LOG differ, so only the file behind the link shows the clash. Where links
  // cannot be made the test is skipped here, after its first half has run.
  if (!test::makeSymlink("ALL.LOG", dir.path() / "a.usfm")) GTEST_SKIP() << "no symbolic links";
  const test::BatchResult run = test::runBatchCommand({"convert", "--into", "ALL.EXP", "a.usfm"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("No EXP file was created: ALL.EXP."), std::string::npos) << run.err;
  // The source behind the link must be unchanged to the byte, and no EXP file may remain from the
  // job that was ended.
  EXPECT_EQ(dir.read("ALL.LOG"), book);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ALL.EXP"));
}

// Three \id lines but two books written: DAG has no place in the book table and must not be
// counted.
TEST(UsfmReader, JobLogNamesTheLayoutAndTheBooksWritten) {
  const Result result = convert("\\id GEN\n\\c 1\n\\v 1 a\n\\id DAG\n\\id EXO\n\\c 1\n\\v 1 b");
  EXPECT_NE(result.log.find(" Source file: layout USFM\r\n"), std::string::npos) << result.log;
  // The line end in front of the number makes the match start at a line, so "12 book(s)" would not
  // pass for 2.
  EXPECT_NE(result.log.find("\r\n2 book(s) converted.\r\n"), std::string::npos) << result.log;
}

}  // namespace
}  // namespace kelvoran
