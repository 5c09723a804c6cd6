// The kinds of job a file can be, told by its extension: the one table of kinds that the
// directory scan lists, the dispatch runs and the command line accepts. Every kind but EXP is a
// conversion; the EXP kind is the check pass's.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvoran {

enum class JobKind { Txt, List, Rtf, Usfm, Osis, Exp };

struct JobKindRow {
  std::string_view extension;  // upper case, without the point
  JobKind kind;
};

// Every kind with its extension, the conversions first in the order users name them.
std::span<const JobKindRow> jobKinds();

// The kind of the name's extension (behind its last point, in any case); nothing for a name
// without a point or with an extension that is no job's.
std::optional<JobKind> jobKindOf(std::string_view name);

bool isConversion(JobKind kind);

// The extensions of the conversions as a list for a text: "TXT, LIS, RTF".
std::string conversionExtensions();

}  // namespace kelvoran
