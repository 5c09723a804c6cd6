// Breaking a line of text into rows of a given width, at its blanks: for the front ends' own
// notices, which must stay whole in a window too small for the screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelvoran {

// The words of text, as many to a row as fit in width columns with one blank between them; a
// word wider than a row is cut at the row's end. No row for a width of 0.
std::vector<std::string> wrapAtWidth(std::string_view text, size_t width);

}  // namespace kelvoran
