// The texts in upper case and their case-blind comparison, by the one rule of upperAscii.
#include "platform/ascii_case.h"

namespace kelvoran {

std::string upperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = upperAscii(c);
  return upper;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upperAscii(a[i]) != upperAscii(b[i])) return false;
  return true;
}

}  // namespace kelvoran
