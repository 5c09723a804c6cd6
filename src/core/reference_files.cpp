// The lookup of the reference files and the paths they are opened by, and of the user table
// pairs beside a text or among the shipped versifications.
#include "core/reference_files.h"

#include "core/program_state.h"
#include "platform/ascii_case.h"
#include "platform/file_system.h"
#include "platform/path_names.h"

namespace kelvoran {

// Resolves file locations in two ways. For the four reference files, locateReferenceFiles fills
// one slot of found per entry of kReferenceNames, and referencePath later matches a name to the
// same index without asking the file system again. Table pairs are looked up afresh on each call:
// tablePairDirectory returns a prefix ready for concatenation, and foundTableName takes such a
// prefix to recover the spelling on disk.
void locateReferenceFiles(ProgramState& s) {
  ReferenceLookup& lookup = s.references;
  for (size_t i = 0; i < kReferenceNames.size(); ++i) {
    const std::string local = joinPath(s.programDir, kReferenceNames[i]);
    // A slot is filled even when the file is in neither place: the data directory's path is then
    // recorded, or the local one if dataDir is empty. A filled slot is therefore no proof that the
    // file exists.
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

bool isShippedVersification(std::string_view name) {
  for (const std::string_view shipped : kShippedVersifications)
    if (sameIgnoringCase(shipped, name)) return true;
  return false;
}

std::string versificationsDirectory(const ReferenceLookup& lookup) {
  if (lookup.dataDir.empty()) return {};
  return joinPath(lookup.dataDir, "versifications");
}

bool versificationsFound(const FileSystem& files, const ReferenceLookup& lookup) {
  const std::string folder = versificationsDirectory(lookup);
  if (folder.empty()) return false;
  for (const std::string_view name : kShippedVersifications)
    if (!files.exists(joinPath(folder, std::string(name) + ".tob"))) return false;
  return true;
}

std::optional<std::string> tablePairDirectory(const ProgramState& s, const std::string& dir,
                                              std::string_view name) {
  const std::string tob = std::string(name) + ".tob";
  if (s.files.exists(s.files.resolveName(dir + tob))) return dir;
  const std::string shipped = versificationsDirectory(s.references);
  if (shipped.empty()) return std::nullopt;
  const std::string shippedDir = withSeparator(shipped);
  if (s.files.exists(s.files.resolveName(shippedDir + tob))) return shippedDir;
  return std::nullopt;
}

std::string foundTableName(const ProgramState& s, const std::string& dir, std::string_view name) {
  const std::string file = namePart(s.files.resolveName(dir + std::string(name) + ".tob"));
  // Cuts the four characters of the extension, so "NRSVA.tob" with 9 characters leaves "NRSVA".
  return file.substr(0, file.size() - std::string_view(".tob").size());
}

}  // namespace kelvoran
