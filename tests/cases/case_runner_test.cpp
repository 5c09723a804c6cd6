// Every case folder as a test of its own (or only those KELVORAN_CASE names), and the diff the
// runner reports differences with.
#include "case_runner.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "test_support.h"

namespace kelvoran::test {
namespace {

// A case folder's name as a test name: every character but letters and digits as '_'.
std::string caseTestName(const ::testing::TestParamInfo<std::string>& info) {
  // The folder's path holds '/' in a group, which a GoogleTest name may not: "group/one" becomes
  // "group_one". Names must stay unique after this, so "a-b" and "a_b" can't both be cases.
  std::string name = info.param;
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class CaseFolder : public ::testing::TestWithParam<std::string> {};

TEST_P(CaseFolder, LeavesExactlyTheExpectedFilesAndScreens) {
  // An absolute name replaces casesRoot() in this join, so both forms of a name work.
  runCase(casesRoot() / GetParam());
}

// The folders are listed while tests are registered, before the first one runs, so KELVORAN_CASE
// has to be set before the program starts.
INSTANTIATE_TEST_SUITE_P(Cases, CaseFolder, ::testing::ValuesIn(selectedCases()), caseTestName);

// The selected cases that have an "args" file. They run twice, here by command line and in
// CaseFolder by keys. A selected name that is no folder drops out here and fails only there.
std::vector<std::string> batchCases() {
  std::vector<std::string> names;
  for (const std::string& name : selectedCases())
    if (std::filesystem::exists(casesRoot() / name / "args")) names.push_back(name);
  return names;
}

class BatchCaseFolder : public ::testing::TestWithParam<std::string> {};

TEST_P(BatchCaseFolder, LeavesTheFilesTheGridLeaves) {
  runBatchCase(casesRoot() / GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchCaseFolder, ::testing::ValuesIn(batchCases()), caseTestName);

TEST(CaseRunner, TheDiffShowsChangedLinesInTheirContext) {
  struct Case {
    const char* what;
    std::string expected, actual, diff;
  };
  const std::string head = "--- expected\n+++ actual\n";
  const Case cases[] = {
      {"one line changed", "a\nb\nc\n", "a\nB\nc\n", head + "@@ -1,3 +1,3 @@\n a\n-b\n+B\n c\n"},
      {"carriage returns shown", "x\r\n", "x\n", head + "@@ -1,1 +1,1 @@\n-x\\r\n+x\n"},
      {"a line added at the end", "a\n", "a\nb\n", head + "@@ -1,1 +1,2 @@\n a\n+b\n"},
      {"all lines new", "", "a\n", head + "@@ -0,0 +1,1 @@\n+a\n"},
      {"a last line without its end", "a\n", "a",
       head + "@@ -1,1 +1,1 @@\n-a\n+a  (no line end)\n"},
      {"far changes in two hunks", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n",
       "0\n2\n3\n4\n5\n6\n7\n8\n9\n10\n12\n",
       head + "@@ -1,4 +1,4 @@\n-1\n+0\n 2\n 3\n 4\n@@ -8,4 +8,4 @@\n 8\n 9\n 10\n-11\n+12\n"},
      {"near changes in one hunk", "1\n2\n3\n4\n5\n", "0\n2\n3\n4\n6\n",
       head + "@@ -1,5 +1,5 @@\n-1\n+0\n 2\n 3\n 4\n-5\n+6\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(unifiedDiff(c.expected, c.actual), c.diff) << c.what;
}

TEST(CaseRunner, ALongDiffIsCutShort) {
  std::string expected, actual;
  // No line is equal, so the uncut diff would hold 200 changed lines.
  for (int i = 0; i < 100; ++i) {
    expected += "line " + std::to_string(i) + "\n";
    actual += "LINE " + std::to_string(i) + "\n";
  }
  const std::string diff = unifiedDiff(expected, actual, 10);
  EXPECT_NE(diff.find("... (more differences)"), std::string::npos);
  // Room for two file headers, a hunk header, ten lines and the notice: 2 + 1 + 10 + 1 = 14.
  EXPECT_LT(std::count(diff.begin(), diff.end(), '\n'), 15);
}

TEST(CaseRunner, GroupFoldersAreSearchedForCases) {
  TempDir root;
  for (const char* folder : {"b_case", "group/one", "group/inner/two", "group/empty"})
    std::filesystem::create_directories(root.path() / folder);
  for (const char* keys : {"b_case/keys", "group/one/keys", "group/inner/two/keys"})
    root.write(keys, "<Esc>J");
  // "group/empty" has no keys file and is left out. The order is that of the whole paths, so
  // "group/inner/two" precedes "group/one".
  const std::vector<std::string> want = {"b_case", "group/inner/two", "group/one"};
  EXPECT_EQ(findCaseFolders(root.path()), want);
}

// The failures a run of the case reports, one message after the other. A directory the runner
// kept for a look is removed, after its screens.actual is read into actualScreens.
std::string failuresOf(const std::filesystem::path& folder, std::string* actualScreens = nullptr) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    // Failures are caught only inside this block; after it, the caller's own expectations report
    // normally again.
    runCase(folder);
  }
  std::string messages;
  for (int i = 0; i < results.size(); ++i) {
    const std::string message = results.GetTestPartResult(i).message();
    const std::string kept = "actual tree kept in \"";
    if (const size_t at = message.find(kept); at != std::string::npos) {
      // The kept text ends with the opening quote, so the path starts right behind it and runs to
      // the next quote.
      const size_t start = at + kept.size();
      const std::filesystem::path dir = message.substr(start, message.find('"', start) - start);
      if (actualScreens != nullptr) {
        std::ifstream in(dir / "screens.actual", std::ios::binary);
        actualScreens->assign(std::istreambuf_iterator<char>(in), {});
      }
      std::filesystem::remove_all(dir);
    }
    // A run without failures adds nothing, so an empty result means the case passed.
    messages += message + "\n";
  }
  return messages;
}

TEST(CaseRunner, EachScreenOfTheKeysIsComparedWithTheScreensFile) {
  TempDir root;
  const std::filesystem::path folder = root.path() / "case";
  std::filesystem::create_directories(folder / "expected");
  // Two <Screen> marks, hence the "2 screens" of the first message.
  root.write("case/keys", "x<Esc><Screen>J<Screen>x");
  EXPECT_NE(failuresOf(folder).find("the keys take 2 screens, but the case has no screens file"),
            std::string::npos);

  // An empty screens file gets the run past the missing-file failure to the comparison, where
  // every actual line shows as added with "+".
  root.write("case/screens", "");
  std::string actual;
  const std::string differ = failuresOf(folder, &actual);
  EXPECT_NE(differ.find("the screens differ"), std::string::npos) << differ;
  EXPECT_NE(differ.find("+\u2551 Quit Kelvoran? (Y/N)"), std::string::npos) << differ;
  // A fatal check, as the steps below reuse this text as the expected screens.
  ASSERT_EQ(std::count(actual.begin(), actual.end(), '\n'),
            2 * 51 + 1);  // two blocks and the line between them
  EXPECT_NE(actual.find("\n=\n"), std::string::npos);

  // The run's own screens pass, whatever blanks an editor leaves at the ends of their lines.
  std::string edited;
  for (char c : actual) edited += c == '\n' ? std::string("  \n") : std::string(1, c);
  root.write("case/screens", edited);
  EXPECT_EQ(failuresOf(folder), "");

  // One colour changed is a difference.
  const size_t quitRow = edited.find(std::string(80, 'F') + " " + std::string(80, '0'));
  // Changes the second of the row's 80 'F' digits and keeps all lengths, so a single cell differs.
  edited[quitRow + 1] = 'E';
  root.write("case/screens", edited);
  EXPECT_NE(failuresOf(folder).find("the screens differ"), std::string::npos);
}

}  // namespace
}  // namespace kelvoran::test
