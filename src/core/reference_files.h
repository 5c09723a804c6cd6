// Where the reference files stand: the start directory, whatever directory is current later.
#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

struct ProgramState;

// programDir, the separator and the name; in the root directory no doubled separator.
std::string referencePath(const ProgramState& s, std::string_view name);

}  // namespace kelvoran
