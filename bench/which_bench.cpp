// verify --which on a Bible ten times over (about 45 MB): one reading of the file compared with
// the standard tables and the eighteen shipped versifications, against one verify of the same
// file with the standard tables alone. The goal: at most three times the time of one verify.

#include <cstdio>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench.h"
#include "bench_program.h"
#include "bible_exp.h"
#include "check/verse_check.h"
#include "check/versification.h"
#include "core/program_state.h"
#include "core/reference_files.h"
#include "data/book_table.h"
#include "measurements.h"
#include "platform/scripted.h"

namespace kelvoran::bench {

namespace fs = std::filesystem;

namespace {

// The standard tables first, then every shipped versification from the source tree's share/.
std::deque<Versification> readTables(ProgramState& s) {
  std::deque<Versification> tables{readStandardTables(s)};
  s.references.dataDir = (fs::path(KELVORAN_SOURCE_DIR) / "share").string();
  const std::string folder = versificationsDirectory(s.references) + "/";
  for (const std::string_view name : kShippedVersifications)
    if (readUserVersification(s, folder, name, tables.emplace_back()) != TableOutcome::kLoaded)
      throw std::runtime_error("a shipped versification did not load");
  return tables;
}

}  // namespace

void measureWhich(Bench& bench) {
  constexpr int kRuns = 5;
  constexpr int kCopies = 10;
  const fs::path dir = bench.dir();
  ScriptedConsole keys("");
  BenchProgram program(keys);
  ProgramState& s = program.state();
  const std::deque<Versification> tables = readTables(s);
  const fs::path file = dir / "BIBLES.EXP";
  const uint64_t bytes = writeBibleExp(file, tables.front(), kCopies);

  const ReportSink quiet;
  std::vector<TableComparison> all;
  for (const Versification& table : tables) all.push_back({table, {}, quiet});
  int64_t lines = 0;
  const ReportSink counted = [&](std::string_view) { ++lines; };
  const auto verify = [&](const std::vector<TableComparison>& with) {
    TextFile exp(s.files);
    exp.bind(file.string());
    exp.openRead();
    verifyVerses(exp, "BIBLES.EXP", with);
  };
  Bench::resetPeakMemory();
  const Bench::BestTimes best =
      Bench::bestInTurn(kRuns, {{}, {}, [&] { verify(all); }},
                        {{}, {}, [&] {
                           verify({TableComparison{tables.front(), {}, counted}});
                         }});
  std::printf(
      "verify --which (%zu tables) on %.1f MB: %.3f s, one verify %.3f s: %.2f times; "
      "peak %.1f MiB\n",
      tables.size(), static_cast<double>(bytes) / 1e6, best.job, best.copy, best.job / best.copy,
      Bench::peakMemoryMiB());
  fs::remove(file);
}

}  // namespace kelvoran::bench
