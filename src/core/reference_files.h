// Where the four reference files stand. Each is looked up once, when the start directory is
// recorded: with a data directory given on the command line only there; otherwise in the start
// directory first and then in the installation's data directory. It is opened from where it was
// found for the whole run, whatever directory is current later.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelvoran {

struct ProgramState;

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

}  // namespace kelvoran
