// The lookup of the reference files and the paths they are opened by.
#include "core/reference_files.h"

#include "core/program_state.h"
#include "platform/path_names.h"

namespace kelvoran {

// Fixes one path per reference name, which referencePath later finds again by that name. A file in
// neither directory still gets the dataDir path when one is set, so its absence shows only on
// opening.
void locateReferenceFiles(ProgramState& s) {
  ReferenceLookup& lookup = s.references;
  for (size_t i = 0; i < kReferenceNames.size(); ++i) {
    const std::string local = joinPath(s.programDir, kReferenceNames[i]);
    if (lookup.dataOnly || (!s.files.exists(local) && !lookup.dataDir.empty())) {
      lookup.found[i] = joinPath(lookup.dataDir, kReferenceNames[i]);
    } else {
      lookup.found[i] = local;
    }
  }
}

std::string referencePath(const ProgramState& s, std::string_view name) {
  for (size_t i = 0; i < kReferenceNames.size(); ++i)
    if (kReferenceNames[i] == name && !s.references.found[i].empty()) return s.references.found[i];
  return joinPath(s.programDir, name);
}

}  // namespace kelvoran
