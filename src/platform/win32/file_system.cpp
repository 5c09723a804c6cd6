// Windows directories, drives, names and file operations behind FileSystem. Names cross the
// boundary as UTF-16; the system compares them without regard to case, so a name is looked up
// as given and answered in the case the directory keeps. Replacing renames are retried for a
// while when another program (an indexer, a virus scanner) holds the fresh file.
#include "platform/file_system.h"

#include <windows.h>

#include "platform/ascii_case.h"
#include "platform/io_error.h"
#include "platform/path_names.h"
#include "platform/temp_files.h"
#include "platform/temp_names.h"
#include "platform/win32/wide_text.h"

namespace kelvoran {
namespace {

constexpr DWORD kRetryMilliseconds = 1000;
// With a 50 ms pause in a 1000 ms window, a move is tried again about twenty times at most before
// its error is reported.
constexpr DWORD kRetryPause = 50;

int lastError() {
  return static_cast<int>(GetLastError());
}

// "C:\x", "C:/x" and "\\server\x" count. "C:x" depends on the drive's current directory and "\x"
// on the current drive, so both are left for fullPathOf to complete.
bool isAbsolute(const std::string& path) {
  const bool drive = path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
  return drive || path.starts_with("\\\\") || path.starts_with("//");
}

// The separator in front of the last component, or npos for a bare name.
size_t lastSeparator(const std::string& path) {
  return path.find_last_of("/\\");
}

// Resolves against the current directory without asking whether the file exists. If the system
// cannot resolve the path, it comes back as it was given.
std::wstring fullPathOf(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return path;
    // On success the length leaves out the terminating null; when the buffer is too small it is
    // the size needed with the null. A path of 300 characters gives 301 against 260, the buffer
    // grows to 301, and the second call returns 300, which is below 301 and ends the loop.
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);
  }
}

// A lasting denial carries the same code as a brief hold, so moveReplacing also spends its whole
// retry time on a target that stays forbidden.
bool isTransientlyHeld(int error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
}

// MoveFileExW replacing the target, retried for up to a second while the file is held.
bool moveReplacing(const std::wstring& from, const std::wstring& to, int& error) {
  const DWORD start = GetTickCount();
  for (;;) {
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy,
    // which would not replace the target in one step. Write-through holds the return back until
    // the move has reached the disk.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return true;
    error = lastError();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000100
    // it is 0x200, or 512 ms. The test follows the attempt, so at least one move is always tried.
    if (!isTransientlyHeld(error) || GetTickCount() - start >= kRetryMilliseconds) return false;
    Sleep(kRetryPause);
  }
}

// A read-only target is replaced all the same and its successor made read-only too, as a POSIX
// rename replaces a file without write permission.
bool moveOnto(const std::wstring& from, const std::wstring& to, int& error) {
  const DWORD attributes = GetFileAttributesW(to.c_str());
  const bool readOnly =
      attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  // MoveFileExW refuses to replace a read-only file, so the bit has to go before the move.
  if (readOnly) SetFileAttributesW(to.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  if (!moveReplacing(from, to, error)) {
    // The earlier file is still in place and gets its protection back. The move's error is already
    // stored in the caller's variable, so this call cannot overwrite it.
    if (readOnly) SetFileAttributesW(to.c_str(), attributes);
    return false;
  }
  if (readOnly) {
    // The name now belongs to the moved file, which has attributes of its own. They are read
    // afresh so that only the read-only bit is added to them.
    const DWORD moved = GetFileAttributesW(to.c_str());
    if (moved != INVALID_FILE_ATTRIBUTES)
      SetFileAttributesW(to.c_str(), moved | FILE_ATTRIBUTE_READONLY);
  }
  return true;
}

// Opens with no access rights, which is enough to ask for the identity even where the content may
// not be read. The backup flag lets directories open too. The info is filled in only when the
// result is true.
bool fileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  const HANDLE handle =
      CreateFileW(widened(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool known = GetFileInformationByHandle(handle, &info) != 0;
  CloseHandle(handle);
  return known;
}

// The root of the drive or network share that holds the directory: "C:\" or "\\server\share\".
std::string rootOf(const std::string& dir) {
  // "C:\work" gives "C:\". In "\\server\share\sub" the separators behind the server and the share
  // are at 8 and 14, so the first 15 characters are kept: "\\server\share\". A bare
  // "\\server\share" has no second one and gets a separator added.
  if (dir.size() >= 2 && dir[1] == ':') return dir.substr(0, 2) + "\\";
  const size_t server = dir.find('\\', 2);
  const size_t share = server == std::string::npos ? server : dir.find('\\', server + 1);
  return share == std::string::npos ? withSeparator(dir) : dir.substr(0, share + 1);
}

// The letter must be an upper-case A to Z, since it sets the shift: C tests bit 2. A drive can
// have a letter and no medium, so the volume is queried as well.
bool isDriveReady(wchar_t letter) {
  if ((GetLogicalDrives() & (1u << (letter - L'A'))) == 0) return false;
  const wchar_t root[] = {letter, L':', L'\\', L'\0'};
  DWORD serial = 0;
  return GetVolumeInformationW(root, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0) != 0;
}

}  // namespace

// Follows the same length rule as fullPathOf, but a failure throws, as there is no path to fall
// back on.
std::string FileSystem::currentDirectory() const {
  std::wstring buf(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buf.size()), buf.data());
    if (length == 0) throw FatalIoError{lastError(), "current directory"};
    if (length < buf.size()) {
      buf.resize(length);
      return narrowed(buf);
    }
    buf.resize(length);
  }
}

