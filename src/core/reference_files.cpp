// Paths of the reference files in the start directory.
#include "core/reference_files.h"

#include "core/program_state.h"

namespace kelvoran {

std::string referencePath(const ProgramState& s, std::string_view name) {
  std::string path = s.programDir;
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace kelvoran
