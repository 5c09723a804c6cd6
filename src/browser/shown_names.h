// How names and paths from the file system fit their places on the screen: a grid cell holds at
// most 14 characters of a name, the PathLine at most 51 of the current directory. Lengths count
// characters as writeName draws them (a UTF-8 sequence is one cell). The names themselves stay
// whole in the entry table; only what is shown is shortened.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvoran {

inline constexpr size_t kShownNameCells = 14;
inline constexpr size_t kShownPathCells = 51;

// The number of cells writeName fills with the bytes.
size_t cellCount(std::string_view bytes);

// A name of up to 14 cells as it is; a longer one as its beginning, "~" and its extension (the
// point and what follows it), 14 cells in all. A name without an extension, or with one too
// long to keep, keeps its first 13 cells before the "~".
std::string shownName(std::string_view name);

// A path of up to 51 cells as it is; a longer one as its first 3 cells, "..", and its last 46.
std::string shownPath(std::string_view path);
// The same shortening for a place that holds `cells` cells (at least 6).
std::string shortenedPath(std::string_view path, size_t cells);

}  // namespace kelvoran
