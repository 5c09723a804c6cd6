// The lookup of the reference files and the paths they are opened by.
#include "core/reference_files.h"

#include "core/program_state.h"

namespace kelvoran {

std::string joinPath(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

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

std::string installedDataDirectory(std::string_view binDir) {
  if (binDir.empty()) return {};
  // A binary in a bin directory gives the plain path a user would type.
  if (binDir.ends_with("/bin") && binDir.size() > 4)
    return joinPath(binDir.substr(0, binDir.size() - 4), "share/kelvoran");
  if (binDir == "/bin") return "/share/kelvoran";
  return joinPath(joinPath(binDir, ".."), "share/kelvoran");
}

}  // namespace kelvoran
