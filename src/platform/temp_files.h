// The temporary files a running job has made (the new versions of its EXP file, job log and
// backup, its warning and change logs, the RTF converter's middle stage). A signal that ends the
// program removes them, so it keeps their paths in a fixed table that a signal handler may read;
// this is the one piece of process-wide state. Their hidden names carry the host and the
// process, so that files a killed run left behind are known.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_handle.h"

namespace kelvoran {

// Remembers an absolute path to remove if the program is ended by a signal.
void registerTempFile(const std::string& absolutePath);
// Forgets the path (the file was renamed into place or deleted).
void unregisterTempFile(const std::string& absolutePath);
// Removes every registered file. Async-signal-safe: only unlink() on the fixed table.
void removeTempFilesNow();

// The start of this process's temporary names in dir ("" for the current one):
// dir/.kelvoran-<host>-<process>- ; a number and an extension complete a name.
std::string tempNamePrefix(const std::string& dir);

// Creates a new, empty file for writing under a fresh temporary name in dir ("" for the current
// one), readable and writable by its owner only, and registers it; its name goes to name.
// Returns its handle, or kNoFile with the system's error number in error.
FileHandle createTempFile(const std::string& dir, std::string& name, int& error);

// Removes the temporary files in dir that a process of this host left behind when it was ended
// without cleaning up (SIGKILL, a power cut): names of the form above whose process no longer
// runs. Files of running processes, of other hosts (a shared directory) and every other name
// stay; a file that cannot be removed stays too.
void removeStaleTempFiles(const std::string& dir);

}  // namespace kelvoran
