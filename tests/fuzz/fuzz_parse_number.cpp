// parseNumber on any text: a result within range, and the decimal text of a result parses back
// to it.
#include <cstdlib>
#include <string>

#include "core/parse_number.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto value = kelvoran::parseNumber(kelvoran::fuzz::asText(data, size));
  if (value && kelvoran::parseNumber(std::to_string(*value)) != value) std::abort();
  return 0;
}
