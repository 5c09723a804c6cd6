// PLACEHOLDER until this piece is built: fails loudly if reached.
#include "check/exp_check.h"

#include <stdexcept>

namespace kelvoran {

void runExpCheck(ProgramState&) {
  throw std::logic_error("runExpCheck is not built yet");
}

}  // namespace kelvoran
