// PLACEHOLDER until this piece is built: fails loudly if reached.
#include "view/exp_viewer.h"

#include <stdexcept>

namespace kelvoran {

void viewExp(ProgramState&) {
  throw std::logic_error("viewExp is not built yet");
}

}  // namespace kelvoran
