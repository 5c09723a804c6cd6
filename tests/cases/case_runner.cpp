// Runs a case folder through the whole program. A folder holds the files the user starts with,
// "keys" (what the user types), and what the run must leave: "expected/" (files compared byte
// for byte), "screens" (the screen at each <Screen> of the keys, in text and colour), "screen"
// (the last screen's text, rows compared without trailing blanks), "status" (the exit status, 0
// when absent) and "stderr" (the start of the report). The reference files of share/ are added
// unless the folder has its own or names them in "omit". Every other start file must be
// unchanged and no stray file may be left behind. In expected files and screens "@DIR@" stands
// for the directory the case runs in (the job log and the path line name it), and in expected
// files "@DIR@/" for it with the system's separator at its end, as the job log writes it. Where a
// system's result differs by design, a file of its folder ("windows/" on Windows) stands in for
// the expected file, screens, screen, status or stderr of that name. A folder whose keys
// run one job may hold "args": the command line that runs the same job in batch, with the answers
// as options; that run must leave the same files, and end with status 0 (or the one that
// "batch_status" holds: a job not done prints no report line).
#include "case_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "app/driver.h"
#include "batch_support.h"
#include "core/program_texts.h"
#include "platform/io_error.h"
#include "platform/path_names.h"
#include "platform/screen_buffer.h"
#include "platform/scripted.h"
#include "platform/temp_files.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran::test {
namespace {

namespace fs = std::filesystem;

const std::set<std::string> kControlFiles = {"keys",         "expected", "screen", "screens",
                                             "status",       "stderr",   "omit",   "args",
                                             "batch_status", "windows"};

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

// Relative path -> contents of every regular file below root.
FileTree readTree(const fs::path& root) {
  std::map<std::string, std::string> tree;
  if (!fs::exists(root)) return tree;
  for (const auto& item : fs::recursive_directory_iterator(root))
    if (item.is_regular_file())
      tree[utf8Name(fs::relative(item.path(), root).generic_u8string())] = readFile(item.path());
  return tree;
}

void collectCases(const fs::path& root, const fs::path& folder, std::vector<std::string>& out) {
  if (fs::exists(folder / "keys")) {
    out.push_back(fs::relative(folder, root).generic_string());
    return;
  }
  for (const auto& item : fs::directory_iterator(folder))
    if (item.is_directory()) collectCases(root, item.path(), out);
}

// The lines of a text split at line feeds; a last line without one is a line too.
std::vector<std::string> diffLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const size_t stop = end == std::string::npos ? text.size() : end;
    std::string line = text.substr(start, stop - start);
    for (size_t at; (at = line.find('\r')) != std::string::npos;) line.replace(at, 1, "\\r");
    if (end == std::string::npos) line += "  (no line end)";
    lines.push_back(std::move(line));
    start = stop + 1;
  }
  return lines;
}

// Each screen of the screens file or the run: the blocks, with trailing blanks cut from every
// line, so that an editor's habits do not matter.
std::string normalisedScreens(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    line.erase(line.find_last_not_of(" \r") + 1);
    out += line + "\n";
  }
  return out;
}

std::string shotsText(const std::vector<ScreenBuffer>& shots) {
  std::string out;
  for (size_t i = 0; i < shots.size(); ++i) {
    if (i > 0) out += "=\n";
    out += screenBlock(shots[i]);
  }
  return out;
}

}  // namespace

void copyStartFiles(const fs::path& folder, const fs::path& dir) {
  std::set<std::string> omitted;
  std::istringstream omit(readFile(folder / "omit"));
  for (std::string name; std::getline(omit, name);)
    if (!name.empty()) omitted.insert(name);
  for (const char* name : {"messages.txt", "orphd.str", "bible.tob", "bible.tov"})
    if (!omitted.count(name) && !fs::exists(folder / name))
      fs::copy_file(shareDir() / name, dir / name);
  for (const auto& item : fs::directory_iterator(folder)) {
    const std::string name = item.path().filename().string();
    if (kControlFiles.count(name)) continue;
    fs::copy(item.path(), dir / name, fs::copy_options::recursive);
  }
}