bool FileSystem::changeDirectory(const std::string& path) {
  if (!SetCurrentDirectoryW(widened(path).c_str())) return false;
  // Each drive keeps its own current directory, as the command prompt keeps it: in the
  // variable "=X:", where the drive change finds it again.
  const std::string now = currentDirectory();
  // A network directory has no drive letter, so it leaves no variable behind.
  if (now.size() >= 2 && now[1] == ':') {
    const wchar_t name[] = {L'=', static_cast<wchar_t>(upperAscii(now[0])), L':', L'\0'};
    SetEnvironmentVariableW(name, widened(now).c_str());
  }
  return true;
}

std::optional<std::string> FileSystem::homeDirectory() const {
  const DWORD length = GetEnvironmentVariableW(L"USERPROFILE", nullptr, 0);
  // The length asked for with no buffer counts the terminating null, so 1 means a variable that is
  // set but empty; it is treated like a missing one.
  if (length <= 1) return std::nullopt;
  std::wstring home(length, L'\0');
  // The second call returns the length without the null, so this resize cuts the null off the
  // string.
  home.resize(GetEnvironmentVariableW(L"USERPROFILE", home.data(), length));
  return narrowed(home);
}

std::optional<std::string> FileSystem::driveDirectory(uint8_t key) const {
  if (key == '~') return homeDirectory();
  if (key == '/') return rootOf(currentDirectory());
  const wchar_t letter = static_cast<wchar_t>(upperAscii(static_cast<char>(key)));
  // The range is tested first because isDriveReady shifts by the letter's distance from A.
  if (letter < L'A' || letter > L'Z' || !isDriveReady(letter)) return std::nullopt;
  // "X:" alone is the drive's current directory (its "=X:" variable), or its root.
  const wchar_t drive[] = {letter, L':', L'\0'};
  std::string dir = narrowed(fullPathOf(drive));
  // The full path of "X:" may end in a separator; a directory is named without one.
  if (!isRootDirectory(dir) && (dir.ends_with('\\') || dir.ends_with('/'))) dir.pop_back();
  return dir;
}

