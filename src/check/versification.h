// The versification the verse completeness check compares with: per book of a table pair its
// abbreviation and chapters, per chapter its verse count, read from the loaded book table and its
// verse table file. Binding and loading a user's table pair is here too; reporting is the caller's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvoran {

struct ProgramState;

struct Versification {
  // Verses and chapters together may take at most 16 MiB as 32-bit numbers: the check keeps one
  // line number per verse, the table one offset per chapter.
  static constexpr int64_t kMaxSlots = (int64_t{16} << 20) / 4;

  struct Book {
    std::string abbrev;
    int32_t chapters = 0;
    uint32_t firstChapter = 0;  // index into chapterStart
  };
  // A user pair's name as its book table file is spelt where it was found; "" for the standard
  // tables.
  std::string name;
  std::vector<Book> books;  // in table order: book number b is books[b - 1]
  // Where each chapter's verses begin among all verses; one entry more than chapters, so that
  // a chapter's count is the difference to the next.
  std::vector<uint32_t> chapterStart{0};

  uint32_t verseTotal() const { return chapterStart.back(); }
  // The book index (0-based) of an abbreviation, or -1; the first of two equal ones wins.
  int findBook(std::string_view abbrev) const;
  uint32_t verseCount(int book, int32_t chapter) const {
    const uint32_t k = books[book].firstChapter + static_cast<uint32_t>(chapter) - 1;
    return chapterStart[k + 1] - chapterStart[k];
  }
  uint32_t verseSlot(int book, int32_t chapter, uint32_t verse) const {
    return chapterStart[books[book].firstChapter + static_cast<uint32_t>(chapter) - 1] + verse - 1;
  }
};

enum class TableOutcome {
  kLoaded,
  kNoBookTable,   // the .tob file cannot be opened
  kNoVerseTable,  // the .tov file cannot be opened
  kFaulty,        // a faulty record, whose notice the loader has shown
  kTooLarge,      // more than kMaxSlots verses and chapters
};

// Reads the verse counts of books 1 to bookCount of column choice of the BookTable from the
// verse table stream, which must be bound and checked; a count below 0 reads as 0.
TableOutcome readVersification(ProgramState& s, int choice, int32_t bookCount, Versification& out);
// The standard pair as start-up loaded it (the book table in column 1, bookCount books) with the
// standard verse table reopened where it was found.
TableOutcome readStandardVersification(ProgramState& s, int32_t bookCount, Versification& out);
// The user pair NAME.tob and NAME.tov in dir ("" for the current directory, else ending in a
// separator) or else among the shipped versifications, loaded into column 2 and checked as the
// user-table dialog does.
TableOutcome readUserVersification(ProgramState& s, const std::string& dir, std::string_view name,
                                   Versification& out);

}  // namespace kelvoran
