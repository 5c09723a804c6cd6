// The reference tables the program holds while it runs: the message table (every numbered
// notice, question and log text), the substitution table the check pass applies, and the book
// table of abbreviations and chapter counts. Plain values: loading them is data/'s work.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/short_string.h"

namespace kelvoran {

struct MessageTable {
  static constexpr int kCount = 95;
  static constexpr std::size_t kMaxLength = 77;
  std::array<ShortString<80>, kCount + 1> text{};  // index 0 unused

  std::string_view operator[](int number) const { return text[number].view(); }
};

// A search text and its new text, of at most 3 characters each.
struct SubstitutionEntry {
  ShortString<3> search;
  ShortString<3> replacement;
};

struct SubstitutionTable {
  static constexpr int kCapacity = 645;
  std::array<SubstitutionEntry, kCapacity + 1> entries{};  // index 0 unused
  int32_t substFilled = 0;
};

struct BookRow {
  ShortString<5> abbrev;
  int32_t chapterCount = 0;
};

// Two columns: the standard tables and a user's. Verse counts are never held in memory.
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

}  // namespace kelvoran
