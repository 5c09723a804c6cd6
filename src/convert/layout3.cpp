// PLACEHOLDER until this piece is built: fails loudly if reached.
#include "convert/layout3.h"

#include <stdexcept>

namespace kelvoran {

void convertLayout3(ProgramState&) {
  throw std::logic_error("convertLayout3 is not built yet");
}

}  // namespace kelvoran
