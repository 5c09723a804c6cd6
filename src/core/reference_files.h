// Where the four reference files stand. Each is looked up once, when the start directory is
// recorded: with a data directory given on the command line only there; otherwise in the start
// directory first and then in the installation's data directory. It is opened from where it was
// found for the whole run, whatever directory is current later. The shipped versifications, table
// pairs that a user table's name may name, stand in the data directory's versifications folder.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kelvoran {

struct ProgramState;
class FileSystem;

inline constexpr std::array<std::string_view, 4> kReferenceNames = {"messages.txt", "orphd.str",
                                                                    "bible.tob", "bible.tov"};

struct ReferenceLookup {
  std::string dataDir;    // the installation's data directory, or the one the user named
  bool dataOnly = false;  // the user named it: nowhere else is looked
  std::array<std::string, kReferenceNames.size()> found;  // empty until located
};

// Fills s.references.found for every reference file, from programDir and the data directory.
void locateReferenceFiles(ProgramState& s);
// The path a reference file is opened by: where it was found, or programDir and the name
// before the lookup ran.
std::string referencePath(const ProgramState& s, std::string_view name);

// The numbering systems of the field shipped as table pairs NAME.tob and NAME.tov, in name order.
inline constexpr std::array<std::string_view, 18> kShippedVersifications = {
    "Calvin", "Catholic", "Catholic2", "DarbyFr", "German",      "KJV",
    "KJVA",   "LXX",      "Leningrad", "Luther",  "MT",          "NRSV",
    "NRSVA",  "Orthodox", "Segond",    "Synodal", "SynodalProt", "Vulg"};
// Whether name is one of them, compared without case.
bool isShippedVersification(std::string_view name);
// The folder they are looked for in: versifications in the data directory; "" without one.
std::string versificationsDirectory(const ReferenceLookup& lookup);
// Whether every shipped versification's book table stands in that folder.
bool versificationsFound(const FileSystem& files, const ReferenceLookup& lookup);
// The directory a user table pair NAME is read from, ending in a separator: dir ("" for the
// current directory, else ending in a separator) when NAME.tob stands there, so that a user's
// own pair wins; else the versifications folder when it holds NAME.tob, names compared without
// case; nothing when neither does.
std::optional<std::string> tablePairDirectory(const ProgramState& s, const std::string& dir,
                                              std::string_view name);
// The name of a table pair as its book table file is spelt where it was found: "NRSVA" for a
// lookup of "nrsva" among the versifications.
std::string foundTableName(const ProgramState& s, const std::string& dir, std::string_view name);

}  // namespace kelvoran
