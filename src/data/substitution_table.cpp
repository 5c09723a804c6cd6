// Loading "orphd.str": 58 records of a remark line, a search text and a new text, each record
// expanded by the first wildcard letter of its search text into one entry per character of the
// letter's class. Applying the entries is left to the check pass.
#include "data/substitution_table.h"

#include <string>
#include <string_view>

#include "core/program_state.h"
#include "core/reference_files.h"
#include "core/short_string.h"

namespace kelvoran {
namespace {

constexpr int kRecordCount = 58;
constexpr size_t kLineCapacity = String255::kCapacity;

struct WildcardClass {
  char letter;
  std::string_view characters;
};

// Tested in this order, on the search text only.
constexpr WildcardClass kWildcards[] = {
    {'a', "abcdefghijklmnopqrstuvwxyz"},
    {'A', "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {'0', "0123456789"},
    {'p', ",.:;!?"},
};

const WildcardClass* findWildcard(std::string_view search) {
  for (const WildcardClass& wildcard : kWildcards)
    if (search.find(wildcard.letter) != std::string_view::npos) return &wildcard;
  return nullptr;
}

// An entry that finds nothing, or whose new text holds its own search text again, would make
// the check pass replace without end.
bool isRefused(std::string_view search, std::string_view replacement) {
  return search.empty() || replacement.find(search) != std::string_view::npos;
}

// Fills the table from entry 1 on; add answers false for a refused entry. Entries beyond the
// table's capacity are dropped.
class EntryFiller {
 public:
  explicit EntryFiller(SubstitutionTable& table) : table_(table) {}

  bool add(std::string_view search, std::string_view replacement) {
    if (isRefused(search, replacement)) return false;
    if (next_ <= SubstitutionTable::kCapacity) {
      table_.entries[next_] = {search, replacement};
      ++next_;
    }
    return true;
  }
  int32_t filled() const { return next_ - 1; }

 private:
  SubstitutionTable& table_;
  int32_t next_ = 1;
};

// Adds the entries of one record; false when any of them is refused.
bool addRecord(EntryFiller& filler, const ShortString<3>& search, const ShortString<3>& repl) {
  const WildcardClass* wildcard = findWildcard(search);
  if (!wildcard) return filler.add(search, repl);
  const size_t inSearch = search.view().find(wildcard->letter);
  const size_t inRepl = repl.view().find(wildcard->letter);
  bool allAccepted = true;
  for (char c : wildcard->characters) {
    std::string newSearch(search.view());
    newSearch[inSearch] = c;
    // A new text without the letter gets the class character in front of it.
    std::string newRepl(repl.view());
    if (inRepl == std::string_view::npos) {
      newRepl.insert(newRepl.begin(), c);
    } else {
      newRepl[inRepl] = c;
    }
    if (!filler.add(newSearch, ShortString<3>(newRepl))) allAccepted = false;
  }
  return allAccepted;
}

}  // namespace

TableNotices loadSubstitutionTable(ProgramState& s) {
  s.dataFile.bind(referencePath(s, "orphd.str"));
  if (!s.dataFile.tryOpenRead()) {
    s.quitRequested = true;
    s.substMissing = true;
    return {};
  }
  TableNotices notices;
  EntryFiller filler(s.substitutions);
  std::string search, replacement;
  for (int record = 1; record <= kRecordCount; ++record) {
    s.dataFile.readLine(search, 0);
    // A record the file does not hold gives empty texts; it is refused without a notice.
    const bool present = !s.dataFile.eof();
    s.dataFile.readLine(search, kLineCapacity);
    s.dataFile.readLine(replacement, kLineCapacity);
    if (search.size() > ShortString<3>::kCapacity || replacement.size() > ShortString<3>::kCapacity)
      notices.push_back(lineNotice(TableNotice::Kind::StringTooLong, record));
    if (!addRecord(filler, ShortString<3>(search), ShortString<3>(replacement)) && present)
      notices.push_back(lineNotice(TableNotice::Kind::StringRefused, record));
  }
  s.dataFile.close();
  s.substitutions.substFilled = filler.filled();
  return notices;
}

}  // namespace kelvoran
