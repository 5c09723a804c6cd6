// Shortening names and paths for the grid and the PathLine, cut only between whole characters.
#include "browser/shown_names.h"

#include <vector>

#include "platform/cp437.h"

namespace kelvoran {
namespace {

// The extension kept in a shortened name holds at most this many cells with its point, so that
// at least one cell of the name's beginning stays in front of the "~".
constexpr size_t kLongestKeptExtension = 8;

// The byte offset where each cell starts, and the end of the bytes behind the last one; the
// cells are those of ScreenBuffer::writeName.
std::vector<size_t> cellStarts(std::string_view bytes) {
  std::vector<size_t> starts;
  size_t at = 0;
  while (at < bytes.size()) {
    starts.push_back(at);
    char32_t ch;
    const size_t len = decodeUtf8(bytes.substr(at), ch);
    at += (len == 0 || ch < 32 || ch == 127) ? 1 : len;
  }
  starts.push_back(bytes.size());
  return starts;
}

}  // namespace

size_t cellCount(std::string_view bytes) {
  return cellStarts(bytes).size() - 1;
}

std::string shownName(std::string_view name) {
  const std::vector<size_t> starts = cellStarts(name);
  const size_t cells = starts.size() - 1;
  if (cells <= kShownNameCells) return std::string(name);
  const size_t point = name.rfind('.');
  std::string_view extension;
  if (point != std::string_view::npos && point > 0 &&
      cellCount(name.substr(point)) <= kLongestKeptExtension)
    extension = name.substr(point);
  const size_t kept = kShownNameCells - 1 - cellCount(extension);
  return std::string(name.substr(0, starts[kept])) + "~" + std::string(extension);
}

std::string shownPath(std::string_view path) {
  return shortenedPath(path, kShownPathCells);
}

std::string shortenedPath(std::string_view path, size_t room) {
  constexpr size_t kHead = 3;
  const size_t kTail = room - kHead - 2;
  const std::vector<size_t> starts = cellStarts(path);
  const size_t cells = starts.size() - 1;
  if (cells <= room) return std::string(path);
  return std::string(path.substr(0, starts[kHead])) + ".." +
         std::string(path.substr(starts[cells - kTail]));
}

}  // namespace kelvoran
