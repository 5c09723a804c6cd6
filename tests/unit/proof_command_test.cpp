// The proof command as the command line runs it: the finding lines and the exit status, the
// notes and refusals on standard error, and the accepted-findings file read (its comments, its
// faults) and written as a baseline that a later run accepts.
#include "app/proof_command.h"

#include <gtest/gtest.h>

#include <string>

#include "batch_support.h"
#include "platform/io_error.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

const char* const kFaulty =
    "Title\r\n$$$ Ge 1:1\r\nIn the the beginning God (created\r\n$$$ Ge 1:2\r\n“And so.\r\n";
const char* const kFaultyFindings =
    "A.EXP:3: Ge 1:1: repeated word \"the\"\n"
    "A.EXP:3: Ge 1:1: \"(\" not closed by the end of the chapter\n"
    "A.EXP:5: Ge 1:2: “ not closed by the end of chapter 1\n";

TEST(ProofCommand, FindingsStatusAndNotes) {
  struct Case {
    const char* words;
    int status;
    std::string out, err;
  } cases[] = {
      {"proof A.EXP", 1, kFaultyFindings, ""},
      {"proof CLEAN.EXP", 0, "", ""},
      {"proof PLAIN.EXP", 0, "",
       "PLAIN.EXP: note: no quotation marks “ ” ‘ in 2 verses; quotation check not run\n"},
      {"proof NONE.EXP CLEAN.EXP", 1, "",
       "NONE.EXP: cannot open: " + systemErrorText(test::missingFileError()) + "\n"},
      {"proof WIDE.EXP", 1, "", "WIDE.EXP: WIDE.EXP is UTF-16 text; save it as UTF-8.\n"},
      {"proof DOS.EXP", 1, "DOS.EXP:2: Ge 1:1: character \"°\" U+00B0: once\n",
       "DOS.EXP: note: no quotation marks “ ” ‘ in 1 verses; quotation check not run\n"},
      {"proof CTRL.EXP", 1, "CTRL.EXP:2: Ge\\x1b[2J 1:1: character \"\\x07\" U+0007: once\n",
       "CTRL.EXP: note: no quotation marks “ ” ‘ in 1 verses; quotation check not run\n"},
      {"proof BACK.EXP", 1, "BACK.EXP:2: Ge 1:1: character \"\\\" U+005C: once\n",
       "BACK.EXP: note: no quotation marks “ ” ‘ in 1 verses; quotation check not run\n"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.write("A.EXP", kFaulty);
    dir.write("CLEAN.EXP", "$$$ Ge 1:1\r\n“Go,” he said.\r\n");
    dir.write("PLAIN.EXP", "$$$ Ge 1:1\r\nThe kings’ men.’\r\n$$$ Ge 1:2\r\n\r\n");
    dir.write("WIDE.EXP", std::string("\xFF\xFE$\0$\0$\0", 8));
    dir.write("DOS.EXP", "$$$ Ge 1:1\r\n5\xF8 so.\r\n");
    dir.write("CTRL.EXP", "$$$ Ge\x1b[2J 1:1\r\nA\x07.\r\n");
    dir.write("BACK.EXP", "$$$ Ge 1:1\r\nA\\b.\r\n");
    const test::BatchResult result = test::runBatchCommand(test::splitWords(c.words));
    EXPECT_EQ(result.status, c.status) << c.words;
    EXPECT_EQ(result.out, c.out) << c.words;
    EXPECT_EQ(result.err, c.err) << c.words;
  }
}

TEST(ProofCommand, AcceptedFindingsFile) {
  struct Case {
    const char* accepted;  // the file's text; nullptr: no such file
    int status;
    std::string out, err;
  } cases[] = {
      {"", 1, kFaultyFindings, ""},
      {"# judged\r\n\r\nGe 1:1\trepeated-word\tthe\r\n*\tpair\t(\r\n Ge 1:2 "
       "\tquote-unclosed\t“\r\n",
       0, "", ""},
      {"Ge 1:2\trepeated-word\tthe\n*\tpair\t[\n", 1, kFaultyFindings, ""},
      {nullptr, 2, "", "OK.TXT: cannot open: " + systemErrorText(test::missingFileError()) + "\n"},
      {"# Ge 1:1\trepeated-word\tthe\n#\tpair\t[ ]\n# a\tb\tc\n", 1, kFaultyFindings, ""},
      {"# fine\nGe 1:1 repeated-word the\n", 2, "",
       "OK.TXT:2: not an accepted finding: REF, a tab, KEY, a tab and DETAIL\n"},
      {"Ge 1:1\trepeated\tthe\n", 2, "", "OK.TXT:1: unknown KEY repeated\n"},
      // Lines end at a carriage return, a line feed or both, whatever the first line has.
      {"Ge 1:1\trepeated-word\tthe\r\n*\tpair\t(\n Ge 1:2 \tquote-unclosed\t“\r", 0, "", ""},
      {"\xEF\xBB\xBFGe 1:1\trepeated-word\tthe\r\n\xEF\xBB\xBFGe "
       "1:2\tquote-unclosed\t“\r\n*\tpair\t(\r\n",
       0, "", ""},  // a byte order mark is no part of a REF, on the first line or a later one
      {"# a\r\n# b\nGe 1:1 x\r\n", 2, "",
       "OK.TXT:3: not an accepted finding: REF, a tab, KEY, a tab and DETAIL\n"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.write("A.EXP", kFaulty);
    if (c.accepted != nullptr) dir.write("OK.TXT", c.accepted);
    const test::BatchResult result =
        test::runBatchCommand(test::splitWords("proof --accepted OK.TXT A.EXP"));
    EXPECT_EQ(result.status, c.status) << c.accepted;
    EXPECT_EQ(result.out, c.out) << c.accepted;
    EXPECT_EQ(result.err, c.err) << c.accepted;
  }
}

// A baseline written for the files accepts their findings on the next run; each line once. A
// reference line with a tab, with nothing behind the marker, or beginning with "#" gets a REF
// that reads back.
TEST(ProofCommand, WrittenBaselineIsAcceptedNextRun) {
  test::TempDir dir;
  dir.write("A.EXP", kFaulty);
  dir.write("B.EXP", "$$$ Ge 1:1\r\nthe the end.\r\n");
  dir.write("C.EXP", "$$$ Ge\t1:1\t\r\nan an end.\r\n$$$ \r\nso so.\r\n$$$#1\r\nto to.\r\n");
  const test::BatchResult first = test::runBatchCommand(
      test::splitWords("proof --write-accepted BASE.TXT A.EXP B.EXP A.EXP C.EXP"));
  EXPECT_EQ(first.status, 1);
  const std::string baseline =
      "Ge 1:1\trepeated-word\tthe\r\nGe 1:1\tpair\t(\r\nGe 1:2\tquote-unclosed\t“\r\n"
      "Ge 1:1\trepeated-word\tan\r\n\trepeated-word\tso\r\n#1\trepeated-word\tto\r\n";
  EXPECT_EQ(dir.read("BASE.TXT"), baseline);
  const test::BatchResult second = test::runBatchCommand(
      test::splitWords("proof --accepted BASE.TXT --write-accepted BASE.TXT A.EXP B.EXP C.EXP"));
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(second.out, "");
  EXPECT_EQ(dir.read("BASE.TXT"), baseline);

  // Never into a text to proofread, by its name or another that leads to it.
  for (const char* words :
       {"proof --write-accepted B.EXP B.EXP", "proof --write-accepted ./B.EXP A.EXP B.EXP"}) {
    const test::BatchResult refused = test::runBatchCommand(test::splitWords(words));
    EXPECT_EQ(refused.status, 2) << words;
    EXPECT_EQ(refused.out, "") << words;
    const std::string name = test::splitWords(words)[2];
    EXPECT_EQ(
        refused.err,
        name + ": " + name +
            " is one of the EXP files to proofread; --write-accepted would append to its text\n")
        << words;
  }
  EXPECT_EQ(dir.read("B.EXP"), "$$$ Ge 1:1\r\nthe the end.\r\n");
}

}  // namespace
}  // namespace kelvoran
