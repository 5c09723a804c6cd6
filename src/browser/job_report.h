// The end-of-job report: what the job left (an EXP file ready, a job cancelled in the book menu,
// no EXP file, a layout not recognised) in the StatusArea, and the offer to show the job log.
#pragma once

namespace kelvoran {

struct ProgramState;

// Reads the job's outcome flags; says nothing after a job stopped by a faulty table.
void reportJob(ProgramState& s);

}  // namespace kelvoran
