// PLACEHOLDER until this piece is built: fails loudly if reached.
#include "convert/layout_detection.h"

#include <stdexcept>

namespace kelvoran {

void detectTxtLayout(ProgramState&) {
  throw std::logic_error("detectTxtLayout is not built yet");
}

void detectListLayout(ProgramState&) {
  throw std::logic_error("detectListLayout is not built yet");
}

}  // namespace kelvoran