// Lists the current directory, so a caller changes to a directory before listing it. False means
// the search could not start, and the entries are then empty.
bool FileSystem::listDirectory(std::vector<DirEntry>& entries) const {
  entries.clear();
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileExW(L"*", FindExInfoBasic, &found, FindExSearchNameMatch,
                                         nullptr, FIND_FIRST_EX_LARGE_FETCH);
  // The root of an empty drive has not even a "." entry, so finding nothing there is a successful,
  // empty listing.
  if (search == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
  const bool atRoot = isRootDirectory(currentDirectory());
  do {
    const std::string name = narrowed(found.cFileName);
    // A root has no parent to go to, yet a search there can still report "..".
    if (name == "." || (name == ".." && atRoot)) continue;
    const DWORD attributes = found.dwFileAttributes;
    const bool directory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool device = (attributes & FILE_ATTRIBUTE_DEVICE) != 0;
    entries.push_back(DirEntry{name, directory, !directory && !device,
                               (attributes & FILE_ATTRIBUTE_HIDDEN) != 0});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return true;
}

// Only the last component takes the directory's case; what stands before it stays as typed, so
// "DOCS\readme.txt" may become "DOCS\ReadMe.txt". A name that is not found comes back unchanged,
// which lets this serve for files yet to be made.
std::string FileSystem::resolveName(const std::string& path) const {
  const size_t separator = lastSeparator(path);
  if (separator == std::string::npos)
    if (std::optional<std::string> listed = lookUpListing(path)) return *listed;
  // A pattern is no name; the search would take it as one.
  if (path.find_first_of("*?") != std::string::npos) return path;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(widened(path).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return path;
  FindClose(search);
  const std::string name = narrowed(found.cFileName);
  return separator == std::string::npos ? name : path.substr(0, separator + 1) + name;
}

bool FileSystem::exists(const std::string& path) const {
  return GetFileAttributesW(widened(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FileSystem::isRegularFile(const std::string& path) const {
  const DWORD attributes = GetFileAttributesW(widened(path).c_str());
  // The failure value has all bits set and would pass for a directory and a device, so it is ruled
  // out before any bit is tested.
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool FileSystem::isSpecialFile(const std::string& path) const {
  const DWORD attributes = GetFileAttributesW(widened(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DEVICE) != 0;
}

// Compares the volume's serial number and the file's index there, so two spellings of a path or
// two hard links to one file are the same. A file that cannot be opened is the same as none, not
// even itself.
bool FileSystem::sameFile(const std::string& a, const std::string& b) const {
  BY_HANDLE_FILE_INFORMATION first, second;
  return fileIdentity(a, first) && fileIdentity(b, second) &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

std::string FileSystem::absolutePath(const std::string& path) const {
  if (isAbsolute(path)) return path;
  return narrowed(fullPathOf(widened(path)));
}

int FileSystem::changeRefusal() const {
  return refusesChanges() ? ERROR_ACCESS_DENIED : 0;
}

// Only a missing path counts as removed; a directory that is there but denies access does not.
bool FileSystem::currentDirectoryRemoved() const {
  if (GetFileAttributesW(L".") != INVALID_FILE_ATTRIBUTES) return false;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

void FileSystem::remove(const std::string& path) {
  if (injectFault(IoOp::Delete)) throw FatalIoError{FaultPlan::kInjectedError, path};
  if (refusesChanges()) throw FatalIoError{ERROR_ACCESS_DENIED, path};
  // The table of temporary files holds absolute paths, so the name is completed before it is
  // looked up there. The entry goes only after the deletion succeeded; a file that could not be
  // deleted stays listed for removeTempFilesNow.
  const std::string absolute = absolutePath(path);
  if (!DeleteFileW(widened(path).c_str())) throw FatalIoError{lastError(), path};
  unregisterTempFile(absolute);
}

void FileSystem::rename(const std::string& from, const std::string& to) {
  if (injectFault(IoOp::Rename)) throw FatalIoError{FaultPlan::kInjectedError, from};
  if (refusesChanges()) throw FatalIoError{ERROR_ACCESS_DENIED, from};
  const std::string absolute = absolutePath(from);
  int error = 0;
  if (!moveOnto(widened(from), widened(to), error)) throw FatalIoError{error, from};
  // The old name no longer leads to this file. Its slot is freed, so removal at the program's end
  // does not delete whatever takes that name later.
  unregisterTempFile(absolute);
}

void FileSystem::discardTemporary(const std::string& path) noexcept {
  try {
    const std::string absolute = absolutePath(path);
    // A file already gone counts as discarded; after another error the entry stays, so that
    // removeTempFilesNow can try again.
    if (DeleteFileW(widened(path).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND)
      unregisterTempFile(absolute);
  } catch (...) {  // the current directory is gone: the registered path still leads to it
  }
}

// Returns the path as given when it is missing, is no reparse point or cannot be followed, so a
// caller always has a name to write to.
std::string FileSystem::replacementTarget(const std::string& path) const {
  const std::wstring wide = widened(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
    return path;
  // A reparse point is followed to the file it finally leads to, as a symbolic link is on POSIX.
  const HANDLE handle =
      CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return path;
  std::wstring final(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()),
                                           FILE_NAME_NORMALIZED);
  // The system returns the size it needs, null included, when the buffer is too small. One more
  // call with that size follows, and a length that still does not fit is treated as a failure
  // below.
  if (length >= final.size()) {
    final.resize(length);
    length = GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()),
                                       FILE_NAME_NORMALIZED);
  }
  CloseHandle(handle);
  if (length == 0 || length >= final.size()) return path;
  final.resize(length);
  // The system answers in its extended form. "\\?\UNC\server\share\f" loses 8 characters and
  // becomes "\\server\share\f"; "\\?\C:\data\f" loses 4 and becomes "C:\data\f".
  if (final.starts_with(L"\\\\?\\UNC\\")) return "\\\\" + narrowed(final.substr(8));
  if (final.starts_with(L"\\\\?\\")) return narrowed(final.substr(4));
  return narrowed(final);
}

// A missing target is no obstacle and gives 0. A read-only one is refused here although moveOnto
// would replace it, so the question has to be asked before replaceFile.
int FileSystem::replaceRefusal(const std::string& target) const {
  const DWORD attributes = GetFileAttributesW(widened(target).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
  constexpr DWORD kNotAFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;
  constexpr DWORD kProtected = kNotAFile | FILE_ATTRIBUTE_READONLY;
  return (attributes & kProtected) != 0 ? ERROR_ACCESS_DENIED : 0;
}

void FileSystem::replaceFile(const std::string& from, const std::string& target) {
  if (injectFault(IoOp::Rename)) throw FatalIoError{FaultPlan::kInjectedError, target};
  if (refusesChanges()) throw FatalIoError{ERROR_ACCESS_DENIED, target};
  const std::wstring wideFrom = widened(from);
  const std::wstring wideTarget = widened(target);
  // The new version keeps the attributes the user gave the earlier one (hidden, system).
  const DWORD earlier = GetFileAttributesW(wideTarget.c_str());
  if (earlier != INVALID_FILE_ATTRIBUTES) {
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD fresh = GetFileAttributesW(wideFrom.c_str());
    // Set before the move, so the target never appears without them. The kept bits are exchanged,
    // not merged: an earlier file with only hidden set makes a fresh one with only archive set
    // hidden and not archive. Read-only is not among them, because moveOnto carries it over.
    if (fresh != INVALID_FILE_ATTRIBUTES && (earlier & kKept) != 0)
      SetFileAttributesW(wideFrom.c_str(), (fresh & ~kKept) | (earlier & kKept));
  }
  const std::string absolute = absolutePath(from);
  int error = 0;
  if (!moveOnto(wideFrom, wideTarget, error)) throw FatalIoError{error, target};
  unregisterTempFile(absolute);
}

// Gives the file a second name beside the backup, so its text outlives a replacement of the first
// name without being copied. An empty result means that hard links cannot be used here. The new
// name is not registered as temporary; if the run is killed, removeStaleTempFiles finds it and can
// give it the backup's name.
std::string FileSystem::linkAside(const std::string& from, const std::string& backupTarget) {
  if (injectFault(IoOp::Link)) throw FatalIoError{FaultPlan::kInjectedError, from};
  if (refusesChanges()) throw FatalIoError{ERROR_ACCESS_DENIED, backupTarget};
  if (!hardLinks()) return {};
  const std::string dir = directoryPart(backupTarget);
  FreshTempNames names(tempNamePrefix(dir), ".lnk");
  // A name too long to tell the backup's name falls back on a plain one, which the next run
  // keeps rather than finishes.
  bool plain = false;
  for (int attempt = 0; attempt < FreshTempNames::kAttempts; ++attempt) {
    std::string fresh =
        plain ? names.next()
              : waitingBackupName(names.next(), WaitingKind::Link, namePart(backupTarget));
    if (CreateHardLinkW(widened(fresh).c_str(), widened(from).c_str(), nullptr)) return fresh;
    const int error = lastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) continue;
    // The switch to plain names happens once and uses up one attempt; a plain name that is still
    // too long is thrown as an error.
    if (error == ERROR_FILENAME_EXCED_RANGE && !plain) {
      plain = true;
      continue;
    }
    // The file system has no hard links, the file has as many as it may have, or the names lie on
    // different volumes. Another name would not help, so the answer is the empty one rather than
    // an exception.
    if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION ||
        error == ERROR_TOO_MANY_LINKS || error == ERROR_NOT_SAME_DEVICE)
      return {};
    throw FatalIoError{error, from};
  }
  throw FatalIoError{ERROR_FILE_EXISTS, dir};
}

// Renames a temporary copy to a name that tells which backup it is for. After the move it leaves
// the table, so an ending program no longer deletes it, and removeStaleTempFiles keeps such a copy
// while it is the only name of its text.
std::string FileSystem::setAside(const std::string& temporary, const std::string& backupTarget) {
  std::string waiting = waitingBackupName(temporary, WaitingKind::Copy, namePart(backupTarget));
  if (injectFault(IoOp::Rename)) throw FatalIoError{FaultPlan::kInjectedError, backupTarget};
  const std::string absolute = absolutePath(temporary);
  int error = 0;
  if (!moveOnto(widened(temporary), widened(waiting), error))
    throw FatalIoError{error, backupTarget};
  unregisterTempFile(absolute);
  return waiting;
}

}  // namespace kelvoran
