// The tests' system on POSIX.
#include "system.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace kelvoran::test {

// Answers the shared test interface with POSIX calls and errno values. The functions keep nothing
// between calls; the one lasting effect on the process is the environment, which setVariable
// changes and variable reads. Where the answer is the same on every run, a constant is returned.
bool makeFifo(const std::filesystem::path& path) {
  return mkfifo(path.c_str(), 0644) == 0;
}

std::string homeVariable() {
  return "HOME";
}

// The last argument of setenv replaces a value already there; an empty string is stored as a
// value, and only nullopt removes the variable.
void setVariable(const std::string& name, const std::optional<std::string>& value) {
  if (value)
    setenv(name.c_str(), value->c_str(), 1);
  else
    unsetenv(name.c_str());
}

std::optional<std::string> variable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

std::string hostName() {
  std::array<char, 256> host{};
  // The array starts zeroed and its last byte is not offered, so a name cut off at 255 bytes still
  // ends in NUL.
  gethostname(host.data(), host.size() - 1);
  return host.data();
}

unsigned long ownProcessId() {
  return static_cast<unsigned long>(getpid());
}

unsigned long runningProcessId() {
  return static_cast<unsigned long>(getppid());
}

// A child's number, once it has ended and been waited for.
unsigned long endedProcessId() {
  const pid_t pid = fork();
  // _exit skips the exit handlers and leaves the stdio buffers copied from the parent unwritten.
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return static_cast<unsigned long>(pid);
}

bool canNameFile(std::string_view) {
  return true;
}

bool namesDifferingInCaseAreTwo() {
  return true;
}

bool makeSymlink(const std::filesystem::path& target, const std::filesystem::path& link) {
  std::filesystem::create_symlink(target, link);
  return true;
}

std::string caseOverrideFolder() {
  return "";
}

int directoryRefusalError() {
  return EISDIR;
}

int accessRefusalError() {
  return EACCES;
}

int openedDirectoryError() {
  return EISDIR;
}

int missingFileError() {
  return ENOENT;
}

bool currentDirectoryCanBeRemoved() {
  return true;
}

std::FILE* scratchFile() {
  return std::tmpfile();
}

char missingDriveKey() {
  return 'x';
}

}  // namespace kelvoran::test
