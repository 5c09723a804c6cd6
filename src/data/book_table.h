// The book table (abbreviation and chapter count per book, in two columns: the standard tables
// and a user's) and the check of a verse table file. Verse counts are never held in memory.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/short_string.h"

namespace kelvoran {

struct ProgramState;

struct BookRow {
  ShortString<5> abbrev;
  int32_t chapterCount = 0;
};

struct BookTable {
  static constexpr int kStandard = 1;
  static constexpr int kUser = 2;
  // A table file may name more books than any Bible has; those behind this many are not
  // loaded, so that no table takes more than a little memory.
  static constexpr int kMaxBooks = 10000;

  // Rows from book 1 on; a book no table loaded reads as an empty abbreviation with 0 chapters.
  std::vector<std::array<BookRow, 2>> rows;

  const BookRow& at(int book, int choice) const {
    static const BookRow kEmpty{};
    if (book < 1 || book > static_cast<int>(rows.size()) || choice < 1 || choice > 2) return kEmpty;
    return rows[book - 1][choice - 1];
  }
  BookRow& store(int book, int choice) {
    if (book > static_cast<int>(rows.size())) rows.resize(book);
    return rows[book - 1][choice - 1];
  }
};

void loadBookTable(ProgramState& s);
void checkVerseTable(ProgramState& s);

}  // namespace kelvoran
