// The verify command over several FILEs: the exit status, every FILE reported in turn, and the
// line on standard error for a FILE or table that cannot be used, after which the next FILE is
// taken.
#include "app/verify_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "batch_support.h"
#include "core/program_state.h"
#include "file_faults.h"
#include "platform/io_error.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

using test::Lines;

std::string ruthExp(int lastVerseOfChapter4) {
  std::string exp;
  const int counts[] = {22, 23, 18, lastVerseOfChapter4};
  for (int chapter = 1; chapter <= 4; ++chapter)
    for (int verse = 1; verse <= counts[chapter - 1]; ++verse)
      exp += "$$$ Ru " + std::to_string(chapter) + ":" + std::to_string(verse) + "\r\nText\r\n";
  return exp;
}

// The FILEs whose summary line the report holds, in order.
Lines summaries(const Lines& report) {
  Lines out;
  for (const std::string& line : report)
    if (line.find(" references in ") != std::string::npos)
      out.push_back(line.substr(0, line.find(':')));
  return out;
}

// Lines as standard output has them, each ended by a line feed.
Lines outputLines(const std::string& text) {
  Lines lines;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

void writeFiles(const test::TempDir& dir) {
  std::filesystem::create_directory("sub");
  dir.write("A.EXP", ruthExp(22));
  dir.write("B.EXP", ruthExp(21));
  dir.write("sub/C.EXP", ruthExp(22));
  // Any file is read as an EXP file: a backup, a name without a point.
  dir.write("A.SAV", ruthExp(22));
  dir.write("B", ruthExp(21));
  dir.write("NOTES", "Notes on Ruth\r\n");
  dir.write("sub/D.EXP", ruthExp(22));
  dir.write("WIDE.EXP", std::string("\xFF\xFE$\0$\0$\0 \0R\0u\0 \0001\0:\0001\0", 22));
  dir.write("BARE.EXP", std::string("\0$\0$\0$\0 \0R\0u\0 \0001\0:\0001", 20));
  // An RTF job's EXP file: entry markers, no reference line.
  dir.write("RTF.EXP", "Index\r\n$$$ 1\r\nFirst entry\r\n$$$ 2\r\nSecond entry\r\n");
  // Ruth alone, as a user table pair beside C.EXP; half has no verse table; bad a faulty count.
  dir.write("sub/ru.tob", "Ru\r\n4\r\n");
  dir.write("sub/ru.tov", "1\r\n22\r\n2\r\n23\r\n3\r\n18\r\n4\r\n22\r\n");
  dir.write("sub/half.tob", "Ru\r\n4\r\n");
  dir.write("sub/bad.tob", "Ru\r\nfour\r\n");
  dir.write("sub/bad.tov", "1\r\n22\r\n");
}

// The batch run as the command line starts it, the reference files in the start directory.
TEST(VerifyCommand, StatusAndLinesOverSeveralFiles) {
  struct Case {
    const char* words;
    int status;
    Lines verified;  // the FILEs whose summary the report holds, in order
    std::string errors;
  } cases[] = {
      {"verify A.EXP sub/C.EXP", 0, {"A.EXP", "sub/C.EXP"}, ""},
      {"verify A.EXP B.EXP sub/C.EXP", 1, {"A.EXP", "B.EXP", "sub/C.EXP"}, ""},
      {"verify RTF.EXP", 1, {"RTF.EXP"}, ""},
      {"verify A.SAV", 0, {"A.SAV"}, ""},
      {"verify A.SAV B NOTES", 1, {"A.SAV", "B", "NOTES"}, ""},
      {"verify WIDE.EXP A.EXP",
       1,
       {"A.EXP"},
       "WIDE.EXP: WIDE.EXP is UTF-16 text; save it as UTF-8.\n"},
      {"verify BARE.EXP A.EXP",
       1,
       {"A.EXP"},
       "BARE.EXP: BARE.EXP is UTF-16 text; save it as UTF-8.\n"},
      {"verify A.EXP NONE.EXP sub/C.EXP",
       1,
       {"A.EXP", "sub/C.EXP"},
       "NONE.EXP: cannot open: " + systemErrorText(test::missingFileError()) + "\n"},
      {"verify --table ru sub/C.EXP A.EXP",
       1,
       {"sub/C.EXP"},
       "A.EXP: Table \"ru\": the book table file (.tob) cannot be opened.\n"},
      {"verify --table=half sub/D.EXP",
       1,
       {},
       "sub/D.EXP: Table \"half\": the verse table file (.tov) cannot be opened.\n"},
      {"verify --table bad sub/D.EXP sub/C.EXP",
       1,
       {},
       "sub/D.EXP: Faulty record in the table file bad.tob. The chapter count of book Ru is not a "
       "number.\nsub/D.EXP: Table \"bad\": the table has a faulty record.\n"
       "sub/C.EXP: Faulty record in the table file bad.tob. The chapter count of book Ru is not a "
       "number.\nsub/C.EXP: Table \"bad\": the table has a faulty record.\n"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.addReferenceFiles();
    writeFiles(dir);
    const test::BatchResult result = test::runBatchCommand(test::splitWords(c.words));
    EXPECT_EQ(result.status, c.status) << c.words;
    EXPECT_EQ(summaries(outputLines(result.out)), c.verified) << c.words << "\n" << result.out;
    EXPECT_EQ(result.err, c.errors) << c.words;
  }
}

// A text without numbers, one line for each verse of the shipped NRSVA table: converted with
// --table NRSVA (no pair beside it), it verifies against that table with no finding, and of all
// tables NRSVA fits it best.
TEST(VerifyCommand, AnNrsvaTextConvertedWithItsTableVerifiesCleanAndFitsItBest) {
  test::TempDir dir;
  dir.addReferenceFiles();
  const std::string tov = test::readFile(test::shareDir() / "versifications" / "NRSVA.tov");
  std::string text;
  int64_t verses = 0;
  const Lines records = test::splitLines(tov);  // a label line, then a count line
  for (size_t count = 1; count < records.size(); count += 2)
    for (int verse = std::stoi(records[count]); verse > 0; --verse, ++verses)
      text += "And it was so.\r\n";
  dir.write("WEB.TXT", text);
  const std::string share = test::utf8Name(test::shareDir());
  const test::BatchResult converted =
      test::runBatchCommand(test::splitWords("convert --table nrsva WEB.TXT"), share);
  ASSERT_EQ(converted.status, 0) << converted.err;

  const test::BatchResult verified =
      test::runBatchCommand(test::splitWords("verify --table NRSVA WEB.EXP"), share);
  EXPECT_EQ(verified.status, 0);
  EXPECT_EQ(verified.out, "WEB.EXP: " + std::to_string(verses) +
                              " references in 83 books (table NRSVA); findings: 0 out of "
                              "order, 0 again, 0 beyond the table, 0 no text, 0 unknown books, "
                              "0 not references, 0 missing verses\n");
  EXPECT_EQ(verified.err, "");

  const test::BatchResult which =
      test::runBatchCommand(test::splitWords("verify --which WEB.EXP"), share);
  EXPECT_EQ(which.status, 0);
  EXPECT_TRUE(which.out.starts_with("WEB.EXP: best fit NRSVA (0 findings), ")) << which.out;
  EXPECT_EQ(outputLines(which.out).size(), 1u) << which.out;
  EXPECT_EQ(which.err, "");
}

// --which: a FILE that cannot be read is named and the next one is taken; without the shipped
// versifications nothing is read.
TEST(VerifyCommand, WhichOverFilesThatCannotBeReadAndWithoutTheVersifications) {
  const std::string share = test::utf8Name(test::shareDir());
  struct Case {
    const char* words;
    std::string dataDir;
    int status;
    std::string out;
    std::string errStart;
  } cases[] = {
      {"verify --which RTF.EXP NONE.EXP", share, 1, "RTF.EXP: no reference lines\n",
       "NONE.EXP: cannot open: "},
      {"verify --which A.EXP", "", 1, "",
       "kelvoran: the shipped versifications cannot be found: no data directory is known\n"},
      {"verify --which A.EXP", "sub", 1, "",
       "kelvoran: Table \"Calvin\": the book table file (.tob) cannot be opened. The shipped "
       "versifications were looked for in sub"},  // and the system's separator
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.addReferenceFiles();
    writeFiles(dir);
    const test::BatchResult result = test::runBatchCommand(test::splitWords(c.words), c.dataDir);
    EXPECT_EQ(result.status, c.status) << c.words;
    EXPECT_EQ(result.out, c.out) << c.words;
    EXPECT_TRUE(result.err.starts_with(c.errStart)) << c.words << "\n" << result.err;
  }
}

// Every file operation of a run with a user table pair fails in turn: the FILE it belongs to
// gets one line on why, the other FILE is still verified. (A failed open of the verse table for
// its check is passed over by that check; the table is then read all the same, and both FILEs
// are verified.)
TEST(VerifyCommand, FailedFileOperationEndsThatFileOnly) {
  int failedFiles = 0;
  for (long failing = 1;; ++failing) {
    test::TestProgram program;
    program.loadMessages();
    ProgramState& s = program.state();
    program.dir().write("A.EXP", ruthExp(22));
    program.dir().write("B.EXP", ruthExp(22));
    program.dir().write("ru.tob", "Ru\r\n4\r\n");
    program.dir().write("ru.tov", "1\r\n22\r\n2\r\n23\r\n3\r\n18\r\n4\r\n22\r\n");
    test::FileFaults faults(s.files);
    faults.failOperation(failing);
    const long before = faults.operationCount();
    VerseVerifier verifier(s, "ru");
    Lines report, problems;
    bool complete = true;
    for (const char* file : {"A.EXP", "B.EXP"}) {
      complete &= verifier.verifyFile(
          file, [&](std::string_view line) { report.emplace_back(line); },
          [&](std::string_view line) { problems.push_back(file + std::string(": ") += line); });
    }
    if (problems.empty()) {
      EXPECT_TRUE(complete) << "operation " << failing;
      EXPECT_EQ(summaries(report), (Lines{"A.EXP", "B.EXP"})) << "operation " << failing;
      if (faults.operationCount() - before < failing) break;  // the run ended before it
      continue;
    }
    ++failedFiles;
    ASSERT_EQ(problems.size(), 1u) << "operation " << failing;
    EXPECT_FALSE(complete) << "operation " << failing;
    const std::string failed = problems[0].substr(0, problems[0].find(':'));
    EXPECT_EQ(summaries(report), Lines{failed == "A.EXP" ? "B.EXP" : "A.EXP"})
        << "operation " << failing << ": " << problems[0];
  }
  // Each FILE's opening and reads, and the opening, reads and closing of its table pair.
  EXPECT_GE(failedFiles, 10);
}

}  // namespace
}  // namespace kelvoran
