// The screen areas of a screen text (ScreenBuffer::text() or a script snapshot) as rows, for
// screen tests: columns 2 to 79 of each row, trailing blanks and trailing empty rows left out;
// and the small files such tests show.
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

// The lines as the text of a file, each ended with CR LF.
inline std::string fileOf(const Rows& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The lines word + from, ..., word + to.
inline Rows numbered(const char* word, int from, int to) {
  Rows lines;
  for (int i = from; i <= to; ++i) lines.push_back(std::string(word).append(std::to_string(i)));
  return lines;
}

}  // namespace kelvoran::test
