// Escaping of names and contents for standard error and the command line's output.
#include "platform/output_text.h"

#include <gtest/gtest.h>

#include "platform/path_names.h"

namespace kelvoran {
namespace {

TEST(OutputText, ControlBytesAndInvalidUtf8AreEscaped) {
  struct Case {
    std::string input;
    std::string expected;
  } cases[] = {
      {"GEN.TXT", "GEN.TXT"},
      {"Gottes Wort \xc3\xa4\xe2\x80\x99", "Gottes Wort \xc3\xa4\xe2\x80\x99"},
      {"a\x1b]0;title\x07z", "a\\x1b]0;title\\x07z"},
      {"tab\there", "tab\\x09here"},
      {"del\x7f", "del\\x7f"},
      {"c1 \xc2\x9b", "c1 \\xc2\\x9b"},
      {"cp437 \x8e\x81", "cp437 \\x8e\\x81"},
      {"cut \xe2\x80", "cut \\xe2\\x80"},
      {std::string("nul\0x", 5), "nul\\x00x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(escapeForOutput(c.input), c.expected) << c.input;
  }
}

// Where a backslash separates, a path is written as the system spells it and can be pasted back.
TEST(OutputText, ABackslashIsEscapedOnlyWhereItIsAnOrdinaryCharacterOfNames) {
  const std::string path = "Z:\\texts\\KJV.TXT";
  EXPECT_EQ(escapeForOutput(path + "\x1b"),
            backslashSeparates() ? path + "\\x1b" : "Z:\\\\texts\\\\KJV.TXT\\x1b");
}

// A warning that quotes a marker shows it as the text has it, on every system.
TEST(OutputText, AWarningKeepsItsBackslashesAndEscapesItsControlBytes) {
  EXPECT_EQ(escapeTextForOutput("the 3 lines before \\id were not converted.\x1b"),
            "the 3 lines before \\id were not converted.\\x1b");
}

}  // namespace
}  // namespace kelvoran
