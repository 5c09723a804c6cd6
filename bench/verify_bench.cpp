// The verse completeness check on a whole Bible: an EXP file with every verse of the shipped
// tables (about 4.5 MB), verified against them as the verify command does, next to a plain copy
// of the same file. It prints the whole Bible's time besides the rates; the report is counted,
// not printed, and must hold only the summary.

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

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

void measureVerify(Bench& bench) {
  constexpr int kRuns = 9;
  const fs::path dir = bench.dir();
  ScriptedConsole keys("");
  BenchProgram program(keys);
  ProgramState& s = program.state();
  const Versification table = readStandardTables(s);

  Figures f;
  f.name = "verify (a whole Bible)";
  f.bytes = writeBibleExp(dir / "BIBLE.EXP", table);
  Bench::resetPeakMemory();
  const Bench::BestTimes best = Bench::bestInTurn(
      kRuns,
      {{},
       {},
       [&] {
         TextFile exp(s.files);
         exp.bind((dir / "BIBLE.EXP").string());
         exp.openRead();
         int lines = 0;
         const VerseCheckCounts counts =
             verifyVerses(exp, "BIBLE.EXP", table, [&](std::string_view) { ++lines; });
         if (lines != 1 || counts.hasFindings())
           throw std::runtime_error("the whole Bible is not complete");
       }},
      {{dir / "COPY.EXP"}, {}, [&] { Bench::copyFile(dir / "BIBLE.EXP", dir / "COPY.EXP"); }});
  f.seconds = best.job;
  f.copySeconds = best.copy;
  f.peakMiB = Bench::peakMemoryMiB();
  Bench::print(f);
  std::printf("  a whole Bible of %u verses verified in %.1f ms\n", table.verseTotal(),
              best.job * 1000);
  for (const char* name : {"BIBLE.EXP", "COPY.EXP"}) fs::remove(dir / name);
}

}  // namespace kelvoran::bench
