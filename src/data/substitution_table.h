// The substitution table: pairs of search text and new text of at most 3 characters, loaded
// from "orphd.str" at start-up and expanded by its wildcard letters; the check pass applies them.
#pragma once

#include <array>
#include <cstdint>

#include "core/short_string.h"

namespace kelvoran {

struct ProgramState;

struct SubstitutionEntry {
  ShortString<3> search;
  ShortString<3> replacement;
};

struct SubstitutionTable {
  static constexpr int kCapacity = 645;
  std::array<SubstitutionEntry, kCapacity + 1> entries{};  // index 0 unused
  int32_t substFilled = 0;
};

void loadSubstitutionTable(ProgramState& s);

}  // namespace kelvoran
