// The message table: the 95 texts of "messages.txt", loaded once at start-up; every notice,
// question and log text of the program is one of them, named by its number.
#pragma once

#include <array>
#include <string_view>

#include "core/short_string.h"

namespace kelvoran {

struct ProgramState;

struct MessageTable {
  static constexpr int kCount = 95;
  static constexpr std::size_t kMaxLength = 77;
  std::array<ShortString<80>, kCount + 1> text{};  // index 0 unused

  std::string_view operator[](int number) const { return text[number].view(); }
};

// Records programDir, fills the table, shows a notice for each text cut to 77 characters, and
// sets messagesMissing and quitRequested when the file cannot be opened.
void loadMessageTable(ProgramState& s);

}  // namespace kelvoran
