// Reading a table pair into the Versification: the book table through its loader, the verse
// counts through the verse table reader of the book range menu, so that a table means to the
// check exactly what it means to the converter of texts without numbers. A user pair is found
// as the user-table dialog finds it: beside the text, then among the shipped versifications.
#include "check/versification.h"

#include <algorithm>
#include <optional>

#include "core/program_state.h"
#include "core/reference_files.h"
#include "data/book_range.h"
#include "data/book_table.h"
#include "data/table_notices.h"

namespace kelvoran {

int Versification::findBook(std::string_view abbrev) const {
  for (size_t b = 0; b < books.size(); ++b)
    if (books[b].abbrev == abbrev) return static_cast<int>(b);
  return -1;
}

TableOutcome readVersification(ProgramState& s, int choice, int32_t bookCount, Versification& out) {
  out = Versification{};
  int64_t verses = 0, chapters = 0;
  for (int32_t book = 1; book <= bookCount; ++book) {
    const BookRow& row = s.books.at(book, choice);
    Versification::Book entry{row.abbrev.str(), std::max(row.chapterCount, 0),
                              static_cast<uint32_t>(chapters)};
    // Counted before a record is read, so that a book of a million chapters reads none.
    chapters += entry.chapters;
    if (verses + chapters > Versification::kMaxSlots) return TableOutcome::kTooLarge;
    for (int32_t chapter = 1; chapter <= entry.chapters; ++chapter) {
      verses += std::max(readVerseRecord(s), 0);
      if (verses + chapters > Versification::kMaxSlots) return TableOutcome::kTooLarge;
      out.chapterStart.push_back(static_cast<uint32_t>(verses));
    }
    out.books.push_back(std::move(entry));
  }
  return TableOutcome::kLoaded;
}

TableOutcome readStandardVersification(ProgramState& s, int32_t bookCount, Versification& out) {
  openVerseTable(s);
  const TableOutcome outcome = readVersification(s, BookTable::kStandard, bookCount, out);
  s.verseTable.close();
  return outcome;
}

TableOutcome readUserVersification(ProgramState& s, const std::string& dir, std::string_view name,
                                   Versification& out) {
  const std::optional<std::string> found = tablePairDirectory(s, dir, name);
  if (!found) return TableOutcome::kNoBookTable;
  const std::string stem(name);
  s.tobName = stem + ".tob";
  s.tovName = stem + ".tov";
  s.dataFile.bind(*found + s.tobName.str());
  s.verseTable.bind(*found + s.tovName.str());
  if (!s.dataFile.tryOpenRead()) return TableOutcome::kNoBookTable;
  s.dataFile.close();
  if (!s.verseTable.tryOpenRead()) return TableOutcome::kNoVerseTable;
  s.verseTable.close();
  // The standard column's choice and count stay as start-up left them for the jobs that follow,
  // even when a read of the pair fails.
  struct Restore {
    ProgramState& s;
    int32_t choice, index;
    ~Restore() {
      s.tableChoice = choice;
      s.loadIndex = index;
      s.job.tableError = false;
    }
  } restore{s, s.tableChoice, s.loadIndex};
  s.job.tableError = false;
  s.tableChoice = BookTable::kUser;
  // The loader sets loadIndex once it has opened the file, and says nothing when it cannot.
  s.loadIndex = 0;
  showTableNotices(s, loadBookTable(s));
  if (s.loadIndex == 0) return TableOutcome::kNoBookTable;
  const int32_t bookCount = s.loadIndex - 1;
  if (!s.job.tableError) showTableNotices(s, checkVerseTable(s));
  if (s.job.tableError) return TableOutcome::kFaulty;
  s.verseTable.openRead();
  const TableOutcome outcome = readVersification(s, BookTable::kUser, bookCount, out);
  s.verseTable.close();
  out.name = foundTableName(s, *found, name);
  return outcome;
}

}  // namespace kelvoran
