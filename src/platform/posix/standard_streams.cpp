// The terminal test of the standard streams on POSIX. A closed stream is no terminal.
#include "platform/standard_streams.h"

#include <unistd.h>

namespace kelvoran {

bool isTerminal(StandardStream stream) {
  switch (stream) {
    case StandardStream::Input:
      return isatty(STDIN_FILENO) == 1;
    case StandardStream::Output:
      return isatty(STDOUT_FILENO) == 1;
    case StandardStream::Error:
      return isatty(STDERR_FILENO) == 1;
  }
  return false;
}

}  // namespace kelvoran
