// Loading a book table file into one column of the BookTable, and the check of a verse table
// file. Verse counts are never held in memory. Both return the notices on faulty records for
// the caller to show.
#pragma once

#include "core/tables.h"
#include "data/table_notices.h"

namespace kelvoran {

struct ProgramState;

// Loads dataFile (named tobName) into column tableChoice; a faulty or empty table sets
// tableError. Nothing when the file does not open.
TableNotices loadBookTable(ProgramState& s);
// Reads verseTable (named tovName) through; a faulty record or an empty table sets tableError.
TableNotices checkVerseTable(ProgramState& s);

}  // namespace kelvoran
