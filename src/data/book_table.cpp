// Loading a book table file into one column of the BookTable, and the check of a verse table
// file, each returning its notices on faulty records. Binding the files to a name and showing
// the notices are left to the callers (the start-up and the user-table dialog); reading the
// verse counts to the converter.
#include "data/book_table.h"

#include <optional>
#include <string>

#include "core/message_ids.h"
#include "core/parse_number.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/short_string.h"

namespace kelvoran {
namespace {

constexpr size_t kLineCapacity = String255::kCapacity;

void readStrippedLine(TextFile& file, std::string& line) {
  file.readLine(line, kLineCapacity);
  const size_t start = line.find_first_not_of(' ');
  line.erase(0, start == std::string::npos ? line.size() : start);
}

// A table without a single record (an empty file, or bytes that give no line) is refused as a
// faulty one: a conversion by it would make an EXP file without a verse.
TableNotice refuseEmptyTable(ProgramState& s, std::string_view fileName, std::string_view why) {
  s.job.tableError = true;
  return tableFileNotice(TableNotice::Kind::EmptyTable, fileName, 0, why);
}

}  // namespace

TableNotices loadBookTable(ProgramState& s) {
  TextFile& file = s.dataFile;
  if (!file.tryOpenRead()) return {};
  TableNotices notices;
  s.loadIndex = 1;
  std::string line;
  // The loop test comes after a record: at least one record is read, even with tableError set.
  do {
    readStrippedLine(file, line);
    if (line.empty()) continue;
    // Stored only with its count: an abbreviation whose count line is empty is forgotten.
    const ShortString<5> abbrev(line);
    readStrippedLine(file, line);
    if (line.empty()) continue;
    const std::optional<int32_t> count = parseNumber(line);
    if (s.loadIndex > BookTable::kMaxBooks) {
      notices.push_back(tableFileNotice(TableNotice::Kind::BookTableCut, s.tobName));
      break;
    }
    BookRow& row = s.books.store(s.loadIndex, s.tableChoice);
    row.abbrev = abbrev;
    row.chapterCount = count.value_or(0);
    ++s.loadIndex;
    if (!count) {
      s.job.tableError = true;
      notices.push_back(tableFileNotice(TableNotice::Kind::FaultyRecord, s.tobName,
                                        msg::kChapterCountOfBook, abbrev));
    }
  } while (!file.eof() && !s.job.tableError);
  file.close();
  if (s.loadIndex == 1 && !s.job.tableError)
    notices.push_back(refuseEmptyTable(s, s.tobName, texts::kTableNamesNoBook));
  return notices;
}

TableNotices checkVerseTable(ProgramState& s) {
  TextFile& file = s.verseTable;
  if (!file.tryOpenRead()) return {};
  TableNotices notices;
  std::string label, count;
  bool anyRecord = false;
  while (!file.eof()) {
    anyRecord = true;
    file.readLine(label, kLineCapacity);
    file.readLine(count, kLineCapacity);
    if (!parseNumber(count)) {
      s.job.tableError = true;
      notices.push_back(tableFileNotice(TableNotice::Kind::FaultyRecord, s.tovName,
                                        msg::kVerseCountOfChapter, label));
    }
  }
  file.close();
  if (!anyRecord) notices.push_back(refuseEmptyTable(s, s.tovName, texts::kTableGivesNoVerseCount));
  return notices;
}

}  // namespace kelvoran
