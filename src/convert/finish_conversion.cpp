// PLACEHOLDER until this piece is built: fails loudly if reached.
#include "convert/finish_conversion.h"

#include <stdexcept>

namespace kelvoran {

void finishConversion(ProgramState&, int32_t, bool) {
  throw std::logic_error("finishConversion is not built yet");
}

}  // namespace kelvoran
