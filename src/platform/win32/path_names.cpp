// Windows paths: "\" separates, "/" is taken as it too; a root is a drive's ("C:\") or a network
// share's ("\\server\share\").
#include "platform/path_names.h"

namespace kelvoran {
namespace {

bool isSeparator(char c) {
  return c == '\\' || c == '/';
}

}  // namespace

bool backslashSeparates() {
  return true;
}

bool isRootDirectory(std::string_view dir) {
  if (dir.size() == 3 && dir[1] == ':' && isSeparator(dir[2])) return true;
  if (!dir.starts_with("\\\\")) return false;
  // \\server\share, with or without the separator at its end
  const size_t server = dir.find_first_of("\\/", 2);
  if (server == std::string_view::npos) return false;
  const size_t share = dir.find_first_of("\\/", server + 1);
  return share == std::string_view::npos || share == dir.size() - 1;
}

std::string withSeparator(std::string_view dir) {
  std::string path(dir);
  if (path.empty() || !isSeparator(path.back())) path += '\\';
  return path;
}

std::string directoryPart(std::string_view path) {
  const size_t separator = path.find_last_of("\\/");
  if (separator == std::string_view::npos) return std::string();
  const std::string_view dir = path.substr(0, separator);
  // The root keeps its separator: "C:\" and not the drive's current directory "C:".
  if ((dir.size() == 2 && dir[1] == ':') || dir.empty())
    return std::string(path.substr(0, separator + 1));
  return std::string(dir);
}

std::string namePart(std::string_view path) {
  return std::string(path.substr(path.find_last_of("\\/") + 1));
}

}  // namespace kelvoran
