// The layout #1 conversion of a whole Bible's size and ten times that, through a program state
// on a scripted console (the check declined, the end notice taken), against a plain copy. Goal
// on the 45 MB text: three fifths of the copy's rate, peak memory under 16 MB.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench.h"
#include "bench_program.h"
#include "bible_text.h"
#include "check/check_offer.h"
#include "convert/layout1.h"
#include "convert/layout_detection.h"
#include "core/program_state.h"
#include "measurements.h"
#include "platform/scripted.h"

namespace kelvoran::bench {
void convertLayout1Once(const std::string& name) {
  ScriptedConsole keys("nx");
  BenchProgram program(keys);
  ProgramState& s = program.state();
  s.fileName = name;
  detectTxtLayout(s);
  if (!s.job.isNumbered) throw std::runtime_error("the generated text is not seen as layout #1");
  convertLayout1(s);
  offerCheckPass(s);
}

void measureLayout1(Bench& bench) {
  constexpr int kRuns = 7;
  const std::filesystem::path dir = bench.dir();
  const std::vector<std::filesystem::path> jobOutputs = {dir / "BENCH.EXP", dir / "BENCH.LOG"};
  const std::vector<std::filesystem::path> copyOutputs = {dir / "COPY.TXT"};
  for (const uint64_t size : {4'500'000ull, 45'000'000ull}) {
    Figures f;
    f.name = "layout #1 conversion";
    f.bytes = writeLayout1Text(dir / "BENCH.TXT", size);
    Bench::resetPeakMemory();
    const Bench::BestTimes best = Bench::bestInTurn(
        kRuns, {jobOutputs, {}, [] { convertLayout1Once("BENCH.TXT"); }},
        {copyOutputs, {}, [&] { Bench::copyFile(dir / "BENCH.TXT", dir / "COPY.TXT"); }});
    f.peakMiB = Bench::peakMemoryMiB();
    Bench::takeTimes(f, best);
    Bench::print(f);
    for (const auto& output : copyOutputs) std::filesystem::remove(output);
  }
}

}  // namespace kelvoran::bench
