// The OSIS job on a generated OSIS Bible of 18 MB, as the file grid starts it (the check
// declined, the end notice taken), against a plain copy of the same document. Goal: at least one
// fifth of the copy's rate, peak memory under 16 MB.
#include <filesystem>
#include <string>
#include <vector>

#include "bench.h"
#include "bench_program.h"
#include "bible_text.h"
#include "check/check_offer.h"
#include "convert/published_job.h"
#include "core/program_state.h"
#include "measurements.h"
#include "platform/scripted.h"

namespace kelvoran::bench {
namespace {

void convertOsisOnce(const std::string& name) {
  ScriptedConsole keys("nx");
  BenchProgram program(keys);
  ProgramState& s = program.state();
  s.fileName = name;
  convertPublished(s, PublishedKind::Osis);
  offerCheckPass(s);
}

}  // namespace

void measureOsis(Bench& bench) {
  constexpr int kRuns = 7;
  const std::filesystem::path dir = bench.dir();
  Figures f;
  f.name = "OSIS conversion";
  f.bytes = writeOsisText(dir / "BENCH.OSIS", 18'000'000);
  Bench::resetPeakMemory();
  const Bench::BestTimes best = Bench::bestInTurn(
      kRuns, {{dir / "BENCH.EXP", dir / "BENCH.LOG"}, {}, [] { convertOsisOnce("BENCH.OSIS"); }},
      {{dir / "COPY.OSIS"}, {}, [&] { Bench::copyFile(dir / "BENCH.OSIS", dir / "COPY.OSIS"); }});
  f.peakMiB = Bench::peakMemoryMiB();
  Bench::takeTimes(f, best);
  Bench::print(f);
  std::filesystem::remove(dir / "COPY.OSIS");
}

}  // namespace kelvoran::bench
