// Whether a file can be read, and if not the system's own words for why: the command line says
// so for a source before it hands the source to a job.
#pragma once

#include <string>

namespace kelvoran {

// Empty when the file opens and its first byte can be read (or it is empty); otherwise the
// system's text for the failure ("No such file or directory", "Is a directory").
std::string readFailureText(const std::string& path);

}  // namespace kelvoran
