// The command line's answer to a signal that ends it (Ctrl-C, a kill, a closed session): the
// running job's temporary files go, and the process ends with 128 and the signal's number. The
// interactive program has its own, which also puts the terminal back.
#pragma once

namespace kelvoran {

void removeTempFilesOnEndSignals();
// A write beyond the file-size limit (SIGXFSZ) or into a closed pipe (SIGPIPE) fails as a full
// disk does, with its error number, instead of ending the program on the spot and leaving the
// job's hidden files behind. Nothing where the system sends no such signals.
void failWritesInsteadOfSignals();

}  // namespace kelvoran
