// The loaders of the reference tables on any files: the input, cut at each separator byte, is a
// book table, a verse table and a substitution list. Every load ends and leaves its file closed;
// the book table stores at most one row per record, abbreviations of at most five characters; a
// faulty book table stays faulty; no substitution entry stored can replace without end.
#include <cstdlib>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "data/book_table.h"
#include "data/substitution_table.h"
#include "data/table_notices.h"
#include "fuzz_support.h"

using namespace kelvoran;

namespace {

void loadBooksAndVerses(fuzz::Environment& env, const std::string& tob) {
  ProgramState& s = env.freshState();
  s.tobName = "bible.tob";
  s.dataFile.bind(s.tobName.str());
  s.tableChoice = BookTable::kStandard;
  showTableNotices(s, loadBookTable(s));
  if (s.dataFile.isOpen()) std::abort();
  const int32_t rows = s.loadIndex - 1;
  if (rows < 0 || rows > static_cast<int32_t>(tob.size() / 2 + 1)) std::abort();
  for (int book = 1; book <= rows; ++book)
    if (s.books.at(book, BookTable::kStandard).abbrev.size() > 5) std::abort();
  const bool tobFaulty = s.job.tableError;
  s.tovName = "bible.tov";
  s.verseTable.bind(s.tovName.str());
  showTableNotices(s, checkVerseTable(s));
  if (s.verseTable.isOpen()) std::abort();
  if (tobFaulty && !s.job.tableError) std::abort();
}

void loadSubstitutions(fuzz::Environment& env) {
  ProgramState& s = env.freshState();
  showTableNotices(s, loadSubstitutionTable(s));
  if (s.dataFile.isOpen()) std::abort();
  const SubstitutionTable& table = s.substitutions;
  if (table.substFilled < 0 || table.substFilled > SubstitutionTable::kCapacity) std::abort();
  for (int i = 1; i <= table.substFilled; ++i) {
    const std::string_view search = table.entries[i].search;
    if (search.empty() || table.entries[i].replacement.view().find(search) != std::string::npos)
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Environment& env = fuzz::Environment::get();
  const std::vector<std::string> parts = fuzz::splitInput(fuzz::asText(data, size), 3);
  env.clearDirectory();
  env.writeFile("bible.tob", parts[0]);
  env.writeFile("bible.tov", parts[1]);
  env.writeFile("orphd.str", parts[2]);
  loadBooksAndVerses(env, parts[0]);
  loadSubstitutions(env);
  return 0;
}
