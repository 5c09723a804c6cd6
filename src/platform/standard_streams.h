// Whether the standard streams lead to a terminal: the interactive program needs one for input
// and output, and the command line draws its progress line only on a terminal.
#pragma once

namespace kelvoran {

enum class StandardStream { Input, Output, Error };

bool isTerminal(StandardStream stream);

}  // namespace kelvoran
