// The message table: the 95 texts of "messages.txt", loaded once at start-up; every notice,
// question and log text of the program is one of them, named by its number.
#pragma once

#include "core/tables.h"
#include "data/table_notices.h"

namespace kelvoran {

struct ProgramState;

// Records programDir, fills the table and returns a notice for each text cut to 77 characters;
// sets messagesMissing and quitRequested when the file cannot be opened.
TableNotices loadMessageTable(ProgramState& s);

}  // namespace kelvoran
