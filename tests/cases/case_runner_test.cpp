// Runs every case folder through the whole program. A folder holds the files the user starts
// with, "keys" (what the user types), and what the run must leave: "expected/" (files compared
// byte for byte), "screen" (the last screen, rows compared without trailing blanks), "status"
// (the exit status, 0 when absent) and "stderr" (the start of the report). The reference files
// of share/ are added unless the folder has its own or names them in "omit". Every other start
// file must be unchanged and no stray file may be left behind. In expected files "@DIR@" stands
// for the directory the case runs in, and "@DIR@/" for it with the system's separator at its end
// (the job log names it so). Where a system's result differs by design, a file of its folder
// ("windows/" on Windows) stands in for the expected file, screen, status or stderr of that name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/driver.h"
#include "platform/io_error.h"
#include "platform/path_names.h"
#include "platform/temp_files.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran::test {
namespace {

namespace fs = std::filesystem;

const fs::path kCasesDir = fs::path(KELVORAN_SOURCE_DIR) / "tests" / "cases";
const std::set<std::string> kControlFiles = {"keys",   "expected", "screen", "status",
                                             "stderr", "omit",     "windows"};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Relative path -> contents of every regular file below root.
std::map<std::string, std::string> readTree(const fs::path& root) {
  std::map<std::string, std::string> tree;
  if (!fs::exists(root)) return tree;
  for (const auto& item : fs::recursive_directory_iterator(root))
    if (item.is_regular_file())
      tree[utf8Name(fs::relative(item.path(), root).generic_u8string())] = readFile(item.path());
  return tree;
}

std::string firstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string le, la;
  for (int line = 1;; ++line) {
    const bool moreE = static_cast<bool>(std::getline(e, le, '\n'));
    const bool moreA = static_cast<bool>(std::getline(a, la, '\n'));
    if (!moreE && !moreA) return "they differ in their last bytes";
    if (le != la || moreE != moreA)
      return "first difference in line " + std::to_string(line) + ":\n  expected: " + le +
             "\n  actual:   " + la;
  }
}

// The system's own file of that name where the case has one, else the case's.
fs::path controlFile(const fs::path& folder, const std::string& name) {
  const std::string own = caseOverrideFolder();
  if (!own.empty() && fs::exists(folder / own / name)) return folder / own / name;
  return folder / name;
}

std::string withDirectory(std::string contents, const std::string& dir) {
  for (size_t at; (at = contents.find("@DIR@/")) != std::string::npos;)
    contents.replace(at, 6, withSeparator(dir));
  for (size_t at; (at = contents.find("@DIR@")) != std::string::npos;) contents.replace(at, 5, dir);
  return contents;
}

std::vector<std::string> caseNames() {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(kCasesDir))
    if (item.is_directory()) names.push_back(item.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class CaseFolder : public ::testing::TestWithParam<std::string> {};

TEST_P(CaseFolder, LeavesExactlyTheExpectedFilesAndScreen) {
  const fs::path folder = kCasesDir / GetParam();
  const bool hasExpected = fs::exists(folder / "expected");
  const bool hasScreen = fs::exists(controlFile(folder, "screen"));
  ASSERT_TRUE(hasExpected || hasScreen) << "a case must compare files or a screen";

  TestProgram program(readFile(folder / "keys"));
  TempDir& dir = program.dir();
  std::set<std::string> omitted;
  {
    std::istringstream omit(readFile(folder / "omit"));
    for (std::string name; std::getline(omit, name);)
      if (!name.empty()) omitted.insert(name);
  }
  for (const char* name : {"messages.txt", "orphd.str", "bible.tob", "bible.tov"})
    if (!omitted.count(name) && !fs::exists(folder / name))
      fs::copy_file(shareDir() / name, dir.path() / name);
  for (const auto& item : fs::directory_iterator(folder)) {
    const std::string name = item.path().filename().string();
    if (kControlFiles.count(name)) continue;
    fs::copy(item.path(), dir.path() / name, fs::copy_options::recursive);
  }
  const auto startTree = readTree(dir.path());

  int status = 0;
  std::string report;
  try {
    status = runProgram(program.state());
  } catch (const FatalIoError& error) {
    removeTempFilesNow();
    status = error.code;
    report = fatalIoReport(error);
  } catch (const ScriptExhausted& error) {
    dir.keep();
    FAIL() << error.what() << "\n(actual tree kept in " << dir.path() << ")";
  }
  program.keys().finish(program.screen());
  fs::current_path(dir.path());

  bool ok = true;
  auto fail = [&](const std::string& what) {
    ok = false;
    ADD_FAILURE() << what;
  };
  if (program.keys().keysLeft() != 0)
    fail(std::to_string(program.keys().keysLeft()) + " keys were left over; the screen:\n" +
         program.keys().lastScreen());
  const std::string expectedStatus = readFile(controlFile(folder, "status"));
  if (status != (expectedStatus.empty() ? 0 : std::stoi(expectedStatus)))
    fail("exit status " + std::to_string(status) + ", expected " + expectedStatus);
  const std::string expectedStderr = readFile(controlFile(folder, "stderr"));
  if (report.rfind(trimRight(expectedStderr.substr(0, expectedStderr.find('\n'))), 0) != 0 ||
      (expectedStderr.empty() != report.empty()))
    fail("standard error: '" + report + "', expected '" + expectedStderr + "'");

  auto expected = readTree(folder / "expected");
  if (const std::string own = caseOverrideFolder(); !own.empty())
    for (auto& [name, contents] : readTree(folder / own / "expected")) expected[name] = contents;
  for (auto& [name, contents] : expected) contents = withDirectory(contents, utf8Name(dir.path()));
  const auto actual = readTree(dir.path());
  for (const auto& [name, contents] : actual) {
    if (expected.count(name)) {
      if (expected.at(name) != contents)
        fail(name + " differs: " + firstDifference(expected.at(name), contents));
    } else if (!startTree.count(name)) {
      fail("stray file left behind: " + name);
    } else if (startTree.at(name) != contents) {
      fail("start file changed: " + name);
    }
  }
  for (const auto& [name, contents] : expected)
    if (!actual.count(name)) fail("expected file missing: " + name);
  for (const auto& [name, contents] : startTree)
    if (!actual.count(name) && !expected.count(name)) fail("start file removed: " + name);

  if (hasScreen) {
    std::istringstream want(readFile(controlFile(folder, "screen")));
    std::istringstream got(program.keys().lastScreen());
    std::string w, g;
    for (int row = 1; row <= 25; ++row) {
      std::getline(want, w);
      std::getline(got, g);
      if (trimRight(w) != trimRight(g)) {
        fail("screen row " + std::to_string(row) + ":\n  expected: " + trimRight(w) +
             "\n  actual:   " + trimRight(g) + "\nthe screen:\n" + program.keys().lastScreen());
        break;
      }
    }
  }
  if (!ok) {
    dir.keep();
    ADD_FAILURE() << "actual tree kept in " << dir.path();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseFolder, ::testing::ValuesIn(caseNames()), [](const auto& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
}  // namespace kelvoran::test
