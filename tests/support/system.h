// What the tests need of the system beyond the program's own platform layer: special files,
// environment variables, processes and the drive letters, each answered by the system the tests
// run on (tests/support/posix/ or tests/support/win32/).
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvoran::test {

// Makes a FIFO; false where the system keeps none in its directories (the case is then left out).
bool makeFifo(const std::filesystem::path& path);

// The variable that holds the home directory the drive change "~" goes to.
std::string homeVariable();
// Sets the environment variable, or removes it for nothing.
void setVariable(const std::string& name, const std::optional<std::string>& value);
std::optional<std::string> variable(const std::string& name);

// The host name as the temporary files' names carry it.
std::string hostName();
unsigned long ownProcessId();
// A process that runs on while the test does (not this one), and one that has ended.
unsigned long runningProcessId();
unsigned long endedProcessId();

// Whether the system can keep a file of this name (UTF-8 bytes): POSIX takes any bytes but "/"
// and NUL; Windows only valid UTF-8 without control characters. A case with a name the system
// cannot keep is left out there.
bool canNameFile(std::string_view name);
// Whether two names that differ only in case can stand in one directory.
bool namesDifferingInCaseAreTwo();
// Makes a symbolic link; false where the system cannot (the case is then left out).
bool makeSymlink(const std::filesystem::path& target, const std::filesystem::path& link);

// The folder of a case folder whose files stand in for the case's own where this system's result
// differs by design: "" on POSIX, "windows" on Windows.
std::string caseOverrideFolder();

// The error numbers the file system refuses with: a directory or other file that is no regular
// file (EISDIR on POSIX), and a protected file or folder (EACCES); Windows says
// ERROR_ACCESS_DENIED to both.
int directoryRefusalError();
int accessRefusalError();
// What opening a directory as a file, and a name that does not exist, fail with.
int openedDirectoryError();
int missingFileError();
// Whether the current directory can be removed while the program stands in it (Windows keeps it).
bool currentDirectoryCanBeRemoved();

// An empty scratch file for reading and writing that goes when it is closed (std::tmpfile() on
// POSIX; on Windows that makes its files in the root of the drive, where parallel runs collide).
std::FILE* scratchFile();

// A key of the drive change that names no drive of this system.
char missingDriveKey();

// The home directory's variable as a test wants it, restored afterwards.
class HomeSetting {
 public:
  explicit HomeSetting(const std::optional<std::string>& home) : old_(variable(homeVariable())) {
    setVariable(homeVariable(), home);
  }
  ~HomeSetting() { setVariable(homeVariable(), old_); }
  HomeSetting(const HomeSetting&) = delete;
  HomeSetting& operator=(const HomeSetting&) = delete;

 private:
  std::optional<std::string> old_;
};

}  // namespace kelvoran::test