void compareTree(const fs::path& folder, const fs::path& dir, const FileTree& startTree,
                 const std::function<void(const std::string&)>& fail) {
  auto expected = readTree(folder / "expected");
  if (const std::string own = caseOverrideFolder(); !own.empty())
    for (auto& [name, contents] : readTree(folder / own / "expected")) expected[name] = contents;
  for (auto& [name, contents] : expected) contents = withDirectory(contents, utf8Name(dir));
  const auto actual = readTree(dir);
  for (const auto& [name, contents] : actual) {
    if (expected.count(name)) {
      if (expected.at(name) != contents)
        fail(name + " differs:\n" + unifiedDiff(expected.at(name), contents));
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
}

void runBatchCase(const fs::path& folder) {
  TempDir dir;
  copyStartFiles(folder, dir.path());
  const FileTree startTree = readTree(dir.path());
  const std::string args = readFile(folder / "args");
  const BatchResult result = runBatchCommand(splitWords(args));
  bool ok = true;
  auto fail = [&](const std::string& what) {
    ok = false;
    ADD_FAILURE() << what;
  };
  const std::string status = readFile(folder / "batch_status");
  const int expectedStatus = status.empty() ? 0 : std::stoi(status);
  if (result.status != expectedStatus)
    fail("exit status " + std::to_string(result.status) + "; standard error:\n" + result.err);
  if ((result.out.find(": wrote ") != std::string::npos) != (expectedStatus == 0))
    fail("report lines: '" + result.out + "'");
  compareTree(folder, dir.path(), startTree, fail);
  if (!ok) {
    dir.keep();
    ADD_FAILURE() << "kelvoran " << args << "actual tree kept in " << dir.path();
  }
}

bool isControlFile(const std::string& name) {
  return kControlFiles.count(name) != 0;
}

fs::path casesRoot() {
  return fs::path(KELVORAN_SOURCE_DIR) / "tests" / "cases";
}

std::vector<std::string> findCaseFolders(const fs::path& root) {
  std::vector<std::string> names;
  if (fs::is_directory(root)) collectCases(root, root, names);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> selectedCases() {
  const char* chosen = std::getenv("KELVORAN_CASE");
  if (chosen == nullptr || *chosen == '\0') return findCaseFolders(casesRoot());
  fs::path folder = chosen;
  if (folder.is_relative() && fs::is_directory(casesRoot() / folder)) folder = casesRoot() / folder;
  if (!fs::is_directory(folder)) return {chosen};
  // Inside the repository's cases a case keeps its usual name.
  folder = fs::canonical(folder);
  const fs::path inRoot = folder.lexically_relative(fs::canonical(casesRoot()));
  if (!inRoot.empty() && *inRoot.begin() != "..") folder = inRoot;
  std::vector<std::string> cases;
  for (const std::string& name :
       findCaseFolders(folder.is_absolute() ? folder : casesRoot() / folder)) {
    const fs::path path = name == "." ? folder : folder / name;
    cases.push_back(path.lexically_normal().generic_string());
  }
  return cases;
}

std::string unifiedDiff(const std::string& expected, const std::string& actual, size_t maxLines) {
  const std::vector<std::string> a = diffLines(expected), b = diffLines(actual);
  // The longest common subsequence of the lines between the common start and end.
  size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
    ++tail;
  const size_t n = a.size() - head - tail, m = b.size() - head - tail;
  struct Step {
    char op;  // ' ' kept, '-' expected only, '+' actual only
    const std::string* line;
  };
  std::vector<Step> steps;
  for (size_t i = 0; i < head; ++i) steps.push_back({' ', &a[i]});
  if (n * m <= 4'000'000) {
    std::vector<std::vector<uint32_t>> common(n + 1, std::vector<uint32_t>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
      for (size_t j = m; j-- > 0;)
        common[i][j] = a[head + i] == b[head + j] ? common[i + 1][j + 1] + 1
                                                  : std::max(common[i + 1][j], common[i][j + 1]);
    size_t i = 0, j = 0;
    while (i < n || j < m) {
      if (i < n && j < m && a[head + i] == b[head + j]) {
        steps.push_back({' ', &a[head + i]});
        ++i, ++j;
      } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
        steps.push_back({'-', &a[head + i++]});
      } else {
        steps.push_back({'+', &b[head + j++]});
      }
    }
  } else {
    for (size_t i = 0; i < n; ++i) steps.push_back({'-', &a[head + i]});
    for (size_t j = 0; j < m; ++j) steps.push_back({'+', &b[head + j]});
  }
  for (size_t i = a.size() - tail; i < a.size(); ++i) steps.push_back({' ', &a[i]});

  // Hunks: runs of changes less than two contexts apart, each with three kept lines around it.
  constexpr size_t kContext = 3;
  std::string out = "--- expected\n+++ actual\n";
  size_t shown = 0;
  size_t lineA = 1, lineB = 1;  // the line numbers at steps[k]
  for (size_t k = 0; k < steps.size();) {
    if (steps[k].op == ' ') {
      ++k, ++lineA, ++lineB;
      continue;
    }
    const size_t back = std::min(kContext, k);
    size_t end = k;  // one past the hunk's last change
    for (size_t x = k; x < steps.size() && x < end + 2 * kContext + 1; ++x)
      if (steps[x].op != ' ') end = x + 1;
    const size_t stop = std::min(steps.size(), end + kContext);
    size_t countA = 0, countB = 0;
    for (size_t x = k - back; x < stop; ++x) {
      countA += steps[x].op != '+';
      countB += steps[x].op != '-';
    }
    // An empty side names the line before the hunk.
    out += "@@ -" + std::to_string(lineA - back - (countA == 0)) + "," + std::to_string(countA) +
           " +" + std::to_string(lineB - back - (countB == 0)) + "," + std::to_string(countB) +
           " @@\n";
    for (size_t x = k - back; x < stop; ++x) {
      if (shown++ == maxLines) return out + "... (more differences)\n";
      out += steps[x].op + *steps[x].line + "\n";
    }
    for (size_t x = k; x < stop; ++x) {
      lineA += steps[x].op != '+';
      lineB += steps[x].op != '-';
    }
    k = stop;
  }
  return out;
}

void runCase(const fs::path& folder) {
  ASSERT_TRUE(fs::exists(folder / "keys")) << folder << " is no case folder (it has no keys)";
  const bool hasExpected = fs::exists(folder / "expected");
  const bool hasScreen = fs::exists(controlFile(folder, "screen"));
  const bool hasScreens = fs::exists(controlFile(folder, "screens"));
  ASSERT_TRUE(hasExpected || hasScreen || hasScreens) << "a case must compare files or a screen";

  TestProgram program(readFile(folder / "keys"));
  TempDir& dir = program.dir();
  copyStartFiles(folder, dir.path());
  const auto startTree = readTree(dir.path());

  int status = 0;
  std::string report;
  try {
    status = runProgram(program.state());
  } catch (const FatalIoError& error) {
    removeTempFilesNow();
    status = error.code;
    report = texts::runtimeErrorText(error);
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

  compareTree(folder, dir.path(), startTree, fail);

  const std::vector<ScreenBuffer>& shots = program.keys().shots();
  std::string shotText = shotsText(shots);
  // The run's directory, and the blanks that fill its line up, whatever its length.
  const std::string shownDir = utf8Name(dir.path());
  for (size_t at; (at = shotText.find(shownDir)) != std::string::npos;) {
    const size_t end = shotText.find_first_not_of(' ', at + shownDir.size());
    shotText.replace(at, end - at, "@DIR@ ");
  }
  if (hasScreens) {
    const std::string want = normalisedScreens(readFile(controlFile(folder, "screens")));
    if (want != shotText) {
      std::ofstream(dir.path() / "screens.actual", std::ios::binary) << shotText;
      fail("the screens differ:\n" + unifiedDiff(want, shotText) +
           "(all screens of the run in screens.actual)");
    }
  } else if (!shots.empty()) {
    std::ofstream(dir.path() / "screens.actual", std::ios::binary) << shotText;
    fail("the keys take " + std::to_string(shots.size()) +
         " screens, but the case has no screens file (the run's screens in screens.actual)");
  }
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

}  // namespace kelvoran::test
