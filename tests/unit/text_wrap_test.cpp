// The front ends' notices wrapped at a small window's width, as a table.
#include "platform/text_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal.h"

namespace kelvoran {
namespace {

using Rows = std::vector<std::string>;

// Each row of the table goes through wrapAtWidth and the whole list of rows must match. With width
// 4, "ab unbreakable" gives "ab" alone, since the long word starts on a new row and is cut there
// every 4 characters. "fits a" fills a row of 6 exactly. Empty text and width 0 both give no rows,
// not one empty row.
TEST(TextWrap, RowsBreakAtBlanksAndCutOnlyAWordWiderThanTheRow) {
  const struct Case {
    std::string_view text;
    size_t width;
    Rows rows;
  } cases[] = {
      {kWindowTooSmall, 80, {std::string(kWindowTooSmall)}},
      {kWindowTooSmall,
       40,
       {"Please make this window at least 80", "columns wide and 25 rows high."}},
      {kWindowTooSmall,
       20,
       {"Please make this", "window at least 80", "columns wide and 25", "rows high."}},
      {"a word fits a row", 6, {"a word", "fits a", "row"}},
      {"unbreakable", 4, {"unbr", "eaka", "ble"}},
      {"ab unbreakable", 4, {"ab", "unbr", "eaka", "ble"}},
      {"  blanks   between  ", 10, {"blanks", "between"}},
      {"anything", 0, {}},
      {"", 10, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wrapAtWidth(c.text, c.width), c.rows) << c.text << " " << c.width;
}

}  // namespace
}  // namespace kelvoran
