// Generated EXP files for the measurements of the verse completeness check: every verse of a
// table behind its reference line, the whole table once or several times over.
#pragma once

#include <cstdint>
#include <filesystem>

#include "check/versification.h"

namespace kelvoran {
struct ProgramState;
}

namespace kelvoran::bench {

// Every verse of the table with a reference line and a text line of 5 to 44 words, the whole
// table `copies` times one after the other; returns the file's size.
// The standard book and verse tables of the state's reference files, loaded as a verification
// reads them; throws when they do not load.
Versification readStandardTables(ProgramState& s);

uint64_t writeBibleExp(const std::filesystem::path& file, const Versification& table,
                       int copies = 1);

}  // namespace kelvoran::bench
