// The screen areas of a screen text (ScreenBuffer::text() or a script snapshot) as rows, for
// screen tests: columns 2 to 79 of each row, trailing blanks and trailing empty rows left out.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace kelvoran::test {

using Rows = std::vector<std::string>;

// Assumes no title frame in column 1, so that its first byte is the blank of one cell.
inline Rows screenRows(const std::string& screenText, int first, int last) {
  Rows rows;
  std::istringstream in(screenText);
  std::string row;
  for (int n = 1; std::getline(in, row) && n <= last; ++n)
    if (n >= first) rows.push_back(trimRight(row.substr(1)));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

inline Rows statusAreaRows(const std::string& screenText) {
  return screenRows(screenText, 3, 4);
}

inline Rows workAreaRows(const std::string& screenText) {
  return screenRows(screenText, 8, 23);
}

}  // namespace kelvoran::test
