// Loading a book table file into one column of the BookTable, and the check of a verse table
// file. Verse counts are never held in memory.
#pragma once

#include "core/tables.h"

namespace kelvoran {

struct ProgramState;

void loadBookTable(ProgramState& s);
void checkVerseTable(ProgramState& s);

}  // namespace kelvoran
