// Loading "orphd.str".
#include "data/substitution_table.h"

#include "app/program_state.h"
#include "app/reference_files.h"

namespace kelvoran {

void loadSubstitutionTable(ProgramState& s) {
  s.dataFile.bind(referencePath(s, "orphd.str"));
  if (!s.dataFile.tryOpenRead()) {
    s.quitRequested = true;
    s.substMissing = true;
    return;
  }
  s.dataFile.close();
}

}  // namespace kelvoran
