// The list-file converter: the sources a LIS file names, each with its book abbreviation, joined
// into one EXP file.
#pragma once

namespace kelvoran {

struct ProgramState;

void convertList(ProgramState& s);

}  // namespace kelvoran
