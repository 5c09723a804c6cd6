// The verify command over several FILEs: the exit status, every FILE reported in turn, and the
// error line of a FILE or table that cannot be used, after which the next FILE is taken.
#include "app/verify_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/program_state.h"
#include "core/reference_files.h"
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

// The summary lines of the report, by the file they begin with.
Lines summaries(const Lines& report) {
  Lines out;
  for (const std::string& line : report)
    if (line.find(" references in ") != std::string::npos)
      out.push_back(line.substr(0, line.find(':')));
  return out;
}

TEST(VerifyCommand, StatusAndLinesOverSeveralFiles) {
  struct Case {
    const char* name;
    VerifyRequest request;
    int status;
    Lines verified;  // the FILEs whose summary the report holds, in order
    Lines errors;
  } cases[] = {
      {"complete files", {{"A.EXP", "sub/C.EXP"}, ""}, 0, {"A.EXP", "sub/C.EXP"}, {}},
      {"a finding in one file",
       {{"A.EXP", "B.EXP", "sub/C.EXP"}, ""},
       1,
       {"A.EXP", "B.EXP", "sub/C.EXP"},
       {}},
      {"a missing file and a directory between complete ones",
       {{"A.EXP", "NONE.EXP", "sub", "sub/C.EXP"}, ""},
       1,
       {"A.EXP", "sub/C.EXP"},
       {"NONE.EXP: cannot open: No such file or directory", "sub: cannot open: Is a directory"}},
      {"a user table pair beside each file",
       {{"sub/C.EXP", "A.EXP"}, "ru"},
       1,
       {"sub/C.EXP"},
       {"A.EXP: Table \"ru\": the book table file (.tob) cannot be opened."}},
      {"a user table pair without its verse table",
       {{"sub/D.EXP"}, "half"},
       1,
       {},
       {"sub/D.EXP: Table \"half\": the verse table file (.tov) cannot be opened."}},
  };
  for (const Case& c : cases) {
    test::TestProgram program;
    program.dir().addReferenceFiles();
    program.loadMessages();
    ProgramState& s = program.state();
    s.tobName = "bible.tob";
    s.dataFile.bind(referencePath(s, "bible.tob"));
    loadBookTable(s);
    std::filesystem::create_directory("sub");
    program.dir().write("A.EXP", ruthExp(22));
    program.dir().write("B.EXP", ruthExp(21));
    program.dir().write("sub/C.EXP", ruthExp(22));
    program.dir().write("sub/D.EXP", ruthExp(22));
    // Ruth alone, as a user table pair beside C.EXP; half has no verse table.
    program.dir().write("sub/ru.tob", "Ru\r\n4\r\n");
    program.dir().write("sub/ru.tov", "1\r\n22\r\n2\r\n23\r\n3\r\n18\r\n4\r\n22\r\n");
    program.dir().write("sub/half.tob", "Ru\r\n4\r\n");
    Lines report, errors;
    const int status = runVerify(
        s, c.request, [&](std::string_view line) { report.emplace_back(line); },
        [&](std::string_view line) { errors.emplace_back(line); });
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(summaries(report), c.verified) << c.name;
    EXPECT_EQ(errors, c.errors) << c.name;
  }
}

// Every file operation of a run with a user table pair fails in turn: the FILE it belongs to
// gets one error line, the other FILE is still verified, and the status is 1. (A failed open of
// the verse table for its check is passed over by that check; the table is then read all the
// same, and both FILEs are verified.)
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
    Lines report, errors;
    s.files.failOperation(failing);
    const long before = s.files.operationCount();
    const int status = runVerify(
        s, {{"A.EXP", "B.EXP"}, "ru"}, [&](std::string_view line) { report.emplace_back(line); },
        [&](std::string_view line) { errors.emplace_back(line); });
    if (errors.empty()) {
      EXPECT_EQ(status, 0) << "operation " << failing;
      EXPECT_EQ(summaries(report), (Lines{"A.EXP", "B.EXP"})) << "operation " << failing;
      if (s.files.operationCount() - before < failing) break;  // the run ended before it
      continue;
    }
    ++failedFiles;
    ASSERT_EQ(errors.size(), 1u) << "operation " << failing;
    EXPECT_EQ(status, 1) << "operation " << failing;
    const std::string failed = errors[0].substr(0, errors[0].find(':'));
    EXPECT_EQ(summaries(report), Lines{failed == "A.EXP" ? "B.EXP" : "A.EXP"})
        << "operation " << failing << ": " << errors[0];
  }
  // Each FILE's opening, reads and closing, and those of its table pair.
  EXPECT_GE(failedFiles, 10);
}

}  // namespace
}  // namespace kelvoran
