// The fixed table that places a published book: its number in the book table from its USFM code
// (compared without case) or its OSIS name (compared exactly). The table is the same on every
// system; the abbreviation a reference line takes comes from the loaded book table instead.
#pragma once

#include <string_view>

namespace kelvoran {

// The book number (1 to 83) of a USFM code such as "GEN" or "1sa"; 0 when it has no place.
int bookOfUsfmCode(std::string_view code);
// The book number of an OSIS name such as "Gen" or "EsthGr"; 0 when it has no place.
int bookOfOsisName(std::string_view name);

}  // namespace kelvoran
