// The markers of USFM 3 and their kinds as the field's stylesheet gives them; the table itself
// is generated (usfm_markers.cpp, by tools/make_usfm_markers.py). What a marker does in a
// conversion is the USFM reader's.
#pragma once

#include <optional>
#include <string_view>

namespace kelvoran {

enum class UsfmKind { Paragraph, Character, Note, Milestone };

// The kind of a marker named exactly so in the stylesheet (with case), or none.
std::optional<UsfmKind> stylesheetKind(std::string_view name);
// The stylesheet's version the table was made from.
std::string_view usfmStylesheetVersion();

}  // namespace kelvoran
