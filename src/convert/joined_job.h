// Many published sources (USFM and OSIS, in any mix) joined into one EXP file the user names,
// the books in the order of the book table whatever the order of the sources and of the books in
// them; a book met again is left out whole.
#pragma once

#include <string>
#include <vector>

#include "convert/published_job.h"

namespace kelvoran {

struct ProgramState;

struct JoinedSource {
  std::string path;  // as the current directory reaches it
  std::string name;  // without its directory: what the job log and the warnings call it
  PublishedKind kind;
};

// Joins the sources into the EXP file expName of the current directory, its job log logName
// beside it, replacing an earlier one without a question; the check pass is offered after it as
// for one source. jobDone and expCreated tell the outcome; sourceRefused a source that is no text
// of its kind (nothing is written then).
void convertJoined(ProgramState& s, const std::vector<JoinedSource>& sources);

}  // namespace kelvoran
