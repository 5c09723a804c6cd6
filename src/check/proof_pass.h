// The proofreading pass: an EXP file read once, verse by verse, through every proofreading check,
// its findings handed out in the order of the file. Opening the file, the reading of its bytes
// and where the findings go are the caller's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/proof_findings.h"

namespace kelvoran {

class TextFile;
class AcceptedFindings;

struct ProofResult {
  std::vector<ProofFinding> findings;  // in the order of the file, without the accepted ones
  uint64_t verses = 0;
  // The file holds a “, a ” or a ‘; without one there are no quotation findings.
  bool quotationChecked = false;
  std::vector<std::string> cutVerses;  // the references of verses proofread in part only
};

// exp is open for reading; asUtf8 says how its bytes are read.
ProofResult proofreadExp(TextFile& exp, bool asUtf8, const AcceptedFindings& accepted);

}  // namespace kelvoran
