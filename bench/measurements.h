// The measurements of the benchmark, one file each; main.cpp runs them in this order. A new
// one gets a file of its own (listed in bench/CMakeLists.txt), its function declared here and
// called from main.cpp, and prints its figures with Bench::print.
#pragma once

#include <string>

namespace kelvoran::bench {

class Bench;

// The layout #1 converter on Bible-like texts of 4.5 MB and 45 MB.
void measureLayout1(Bench& bench);
// One layout #1 conversion of `name` in the current directory, as the file grid starts it (the
// check declined, the end notice taken); both layout #1 measurements run it.
void convertLayout1Once(const std::string& name);
// The layout #1 converter on a 45 MB Unix text with a byte order mark against its DOS twin.
void measureUnixText(Bench& bench);
// The EXP viewer on a 45 MB EXP file: the time from a key to the finished screen for u, c and b.
void measureExpViewer(Bench& bench);

// The OSIS job on a generated OSIS Bible of 18 MB, and the XML parser alone on it.
void measureOsis(Bench& bench);

// The directory scan of 20,000 source files against a plain listing of them.
void measureDirectoryScan(Bench& bench);
// The check pass with the shipped substitution list on a 45 MB EXP file.
void measureCheck(Bench& bench);
// The verse completeness check on a whole Bible EXP file made from the shipped tables.
void measureVerify(Bench& bench);
// verify --which (every shipped versification) on a Bible ten times over, against one verify.
void measureWhich(Bench& bench);
// The proofreading pass on a whole Bible EXP file, against the verse completeness check of it.
void measureProof(Bench& bench);
// The check pass and each converter on the worst inputs for them, of 4.5 MB each.
void measureWorstInputs(Bench& bench);
// The real binary's batch run of a one-verse text, start to end, on tmpfs where there is one.
void measureBatchStartup(Bench& bench);
// The published WEB's USFM files joined into one EXP file.
void measureUsfm(Bench& bench);

}  // namespace kelvoran::bench
