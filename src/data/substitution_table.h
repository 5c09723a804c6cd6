// The substitution table: pairs of search text and new text of at most 3 characters, loaded
// from "orphd.str" at start-up and expanded by its wildcard letters; the check pass applies them.
#pragma once

#include "core/tables.h"

namespace kelvoran {

struct ProgramState;

void loadSubstitutionTable(ProgramState& s);

}  // namespace kelvoran
