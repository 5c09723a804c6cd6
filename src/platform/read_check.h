// Whether a file can be read, and if not the system's error number: the command line says why
// for a source before it hands the source to a job.
#pragma once

#include <string>

namespace kelvoran {

// 0 when the file opens and its first byte can be read (or it is empty); otherwise the error
// number of the failure (no such file, a directory).
int readFailureCode(const std::string& path);

}  // namespace kelvoran
