// The jobs whose files the dispatch prepares before the converter runs, run as it runs them: the
// job files bound to the source's name and the source closed again, then the list converter and
// the offer of the check pass after it, or the check pass between its job logs. The unit,
// robustness and fuzz tests share them.
#pragma once

#include <string_view>

#include "check/check_offer.h"
#include "check/exp_check.h"
#include "convert/job_files.h"
#include "convert/list_file.h"
#include "core/program_state.h"

namespace kelvoran::test {

// What the list converter and the check pass find when they start.
inline void prepareJobOn(ProgramState& s, std::string_view source) {
  s.fileName = source;
  prepareJobFiles(s);
  s.jobFiles.sourceFile.close();
}

inline void runListJobOn(ProgramState& s, std::string_view list) {
  s.listName = list;
  prepareJobOn(s, list);
  convertList(s);
  offerCheckPass(s);
}

// runExpCheck's answer: whether the check pass ran to its end.
inline bool runCheckJobOn(ProgramState& s, std::string_view exp) {
  prepareJobOn(s, exp);
  openJobLogs(s);
  const bool checked = runExpCheck(s);
  closeJobLogs(s);
  return checked;
}

}  // namespace kelvoran::test
