// The tests' system on Windows: no FIFOs in directories, USERPROFILE for the home directory,
// processes found with the tool help snapshot, drives from GetLogicalDrives.
#include <windows.h>
// The tool help declarations need windows.h in front of them.
#include <tlhelp32.h>

#include <array>
#include <cstdlib>
#include <random>

#include "platform/cp437.h"
#include "system.h"

namespace kelvoran::test {

// Answers the shared test interface with Win32 calls and Win32 error codes in place of errno.
// Environment, host name and process start go through the ANSI calls, while the scratch file is
// opened by its wide path. Nothing is kept between calls except the process environment, and a
// fixed property of the system is returned as a constant.
bool makeFifo(const std::filesystem::path&) {
  return false;
}

std::string homeVariable() {
  return "USERPROFILE";
}

void setVariable(const std::string& name, const std::optional<std::string>& value) {
  // A null value deletes the variable.
  SetEnvironmentVariableA(name.c_str(), value ? value->c_str() : nullptr);
}

// Asks the same process environment that setVariable writes; getenv reads the C runtime's own
// copy, which would not show the change.
std::optional<std::string> variable(const std::string& name) {
  std::array<char, 32768> value{};
  const DWORD length =
      GetEnvironmentVariableA(name.c_str(), value.data(), static_cast<DWORD>(value.size()));
  if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
  return std::string(value.data(), length);
}

std::string hostName() {
  std::array<char, MAX_COMPUTERNAME_LENGTH + 1> name{};
  DWORD size = static_cast<DWORD>(name.size());
  // Size goes in as the room in the array and comes back as the length without the NUL.
  GetComputerNameA(name.data(), &size);
  return std::string(name.data(), size);
}

unsigned long ownProcessId() {
  return GetCurrentProcessId();
}

unsigned long runningProcessId() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  // Process32First fails unless the size is filled in beforehand.
  entry.dwSize = sizeof entry;
  unsigned long found = 0;
  for (BOOL more = Process32First(snapshot, &entry); more && found == 0;
       more = Process32Next(snapshot, &entry))
    if (entry.th32ProcessID != 0 && entry.th32ProcessID != GetCurrentProcessId())
      found = entry.th32ProcessID;
  CloseHandle(snapshot);
  return found;
}

// The test program itself, started to run no test, once it has ended.
unsigned long endedProcessId() {
  std::array<char, MAX_PATH> self{};
  GetModuleFileNameA(nullptr, self.data(), static_cast<DWORD>(self.size()));
  // The quotes keep a path with blanks together, and the filter excludes every test, so the child
  // does not run the tests again.
  std::string command = std::string("\"") + self.data() + "\" --gtest_filter=-*";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &process))
    return 0;
  // The exit has to be awaited before the number counts as ended. It is a plain value, still
  // readable after both handles are closed.
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return process.dwProcessId;
}

bool canNameFile(std::string_view name) {
  while (!name.empty()) {
    char32_t ch = 0;
    const size_t length = decodeUtf8(name, ch);
    // Length 0 means the bytes did not decode; returning here also keeps the loop from standing
    // still on them. "a?b" is refused at its second character, and an empty name passes.
    if (length == 0 || ch < 0x20 ||
        std::u32string_view(U"<>:\"/\\|?*").find(ch) != std::u32string_view::npos)
      return false;
    name.remove_prefix(length);
  }
  return true;
}

bool namesDifferingInCaseAreTwo() {
  return false;
}

// With the error_code form, a refusal such as a missing privilege becomes false rather than an
// exception.
bool makeSymlink(const std::filesystem::path& target, const std::filesystem::path& link) {
  std::error_code error;
  std::filesystem::create_symlink(target, link, error);
  return !error;
}

std::string caseOverrideFolder() {
  return "windows";
}

int directoryRefusalError() {
  return ERROR_ACCESS_DENIED;
}

int accessRefusalError() {
  return ERROR_ACCESS_DENIED;
}

int openedDirectoryError() {
  return ERROR_ACCESS_DENIED;
}

int missingFileError() {
  return ERROR_FILE_NOT_FOUND;
}

bool currentDirectoryCanBeRemoved() {
  return false;
}

std::FILE* scratchFile() {
  std::random_device seed;
  std::filesystem::path name;
  do {
    name = std::filesystem::temp_directory_path() /
           ("kelvoran-scratch-" + std::to_string(seed()) + ".tmp");
  } while (std::filesystem::exists(name));
  // T: kept in memory where it can be; D: removed when it is closed.
  return _wfopen(name.c_str(), L"w+bTD");
}

char missingDriveKey() {
  const DWORD drives = GetLogicalDrives();
  // Bit 0 stands for A. With only A, C and D present, the search from Z downwards stops at once
  // and gives 'z', as 90 + 32 is 122. If all letters are taken, the digit below serves.
  for (char letter = 'Z'; letter >= 'A'; --letter)
    if ((drives & (1u << (letter - 'A'))) == 0) return static_cast<char>(letter + 32);
  return '1';
}

}  // namespace kelvoran::test
