// The command line's answer to a signal that ends it (Ctrl-C, a kill, a closed session): the
// running job's temporary files go, and the process ends with 128 and the signal's number. The
// interactive program has its own, which also puts the terminal back.
#pragma once

namespace kelvoran {

void removeTempFilesOnEndSignals();

}  // namespace kelvoran
