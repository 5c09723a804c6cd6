// PLACEHOLDER until this piece is built: fails loudly if reached.
#include "convert/layout1.h"

#include <stdexcept>

namespace kelvoran {

void convertLayout1(ProgramState&) {
  throw std::logic_error("convertLayout1 is not built yet");
}

}  // namespace kelvoran
