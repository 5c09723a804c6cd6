// The accepted-findings file: findings a person has judged, one a line as REF, a tab, KEY, a tab
// and DETAIL, where REF "*" stands for every verse and "#" starts a comment line. No line number
// and no file name, so one file serves a text through its edits and serves several files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace kelvoran {

class TextFile;
struct ProofFinding;

class AcceptedFindings {
 public:
  void add(std::string_view ref, std::string_view key, std::string_view detail);
  // True when a line names the finding, for its REF or for every verse.
  bool matches(std::string_view ref, std::string_view key, std::string_view detail) const;

 private:
  std::unordered_set<std::string> lines_;  // "REF\tKEY\tDETAIL"
};

// Why a line of an accepted-findings file cannot be read; line 0 when there is none.
struct AcceptedFileFault {
  uint32_t line = 0;
  std::string text;
};

// Reads file (open for reading) to its end into accepted; stops at the first faulty line.
AcceptedFileFault readAcceptedFindings(TextFile& file, AcceptedFindings& accepted);

// The line that accepts the finding, without its line end.
std::string acceptedLine(const ProofFinding& finding);

}  // namespace kelvoran
