// Win32 file handles behind the text streams. Every file is opened sharing read, write and
// delete, as POSIX descriptors share, so that a file being written can be read and renamed.
#include "platform/file_handle.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace kelvoran {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// Larger pieces than this are written in several calls (WriteFile takes a DWORD).
constexpr size_t kLargestPiece = 1u << 30;

HANDLE handleOf(FileHandle file) {
  return reinterpret_cast<HANDLE>(file);
}

FileHandle fileOf(HANDLE handle) {
  return reinterpret_cast<FileHandle>(handle);
}

FileHandle failed(int& error) {
  error = static_cast<int>(GetLastError());
  return kNoFile;
}

// Only a file on a disk opens: a console or another device carrying the name is refused as a
// directory is.
bool isDiskFile(HANDLE handle) {
  return GetFileType(handle) == FILE_TYPE_DISK;
}

}  // namespace

FileHandle openFileHandle(const std::string& name, FileOpen how, int& error) {
  const std::wstring wide = widened(name);
  const DWORD access = how == FileOpen::ReadRegular ? GENERIC_READ : GENERIC_WRITE;
  DWORD disposition = OPEN_EXISTING;
  // Opened and then emptied rather than made anew, so that a hidden file stays hidden and a
  // read-only one is refused.
  if (how == FileOpen::Truncate) disposition = OPEN_ALWAYS;
  if (how == FileOpen::CreateNew) disposition = CREATE_NEW;
  const HANDLE handle = CreateFileW(wide.c_str(), access, kShareAll, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return failed(error);
  if (!isDiskFile(handle)) {
    CloseHandle(handle);
    error = ERROR_ACCESS_DENIED;
    return kNoFile;
  }
  const bool placed = how == FileOpen::Truncate ? SetEndOfFile(handle) != 0
                      : how == FileOpen::Append
                          ? SetFilePointerEx(handle, {}, nullptr, FILE_END) != 0
                          : true;
  if (!placed) {
    error = static_cast<int>(GetLastError());
    CloseHandle(handle);
    return kNoFile;
  }
  return fileOf(handle);
}

bool isNameTaken(int error) {
  return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

long readFileHandle(FileHandle file, char* data, size_t size, int& error) {
  DWORD read = 0;
  const DWORD wanted = static_cast<DWORD>(size < kLargestPiece ? size : kLargestPiece);
  if (!ReadFile(handleOf(file), data, wanted, &read, nullptr)) {
    error = static_cast<int>(GetLastError());
    // A pipe whose writer has gone ends like a file.
    if (error == ERROR_BROKEN_PIPE) return 0;
    return -1;
  }
  return static_cast<long>(read);
}

bool writeFileHandle(FileHandle file, const char* data, size_t size, int& error) {
  while (size > 0) {
    DWORD written = 0;
    const DWORD piece = static_cast<DWORD>(size < kLargestPiece ? size : kLargestPiece);
    if (!WriteFile(handleOf(file), data, piece, &written, nullptr)) {
      error = static_cast<int>(GetLastError());
      return false;
    }
    data += written;
    size -= written;
  }
  return true;
}

int syncFileData(FileHandle file) {
  return FlushFileBuffers(handleOf(file)) ? 0 : static_cast<int>(GetLastError());
}

int syncFile(FileHandle file) {
  return syncFileData(file);
}

int seekFileHandle(FileHandle file, FileSeek to) {
  const DWORD method = to == FileSeek::Start ? FILE_BEGIN : FILE_END;
  return SetFilePointerEx(handleOf(file), {}, nullptr, method) ? 0
                                                               : static_cast<int>(GetLastError());
}

int truncateFileHandle(FileHandle file, uint64_t bytes) {
  LARGE_INTEGER at;
  at.QuadPart = static_cast<LONGLONG>(bytes);
  if (!SetFilePointerEx(handleOf(file), at, nullptr, FILE_BEGIN) || !SetEndOfFile(handleOf(file)))
    return static_cast<int>(GetLastError());
  return 0;
}

int closeFileHandle(FileHandle file) {
  return CloseHandle(handleOf(file)) ? 0 : static_cast<int>(GetLastError());
}

}  // namespace kelvoran
