// Paths of the reference files in the start directory.
#include "core/reference_files.h"

#include "core/program_state.h"
#include "platform/path_names.h"

namespace kelvoran {

std::string referencePath(const ProgramState& s, std::string_view name) {
  return joinPath(s.programDir, name);
}

}  // namespace kelvoran
