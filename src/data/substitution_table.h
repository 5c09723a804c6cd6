// The substitution table: pairs of search text and new text of at most 3 characters, loaded
// from "orphd.str" at start-up and expanded by its wildcard letters; the check pass applies them.
#pragma once

#include "core/tables.h"
#include "data/table_notices.h"

namespace kelvoran {

struct ProgramState;

// Fills the table and returns a notice for each record with a text cut to 3 characters or an
// entry refused; sets substMissing and quitRequested when the file cannot be opened.
TableNotices loadSubstitutionTable(ProgramState& s);

}  // namespace kelvoran
