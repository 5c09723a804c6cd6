// POSIX file descriptors behind the text streams' file handles.
#include "platform/file_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kelvoran {
namespace {

// A directory or FIFO carrying the name is a file that cannot be opened, never a blocked read.
FileHandle openRegularForReading(const std::string& name, int& error) {
  // O_NONBLOCK lets the open of a FIFO return without waiting for a writer; the flag comes off
  // again once the file has proved regular.
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return kNoFile;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    // One code for each refusal here, whether a directory, a FIFO, a device or a failed fstat().
    error = EISDIR;
    return kNoFile;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

FileHandle openFileHandle(const std::string& name, FileOpen how, int& error) {
  if (how == FileOpen::ReadRegular) return openRegularForReading(name, error);
  int flags = O_WRONLY | O_CLOEXEC;
  if (how == FileOpen::Truncate) flags |= O_CREAT | O_TRUNC;
  // No O_CREAT here: appending to a missing file fails with ENOENT, where Truncate makes the file.
  if (how == FileOpen::Append) flags |= O_APPEND;
  if (how == FileOpen::CreateNew) flags |= O_CREAT | O_EXCL;
  struct stat st;
  // Tested before the open, which would wait on a FIFO without a reader. CreateNew needs no test,
  // as O_EXCL refuses a name that exists in whatever form.
  if (how != FileOpen::CreateNew && stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    error = EISDIR;
    return kNoFile;
  }
  const int fd = ::open(name.c_str(), flags, 0644);
  if (fd < 0) error = errno;
  return fd < 0 ? kNoFile : fd;
}

bool isNameTaken(int error) {
  return error == EEXIST;
}

long readFileHandle(FileHandle file, char* data, size_t size, int& error) {
  ssize_t n;
  do {
    // A signal that arrives before any data is no failure, so the read is repeated. The result is
    // 0 at the end of the file and -1 with error set on failure; it may be less than size.
    n = ::read(static_cast<int>(file), data, size);
  } while (n < 0 && errno == EINTR);
  if (n < 0) error = errno;
  return static_cast<long>(n);
}

bool writeFileHandle(FileHandle file, const char* data, size_t size, int& error) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(static_cast<int>(file), data + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    // write() may take only a part: after 1000 of 4096 bytes the next call starts at data + 1000
    // with 3096 left. When a later call fails, the earlier part stays in the file.
    done += static_cast<size_t>(n);
  }
  return true;
}

int syncFileData(FileHandle file) {
  return fdatasync(static_cast<int>(file)) == 0 ? 0 : errno;
}

int syncFile(FileHandle file) {
  return fsync(static_cast<int>(file)) == 0 ? 0 : errno;
}

int seekFileHandle(FileHandle file, FileSeek to) {
  const off_t at = lseek(static_cast<int>(file), 0, to == FileSeek::Start ? SEEK_SET : SEEK_END);
  return at < 0 ? errno : 0;
}

int truncateFileHandle(FileHandle file, uint64_t bytes) {
  const int fd = static_cast<int>(file);
  // ftruncate() leaves the file position alone; without the seek, a write after shortening would
  // start beyond the new end and leave a gap of zero bytes.
  if (ftruncate(fd, static_cast<off_t>(bytes)) != 0 ||
      lseek(fd, static_cast<off_t>(bytes), SEEK_SET) < 0)
    return errno;
  return 0;
}

int closeFileHandle(FileHandle file) {
  return ::close(static_cast<int>(file)) == 0 ? 0 : errno;
}

}  // namespace kelvoran
