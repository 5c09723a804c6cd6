// parseNumber on the texts the tables, prompts and converters meet.
#include "core/parse_number.h"

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

// Leading blanks, one sign and a "$" for hexadecimal are accepted, but the whole text must be used
// up: "50 " and "12a" give no value. Hexadecimal keeps to the signed range too, so "$FFFFFFFF" is
// refused and does not wrap to -1.
TEST(ParseNumber, AcceptsDecimalAndHexadecimalWithinTheSignedRange) {
  struct Case {
    const char* text;
    // An empty optional marks refused text, which keeps it apart from a valid 0.
    std::optional<int32_t> value;
  } cases[] = {
      {"50", 50},
      {"  50", 50},
      {"50 ", std::nullopt},
      {"+5", 5},
      {"-5", -5},
      {"0", 0},
      {"007", 7},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"$1F", 31},
      {"$ff", 255},
      {"-$10", -16},
      {"$FFFFFFFF", std::nullopt},
      {"$7FFFFFFF", 2147483647},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"1:1", std::nullopt},
      {"12a", std::nullopt},
      {"1f", std::nullopt},
      {"\t5", std::nullopt},
      {"+-5", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace kelvoran
