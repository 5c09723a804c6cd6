// The case folders: finding them below a root (group folders may nest them), running one of them
// through the whole program and comparing what it leaves, and the short unified diff the
// comparisons report. A folder is a case when it holds a "keys" file; tests/README.md describes
// the format.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kelvoran::test {

// Whether a file of a case folder says how the run goes or what it must leave ("keys",
// "expected", ...), rather than being a start file of the run.
bool isControlFile(const std::string& name);

// The folder of the repository's cases.
std::filesystem::path casesRoot();

// The case folders below root, as paths relative to it in '/' form, sorted; a folder that holds
// a "keys" file is a case, any other folder a group that is searched in turn.
std::vector<std::string> findCaseFolders(const std::filesystem::path& root);

// The cases to run: every case of casesRoot(), or only those of the folder KELVORAN_CASE names
// (a case or a group; relative to casesRoot(), to the current directory, or absolute). A name
// that is no folder is kept as it is, so that its run fails and says so.
std::vector<std::string> selectedCases();

// Relative path ('/' form) -> contents of every regular file below a directory.
using FileTree = std::map<std::string, std::string>;

// The start files of the case into dir: the folder's own and the reference files it lacks.
void copyStartFiles(const std::filesystem::path& folder, const std::filesystem::path& dir);

// What a run left in dir against the folder's expected/ and the start files: every difference,
// stray file and missing file goes to fail.
void compareTree(const std::filesystem::path& folder, const std::filesystem::path& dir,
                 const FileTree& startTree, const std::function<void(const std::string&)>& fail);

// Runs the folder's "args" as a batch command line in a fresh directory and compares the files
// it leaves with the folder's expected/ ones, as runCase does for the keys.
void runBatchCase(const std::filesystem::path& folder);

// Runs the case in folder and reports every difference as a test failure; the run's directory
// is kept for a look when anything differs.
void runCase(const std::filesystem::path& folder);

// A unified diff of two texts by lines, with three lines of context and at most maxLines lines
// of hunks; a carriage return is shown as \r.
std::string unifiedDiff(const std::string& expected, const std::string& actual,
                        size_t maxLines = 40);

}  // namespace kelvoran::test
