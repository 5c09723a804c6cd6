// POSIX directories, names and file operations behind FileSystem: "/" and "~" are its only
// drives, a name beginning with "." is hidden, and names are looked up without regard to case
// by reading the directory.
#include "platform/file_system.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>

#include "platform/io_error.h"
#include "platform/path_names.h"
#include "platform/temp_files.h"

namespace kelvoran {
namespace {

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upperAscii(a[i]) != upperAscii(b[i])) return false;
  return true;
}

}  // namespace

std::string FileSystem::currentDirectory() const {
  std::string buf(4096, '\0');
  while (getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE) throw FatalIoError{errno, "current directory"};
    buf.resize(buf.size() * 2);
  }
  buf.resize(buf.find('\0'));
  return buf;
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
    if (name == "." || (name == ".." && atRoot)) continue;
    struct stat st;
    if (stat(name.c_str(), &st) != 0 && lstat(name.c_str(), &st) != 0) continue;
    const bool hidden = name[0] == '.';
    entries.push_back(DirEntry{name, S_ISDIR(st.st_mode), S_ISREG(st.st_mode), hidden});
  }
  closedir(dir);
  return true;
}

std::string FileSystem::resolveName(const std::string& path) const {
  if (exists(path)) return path;
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    if (std::optional<std::string> listed = lookUpListing(path)) return *listed;
  const std::string dirPart = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* dir = opendir(dirPart.c_str());
  if (dir == nullptr) return path;
  std::string found;
  while (dirent* d = readdir(dir)) {
    if (equalsIgnoringCase(d->d_name, base)) {
      found = d->d_name;
      break;
    }
  }
  closedir(dir);
  if (found.empty()) return path;
  return slash == std::string::npos ? found : dirPart + found;
}

bool FileSystem::exists(const std::string& path) const {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool FileSystem::isRegularFile(const std::string& path) const {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileSystem::sameFile(const std::string& a, const std::string& b) const {
  struct stat first, second;
  return stat(resolveName(a).c_str(), &first) == 0 && stat(resolveName(b).c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string FileSystem::absolutePath(const std::string& path) const {
  if (!path.empty() && path[0] == '/') return path;
  const std::string cwd = currentDirectory();
  return cwd == "/" ? "/" + path : cwd + "/" + path;
}

void FileSystem::remove(const std::string& path) {
  if (injectFault(IoOp::Delete)) throw FatalIoError{kInjectedError, path};
  const std::string absolute = absolutePath(path);
  if (unlink(path.c_str()) != 0) throw FatalIoError{errno, path};
  unregisterTempFile(absolute);
}

void FileSystem::rename(const std::string& from, const std::string& to) {
  if (injectFault(IoOp::Rename)) throw FatalIoError{kInjectedError, from};
  const std::string absolute = absolutePath(from);
  if (::rename(from.c_str(), to.c_str()) != 0) throw FatalIoError{errno, from};
  unregisterTempFile(absolute);
}

bool FileSystem::linkOnto(const std::string& from, const std::string& to) {
  if (injectFault(IoOp::Link)) throw FatalIoError{kInjectedError, from};
  if (!hardLinks_) return false;
  // The link is made under a fresh name beside `to` first, because link() never replaces.
  const size_t slash = to.rfind('/');
  const std::string prefix =
      tempNamePrefix(slash == std::string::npos ? std::string() : to.substr(0, slash + 1));
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string fresh = prefix + std::to_string(random() % 1000000000u) + ".lnk";
    if (::link(from.c_str(), fresh.c_str()) != 0) {
      if (errno == EEXIST) continue;
      if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK) return false;
      throw FatalIoError{errno, from};
    }
    const std::string absolute = absolutePath(fresh);
    registerTempFile(absolute);
    const bool injected = injectFault(IoOp::Rename);
    if (injected || ::rename(fresh.c_str(), to.c_str()) != 0) {
      const int error = injected ? kInjectedError : errno;
      ::unlink(fresh.c_str());
      unregisterTempFile(absolute);
      throw FatalIoError{error, to};
    }
    // Still there only when `to` already named the same file: rename() then does nothing.
    ::unlink(fresh.c_str());
    unregisterTempFile(absolute);
    return true;
  }
  throw FatalIoError{EEXIST, prefix};
}

}  // namespace kelvoran
