// How the system writes paths: the root directory, the separator between a directory and a
// name, and a path's directory part. The program builds and shows paths only through these, so
// that "/" on POSIX and "C:\" on Windows each stay the system's own.
#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

// Whether dir (as currentDirectory gives it) is the root of its file system or drive.
bool isRootDirectory(std::string_view dir);
// The directory with a separator at its end, the root as it is: the job log's directory line.
std::string withSeparator(std::string_view dir);
// The name in the directory, one separator between them.
inline std::string joinPath(std::string_view dir, std::string_view name) {
  return withSeparator(dir) + std::string(name);
}
// The directory part of a path without its last separator (the root as it is); "" for a name
// without a directory.
std::string directoryPart(std::string_view path);
// The last component of a path: what follows its last separator (the whole path without one).
std::string namePart(std::string_view path);
// Whether a backslash separates the parts of a path (Windows) and so stands in names as the
// system spells them; elsewhere it is an ordinary character of a name.
bool backslashSeparates();

}  // namespace kelvoran
