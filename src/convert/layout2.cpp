// PLACEHOLDER until this piece is built: fails loudly if reached.
#include "convert/layout2.h"

#include <stdexcept>

namespace kelvoran {

void convertLayout2(ProgramState&) {
  throw std::logic_error("convertLayout2 is not built yet");
}

}  // namespace kelvoran
