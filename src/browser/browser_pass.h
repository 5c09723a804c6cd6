// One pass of the main loop: the scan, the PathLine, the file grid, and what the user chose
// there: the quit question, a viewer, another directory or drive (which lead straight into the
// next pass), or a job on a file and its report.
#pragma once

namespace kelvoran {

struct ProgramState;

void runBrowserPass(ProgramState& s);

}  // namespace kelvoran
