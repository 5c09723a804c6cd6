// The key-script notation: every name, raw bytes, line ends, and the errors of a faulty script.
#include "platform/scripted.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace kelvoran {
namespace {

TEST(KeyScript, NamesBecomeTheirDosBytes) {
  struct Case {
    const char* script;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"<Enter>", {13}},
      {"<Esc>", {27}},
      {"<Bksp>", {8}},
      {"<Tab>", {9}},
      {"<Space>", {32}},
      {"<lt>", {'<'}},
      {"<Up>", {0, 72}},
      {"<Down>", {0, 80}},
      {"<Left>", {0, 75}},
      {"<Right>", {0, 77}},
      {"<Home>", {0, 71}},
      {"<End>", {0, 79}},
      {"<PgUp>", {0, 73}},
      {"<PgDn>", {0, 81}},
      {"<Ins>", {0, 82}},
      {"<Del>", {0, 83}},
      {"<F1>", {0, 59}},
      {"<F2>", {0, 60}},
      {"<F9>", {0, 67}},
      {"<F10>", {0, 68}},
      {"<x8E>", {0x8E}},
      {"<x00>", {0}},
      {"<Screen>", {kSnapshot}},
      {"aZ 9>", {'a', 'Z', ' ', '9', '>'}},
      {"J\r\n<Enter>\nN", {'J', 13, 'N'}},
      {"<Down><Screen><Enter>", {0, 80, kSnapshot, 13}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseKeyScript(c.script), c.keys) << c.script;
}

TEST(KeyScript, AFaultyScriptIsRefusedWithItsPlace) {
  for (const char* script : {"<Enter", "ab<", "<enter>", "<F11>", "<F0>", "<>", "<Screen"}) {
    EXPECT_THROW(parseKeyScript(script), std::invalid_argument) << script;
  }
}

}  // namespace
}  // namespace kelvoran
