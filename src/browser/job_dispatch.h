// The dispatch of a chosen file to its job, by the kind its extension gives (jobKindOf): TXT to
// layout detection and the converter of the layout found, EXP to the check pass after a
// question, LIS to the list-file converter, RTF to the RTF converter. The jobs are the
// converters' and the check pass's; telling the outcome is reportJob's.
#pragma once

#include <optional>
#include <string_view>

#include "platform/io_error.h"

namespace kelvoran {

struct ProgramState;

// A job on the entry under the cursor. A failed file operation ends the job with its notice;
// false then, and no end-of-job report follows.
bool dispatchJob(ProgramState& s);
// The same job on the named file of the current directory, as if it stood under the cursor,
// without the notice of a failure: the failed file operation is returned instead. A name of no
// job's kind runs nothing (the grid lists none; the command line refuses it before).
std::optional<FatalIoError> runFileJob(ProgramState& s, std::string_view name);

// The EXP job on fileName: the question, the job files, the check pass and the job log.
void runExpJob(ProgramState& s);

}  // namespace kelvoran
