// POSIX directories, names and file operations behind FileSystem: "/" and "~" are its only
// drives, a name beginning with "." is hidden, and names are looked up without regard to case
// by reading the directory.
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/ascii_case.h"
#include "platform/io_error.h"
#include "platform/path_names.h"
#include "platform/temp_files.h"
#include "platform/temp_names.h"

namespace kelvoran {
namespace {

// The rename is on the disk only once its directory is: a sync that the file system does not
// offer for directories leaves it to the system, as a plain rename would.
void syncDirectoryOf(const std::string& path) {
  const std::string dir = directoryPart(path);
  // A bare file name has an empty directory part, and open("") would fail, so "." stands for the
  // current directory.
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  ::close(fd);
}

// The permission bits a file created now gets.
mode_t newFileMode() {
  // umask() can only be read by setting it: the mask is 0 for a moment and put back at once. A
  // mask of 027 gives 0640.
  const mode_t mask = umask(0);
  umask(mask);
  return 0644 & ~mask;
}

// The longest chain of symbolic links followed, as the system itself allows.
constexpr int kMaxLinks = 40;

}  // namespace

std::string FileSystem::currentDirectory() const {
  std::string buf(4096, '\0');
  // ERANGE means only that the buffer is too small, so it grows from 4096 to 8192 and so on;
  // another error ends the search.
  while (getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE) throw FatalIoError{errno, "current directory"};
    buf.resize(buf.size() * 2);
  }
  // getcwd writes a C string into the larger buffer; without this cut the padding zeros would stay
  // part of the path.
  buf.resize(buf.find('\0'));
  return buf;
}

bool FileSystem::currentDirectoryRemoved() const {
  std::string buf(4096, '\0');
  while (getcwd(buf.data(), buf.size()) == nullptr) {
    // getcwd reports ENOENT when the working directory has been unlinked. Other failures, such as
    // a parent that cannot be read, do not count as removed.
    if (errno != ERANGE) return errno == ENOENT;
    buf.resize(buf.size() * 2);
  }
  return false;
}

bool FileSystem::changeDirectory(const std::string& path) {
  return chdir(path.c_str()) == 0;
}

std::optional<std::string> FileSystem::homeDirectory() const {
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return std::nullopt;
  return std::string(home);
}

std::optional<std::string> FileSystem::driveDirectory(uint8_t key) const {
  if (key == '/') return "/";
  if (key == '~') return homeDirectory();
  return std::nullopt;
}

bool FileSystem::listDirectory(std::vector<DirEntry>& entries) const {
  entries.clear();
  DIR* dir = opendir(".");
  if (dir == nullptr) return false;
  const bool atRoot = isRootDirectory(currentDirectory());
  while (dirent* d = readdir(dir)) {
    std::string name = d->d_name;
    // The root has no parent to go to, so ".." is listed everywhere but there.
    if (name == "." || (name == ".." && atRoot)) continue;
    struct stat st;
    // stat follows links, so a link to a directory is listed as a directory. A dangling link falls
    // back on lstat and is listed as neither directory nor regular file; an entry that vanished
    // since readdir is skipped.
    if (stat(name.c_str(), &st) != 0 && lstat(name.c_str(), &st) != 0) continue;
    const bool hidden = name[0] == '.';
    entries.push_back(DirEntry{name, S_ISDIR(st.st_mode), S_ISREG(st.st_mode), hidden});
  }
  closedir(dir);
  return true;
}

