// PLACEHOLDER until this piece is built: fails loudly if reached.
#include "convert/list_file.h"

#include <stdexcept>

namespace kelvoran {

void convertList(ProgramState&) {
  throw std::logic_error("convertList is not built yet");
}

}  // namespace kelvoran
