// The directory scan: the current directory's subdirectories and its files of a job's kind
// in the entry table, directories first, each run in name order, every file with whether its
// EXP file opens. Showing the table is the file grid's; acting on an entry is the pass's.
#pragma once

#include <string_view>
#include <vector>

#include "convert/job_kind.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace kelvoran {

struct ProgramState;

// One reading of the current directory, shared by the steps of a scan, and the one stream
// every EXP open test goes through (its buffer is allocated once per scan, not per file).
struct ScanListing {
  explicit ScanListing(FileSystem& fs) : probe(fs) {}
  std::vector<DirEntry> entries;
  TextFile probe;
};

// Rebuilds the entry table and entryCount from the current directory. A directory that cannot
// be read lists ".." alone (nothing in "/"), so the user can leave it.
void scanDirectory(ProgramState& s);

// Appends the listing's plain files of the given kind (jobKindOf), at the index
// held in entryCount, advancing it once per file. Names beginning with "." are hidden files and
// are passed over, as is everything that is not a regular file.
void addMatchingFiles(ProgramState& s, ScanListing& listing, JobKind kind);

// Sets hasExp of the entry at index: its EXP file exists and opens for reading.
void testHasExp(ProgramState& s, ScanListing& listing, int index);

// Sorts the entries lo to hi in place: by their upper-cased names in byte order, names that
// differ only in case by their bytes as they stand.
void sortEntries(ProgramState& s, int lo, int hi);

// The order sortEntries puts names in.
bool nameBefore(std::string_view a, std::string_view b);

}  // namespace kelvoran