std::string FileSystem::resolveName(const std::string& path) const {
  // The exact spelling wins: with both Readme and README present, each is reached by its own name.
  if (exists(path)) return path;
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    // The index is built at the first miss, and only for names without a slash. If the directory
    // cannot be opened, indexOnMiss_ is cleared so that later misses do not try again; the scan
    // below still runs.
    if (indexOnMiss_ && !indexed_ && !indexCurrentDirectory()) indexOnMiss_ = false;
    if (std::optional<std::string> listed = lookUpListing(path)) return *listed;
  }
  // The slash stays with the directory part, so "Data/a.txt" splits into "Data/" and "a.txt". Only
  // the last component is matched without regard to case; the directory must be spelled as it is
  // on the disk.
  const std::string dirPart = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* dir = opendir(dirPart.c_str());
  if (dir == nullptr) return path;
  std::string found;
  while (dirent* d = readdir(dir)) {
    if (sameIgnoringCase(d->d_name, base)) {
      found = d->d_name;
      break;
    }
  }
  closedir(dir);
  // Without a match the caller gets its own spelling back, which a file about to be created then
  // takes.
  if (found.empty()) return path;
  return slash == std::string::npos ? found : dirPart + found;
}

bool FileSystem::indexCurrentDirectory() const {
  DIR* dir = opendir(".");
  if (dir == nullptr) return false;
  // Cleared only after opendir succeeded, so a failure leaves the earlier index as it was.
  listingIndex_.clear();
  while (dirent* d = readdir(dir)) indexName(d->d_name);
  closedir(dir);
  indexed_ = true;
  return true;
}

bool FileSystem::exists(const std::string& path) const {
  struct stat st;
  // lstat looks at the link itself, so a dangling link exists here although isRegularFile answers
  // false for it.
  return lstat(path.c_str(), &st) == 0;
}

