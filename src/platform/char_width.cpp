// The one-cell test by the generated table of ranges that are not.
#include "platform/char_width.h"

#include <algorithm>
#include <iterator>

#include "platform/char_width_table.h"

namespace kelvoran {

bool takesOneCell(char32_t ch) {
  if (ch < 0x80) return ch >= 0x20 && ch != 0x7F;
  if (ch > 0x10FFFF) return false;
  // The first range that ends at or behind ch is the only one that can hold it.
  const CodeRange* range =
      std::lower_bound(std::begin(kNotOneCell), std::end(kNotOneCell), ch,
                       [](const CodeRange& r, char32_t c) { return r.last < c; });
  return range == std::end(kNotOneCell) || ch < range->first;
}

}  // namespace kelvoran
