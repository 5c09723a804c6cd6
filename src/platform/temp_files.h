// The temporary files a running job has made (the check pass's repaired text, the RTF converter's
// assembled EXP file). A signal that ends the program removes them, so it keeps their paths in a
// fixed table that a signal handler may read; this is the one piece of process-wide state.
#pragma once

#include <string>

namespace kelvoran {

// Remembers an absolute path to remove if the program is ended by a signal.
void registerTempFile(const std::string& absolutePath);
// Forgets the path (the file was renamed into place or deleted).
void unregisterTempFile(const std::string& absolutePath);
// Removes every registered file. Async-signal-safe: only unlink() on the fixed table.
void removeTempFilesNow();

}  // namespace kelvoran
