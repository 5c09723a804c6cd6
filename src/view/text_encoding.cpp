// The UTF-8 decision of the viewers and the drawing of a file's line by it.
#include "view/text_encoding.h"

#include <cstdint>

#include "core/program_state.h"
#include "core/screen.h"
#include "platform/cp437.h"
#include "platform/text_file.h"

namespace kelvoran {
namespace {

// The bytes a sequence has by its first byte; 0 for a byte no sequence begins with.
size_t sequenceLength(uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// A sequence whose first bytes are all there is: a first byte and continuation bytes only.
bool isCutSequence(std::string_view rest) {
  if (rest.size() >= sequenceLength(static_cast<uint8_t>(rest[0]))) return false;
  for (size_t i = 1; i < rest.size(); ++i)
    if ((static_cast<uint8_t>(rest[i]) & 0xC0) != 0x80) return false;
  return true;
}

}  // namespace

bool isUtf8Text(std::string_view start, bool goesOn) {
  bool multiByte = false;
  for (size_t i = 0; i < start.size();) {
    if (static_cast<uint8_t>(start[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t ch;
    const size_t length = decodeUtf8(start.substr(i), ch);
    if (length == 0) return goesOn && isCutSequence(start.substr(i));
    multiByte = true;
    i += length;
  }
  return multiByte;
}

bool showsAsUtf8(TextFile& file) {
  bool goesOn = false;
  const std::string_view start = file.head(goesOn);
  return isUtf8Text(start, goesOn);
}

void writeFileText(ProgramState& s, std::string_view line, bool asUtf8) {
  if (asUtf8) {
    s.console.screen().writeUtf8Text(line);
  } else {
    writeText(s, line);
  }
}

}  // namespace kelvoran
