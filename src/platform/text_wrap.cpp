// The rows of a wrapped notice.
#include "platform/text_wrap.h"

namespace kelvoran {

// Fills rows greedily, starting a new one when a blank and the next word no longer fit. An
// overlong word is cut into full rows: "abcdefg" at width 3 gives "abc", "def" and "g". Runs of
// blanks count as one, and text of blanks alone gives no row.
std::vector<std::string> wrapAtWidth(std::string_view text, size_t width) {
  std::vector<std::string> rows;
  if (width == 0) return rows;
  std::string row;
  while (!text.empty()) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    if (!row.empty() && row.size() + 1 + word.size() > width) {
      rows.push_back(row);
      row.clear();
    }
    if (!row.empty()) row += ' ';
    while (row.size() + word.size() > width) {
      const size_t room = width - row.size();
      rows.push_back(row.append(word.substr(0, room)));
      row.clear();
      word.remove_prefix(room);
    }
    row += word;
  }
  if (!row.empty()) rows.push_back(row);
  return rows;
}

}  // namespace kelvoran
