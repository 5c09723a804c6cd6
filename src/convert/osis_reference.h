// The references of an OSIS document: its osisID values ("Gen.1.1", "Gen.1", "Gen", several
// separated by blanks), read into a book name, a chapter and a verse. Which element a reference
// belongs to and what it starts is left to the OSIS reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvoran {

// One reference: book, chapter and verse as far as it names them (parts: 1 a book, 2 a
// chapter, 3 a verse; 0 for a number it leaves out).
struct OsisReference {
  std::string_view book;
  int32_t chapter = 0;
  int32_t verse = 0;
  int parts = 1;
};

// One osisID word: a work prefix up to its last ":" and a "!" suffix are no part of it
// ("Bible.KJV:Gen.1.1!a" is Gen.1.1). Nothing when it has no book, or a chapter or verse that is
// no decimal number, or parts beyond the verse.
std::optional<OsisReference> readOsisReference(std::string_view word);

// The first and the last word of an osisID value; last equals first when there is one word. A
// word that cannot be read makes the whole value unreadable.
struct OsisReferences {
  OsisReference first;
  OsisReference last;
  bool several = false;
};
std::optional<OsisReferences> readOsisReferences(std::string_view value);

}  // namespace kelvoran
