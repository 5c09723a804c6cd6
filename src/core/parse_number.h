// parseNumber: a text to a signed 32-bit integer, as the tables, the book number prompts and the
// converters read numbers: blanks at the start, an optional sign, decimal digits or "$" and
// hexadecimal digits, nothing after them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvoran {

// The value, or nothing when the text is faulty or empty (its users then take 0).
std::optional<int32_t> parseNumber(std::string_view text);

}  // namespace kelvoran
