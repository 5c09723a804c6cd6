// PLACEHOLDER until this piece is built: fails loudly if reached.
#include "view/log_viewer.h"

#include <stdexcept>

namespace kelvoran {

void viewLog(ProgramState&) {
  throw std::logic_error("viewLog is not built yet");
}

}  // namespace kelvoran
