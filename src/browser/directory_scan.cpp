// The scan on the system's directory: one listing per scan stands in for the DOS directory
// searches, the listing's hidden mark (a name beginning with "." on POSIX, the attribute on
// Windows) for the hidden attribute, and its case-blind index for the lookups of the EXP open
// tests.
#include "browser/directory_scan.h"

#include <algorithm>
#include <span>
#include <utility>

#include "convert/job_files.h"
#include "convert/job_kind.h"
#include "core/entry_table.h"
#include "core/program_state.h"
#include "platform/ascii_case.h"
#include "platform/file_system.h"
#include "platform/path_names.h"

namespace kelvoran {
namespace {

void storeEntry(ProgramState& s, int index, const std::string& name, uint8_t attr) {
  Entry& entry = s.entries.slot(index);
  entry.name = name;
  entry.attr = attr;
  entry.hasExp = false;
}

}  // namespace

bool nameBefore(std::string_view a, std::string_view b) {
  const size_t common = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < common; ++i) {
    const auto ua = static_cast<uint8_t>(upperAscii(a[i]));
    const auto ub = static_cast<uint8_t>(upperAscii(b[i]));
    if (ua != ub) return ua < ub;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

void scanDirectory(ProgramState& s) {
  ScanListing listing(s.files);
  int next = 1;
  if (s.files.listDirectory(listing.entries)) {
    for (const DirEntry& entry : listing.entries) {
      if (!entry.isDirectory) continue;
      const uint8_t hidden = entry.isHidden && entry.name != ".." ? EntryTable::kHidden : 0;
      storeEntry(s, next++, entry.name, EntryTable::kDirectory | hidden);
    }
  } else if (!isRootDirectory(s.files.currentDirectory())) {
    storeEntry(s, next++, "..", EntryTable::kDirectory);
  }
  const int dirCount = next - 1;
  if (dirCount > 1) sortEntries(s, 1, dirCount);
  s.entryCount = dirCount + 1;
  {
    const ListingIndexScope index(s.files, listing.entries);
    // A kind of several extensions (USFM, SFM) is listed once, at its first row.
    const std::span<const JobKindRow> kinds = jobKinds();
    for (size_t row = 0; row < kinds.size(); ++row)
      if (std::none_of(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(row),
                       [&](const JobKindRow& earlier) { return earlier.kind == kinds[row].kind; }))
        addMatchingFiles(s, listing, kinds[row].kind);
  }
  s.entryCount -= 1;
  if (s.entryCount > dirCount + 1) sortEntries(s, dirCount + 1, s.entryCount);
}

void addMatchingFiles(ProgramState& s, ScanListing& listing, JobKind kind) {
  for (const DirEntry& entry : listing.entries) {
    if (!entry.isRegular || entry.isHidden || jobKindOf(entry.name) != kind) continue;
    storeEntry(s, s.entryCount, entry.name, EntryTable::kArchive);
    testHasExp(s, listing, s.entryCount);
    s.entryCount += 1;
  }
}

void testHasExp(ProgramState& s, ScanListing& listing, int index) {
  Entry& entry = s.entries.slot(index);
  const std::string candidate = derivedName(s.files, entry.name, "EXP");
  entry.hasExp = false;
  if (!s.files.exists(candidate)) return;
  listing.probe.bind(candidate);
  if (listing.probe.tryOpenRead()) {
    listing.probe.discard();  // an open test only: nothing of the file's is at stake
    entry.hasExp = true;
  }
}

void sortEntries(ProgramState& s, int lo, int hi) {
  std::vector<Entry>& items = s.entries.items;
  // A partition sort around the middle name; the smaller part is sorted first by recursion, the
  // larger one in this loop, so the depth stays small whatever the order delivered.
  while (lo < hi) {
    const std::string pivot = items[(lo + hi) / 2 - 1].name;
    int i = lo;
    int j = hi;
    do {
      while (nameBefore(items[i - 1].name, pivot)) ++i;
      while (nameBefore(pivot, items[j - 1].name)) --j;
      if (i <= j) {
        std::swap(items[i - 1], items[j - 1]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - lo < hi - i) {
      if (lo < j) sortEntries(s, lo, j);
      lo = i;
    } else {
      if (i < hi) sortEntries(s, i, hi);
      hi = j;
    }
  }
}

}  // namespace kelvoran
