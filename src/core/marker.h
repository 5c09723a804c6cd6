// The marker "$$$": it begins a header line of a source text and a reference line of an EXP file,
// and marks an entry in an RTF document. Spelled here once.
#pragma once

#include <string_view>

namespace kelvoran {

inline constexpr std::string_view kMarker = "$$$";
// The marker and the blank that follows it in every line the program writes.
inline constexpr std::string_view kMarkerAndBlank = "$$$ ";

// A line whose first three characters are the marker: a header line or a reference line.
inline bool isMarkerLine(std::string_view line) {
  return line.starts_with(kMarker);
}

}  // namespace kelvoran
