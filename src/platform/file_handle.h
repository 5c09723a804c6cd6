// The operating system's open files as the text streams use them: open, read, write, sync and
// close on a handle, each failure answered with the system's own error number, which becomes the
// runtime error's number. The buffering and the DOS text rules stay in TextFile above this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kelvoran {

using FileHandle = intptr_t;
inline constexpr FileHandle kNoFile = -1;

enum class FileOpen {
  ReadRegular,  // an existing regular file for reading; a directory or device name fails
  Truncate,     // for writing, made or emptied
  Append,       // an existing file for writing at its end
  CreateNew,    // a new file for writing; fails when the name exists already
};

// Opens name; kNoFile on failure, with the system's error number in error.
FileHandle openFileHandle(const std::string& name, FileOpen how, int& error);
// Whether an error of CreateNew says that the name was taken.
bool isNameTaken(int error);
// The number of bytes read (0 at the end), or -1 with the error.
long readFileHandle(FileHandle file, char* data, size_t size, int& error);
// Writes all the bytes; false with the error.
bool writeFileHandle(FileHandle file, const char* data, size_t size, int& error);
// Brings the file's data (syncFileData) or data and size and times (syncFile) to the disk; both
// answer 0 or the error.
int syncFileData(FileHandle file);
int syncFile(FileHandle file);
enum class FileSeek { Start, End };
// Moves the handle's position to the file's start or end; 0 or the error.
int seekFileHandle(FileHandle file, FileSeek to);
// Cuts the file to its first `bytes` bytes and puts the position there; 0 or the error.
int truncateFileHandle(FileHandle file, uint64_t bytes);
// Closes the handle; 0 or the error.
int closeFileHandle(FileHandle file);

}  // namespace kelvoran
