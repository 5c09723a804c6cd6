// PLACEHOLDER until this piece is built: fails loudly if reached.
#include "convert/rtf.h"

#include <stdexcept>

namespace kelvoran {

void convertRtf(ProgramState&) {
  throw std::logic_error("convertRtf is not built yet");
}

}  // namespace kelvoran