bool FileSystem::isRegularFile(const std::string& path) const {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileSystem::isSpecialFile(const std::string& path) const {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

// Device and inode together identify a file, so two hard links, or a link and its target, are the
// same file. If either name leads nowhere the answer is false.
bool FileSystem::sameFile(const std::string& a, const std::string& b) const {
  struct stat first, second;
  return stat(resolveName(a).c_str(), &first) == 0 && stat(resolveName(b).c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string FileSystem::absolutePath(const std::string& path) const {
  if (!path.empty() && path[0] == '/') return path;
  return joinPath(currentDirectory(), path);
}

int FileSystem::changeRefusal() const {
  return refusesChanges() ? EACCES : 0;
}

void FileSystem::remove(const std::string& path) {
  if (injectFault(IoOp::Delete)) throw FatalIoError{FaultPlan::kInjectedError, path};
  if (refusesChanges()) throw FatalIoError{EACCES, path};
  // The table of temporary files is keyed by absolute path. It is worked out before the unlink
  // because currentDirectory() may throw, and then nothing has been changed yet.
  const std::string absolute = absolutePath(path);
  if (unlink(path.c_str()) != 0) throw FatalIoError{errno, path};
  unregisterTempFile(absolute);
}

void FileSystem::rename(const std::string& from, const std::string& to) {
  if (injectFault(IoOp::Rename)) throw FatalIoError{FaultPlan::kInjectedError, from};
  if (refusesChanges()) throw FatalIoError{EACCES, from};
  const std::string absolute = absolutePath(from);
  if (::rename(from.c_str(), to.c_str()) != 0) throw FatalIoError{errno, from};
  // Unregistered only after the move: a failed rename leaves the file registered, and a signal
  // just before this line finds no file at the old path.
  unregisterTempFile(absolute);
}

void FileSystem::discardTemporary(const std::string& path) noexcept {
  try {
    const std::string absolute = absolutePath(path);
    // A file already gone counts as discarded. On another failure the slot stays live, so an end
    // signal tries the removal again.
    if (unlink(path.c_str()) == 0 || errno == ENOENT) unregisterTempFile(absolute);
  } catch (...) {  // the current directory is gone: the registered path still leads to it
  }
}

// Follows the links by hand to the file at their end, since a rename onto a link would replace the
// link and leave the file behind it unchanged. A chain that runs in a circle stops after kMaxLinks
// steps.
std::string FileSystem::replacementTarget(const std::string& path) const {
  std::string target = path;
  for (int link = 0; link < kMaxLinks; ++link) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    // Some file systems report a link's size as 0, hence the 4096. The extra byte shows a cut: a
    // result that fills the buffer means the link's text was longer than lstat said.
    std::string next(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t length = readlink(target.c_str(), next.data(), next.size());
    if (length < 0 || static_cast<size_t>(length) >= next.size()) return target;
    next.resize(static_cast<size_t>(length));
    const size_t slash = target.rfind('/');
    // A relative link counts from the directory that holds it: the link a/b/l with the text ../c
    // leads to a/b/../c.
    if (next[0] != '/' && slash != std::string::npos) next.insert(0, target, 0, slash + 1);
    target = next;
  }
  return target;
}

int FileSystem::replaceRefusal(const std::string& target) const {
  struct stat st;
  // A target that does not exist yet, or cannot be examined, is no reason to refuse.
  if (stat(target.c_str(), &st) != 0) return 0;
  if (!S_ISREG(st.st_mode)) return EISDIR;
  // access() alone would let root write a file of mode 0444; the mode bits make a read-only file
  // refuse for root too.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(target.c_str(), W_OK) != 0)
    return EACCES;
  return 0;
}

void FileSystem::replaceFile(const std::string& from, const std::string& target) {
  if (injectFault(IoOp::Rename)) throw FatalIoError{FaultPlan::kInjectedError, target};
  if (refusesChanges()) throw FatalIoError{EACCES, target};
  struct stat earlier;
  // Owner and mode are set on the new file while it still has its temporary name, so the target
  // does not appear with the wrong ones. Where no regular file stands at the target, the 0600 from
  // createTempFile gives way to newFileMode().
  if (stat(target.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode)) {
    // The owner first: a change of owner may clear the set-id bits that chmod then restores.
    struct stat fresh;
    if (stat(from.c_str(), &fresh) == 0 &&
        (fresh.st_uid != earlier.st_uid || fresh.st_gid != earlier.st_gid)) {
      const int ignored = chown(from.c_str(), earlier.st_uid, earlier.st_gid);
      (void)ignored;  // only a privileged process may give a file away
    }
    if (chmod(from.c_str(), earlier.st_mode & 07777) != 0) throw FatalIoError{errno, target};
  } else if (chmod(from.c_str(), newFileMode()) != 0) {
    throw FatalIoError{errno, target};
  }
  const std::string absolute = absolutePath(from);
  if (::rename(from.c_str(), target.c_str()) != 0) throw FatalIoError{errno, target};
  unregisterTempFile(absolute);
  syncDirectoryOf(target);
}

// Gives the file a second name beside the backup's place while the first stays valid. The result
// is that new name, or "" where no hard link can be made; other failures throw.
std::string FileSystem::linkAside(const std::string& from, const std::string& backupTarget) {
  if (injectFault(IoOp::Link)) throw FatalIoError{FaultPlan::kInjectedError, from};
  if (refusesChanges()) throw FatalIoError{EACCES, backupTarget};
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
    // link() does not overwrite an existing name, so a name already taken shows up as EEXIST and
    // the next one is tried.
    if (::link(from.c_str(), fresh.c_str()) == 0) return fresh;
    if (errno == EEXIST) continue;
    if (errno == ENAMETOOLONG && !plain) {
      plain = true;
      continue;
    }
    // A file system without hard links, or the file on another one than the backup's name.
    if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK || errno == EXDEV) return {};
    throw FatalIoError{errno, from};
  }
  throw FatalIoError{EEXIST, dir};
}

std::string FileSystem::setAside(const std::string& temporary, const std::string& backupTarget) {
  std::string waiting = waitingBackupName(temporary, WaitingKind::Copy, namePart(backupTarget));
  if (injectFault(IoOp::Rename)) throw FatalIoError{FaultPlan::kInjectedError, backupTarget};
  const std::string absolute = absolutePath(temporary);
  // The waiting name is not registered, so an end signal after this rename leaves the copy on the
  // disk.
  if (::rename(temporary.c_str(), waiting.c_str()) != 0) throw FatalIoError{errno, backupTarget};
  unregisterTempFile(absolute);
  return waiting;
}

}  // namespace kelvoran
