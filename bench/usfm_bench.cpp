// The published WEB's 83 USFM files (Debian's bibledit-data) joined with --into, through a
// program state on a scripted console (the check declined, the end notice taken), against a
// plain copy of the same bytes. Goal: a third of the copy's rate, peak memory under 16 MB. Left
// out, with a line that says so, where the package is not installed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench.h"
#include "bench_program.h"
#include "check/check_offer.h"
#include "convert/joined_job.h"
#include "core/program_state.h"
#include "core/reference_files.h"
#include "data/book_table.h"
#include "measurements.h"
#include "platform/scripted.h"

namespace kelvoran::bench {
namespace {

const std::filesystem::path kWebDir = "/usr/share/bibledit/demo";

std::vector<JoinedSource> webSources() {
  std::vector<JoinedSource> sources;
  if (!std::filesystem::is_directory(kWebDir)) return sources;
  for (const auto& entry : std::filesystem::directory_iterator(kWebDir))
    if (entry.path().extension() == ".usfm")
      sources.push_back(
          {entry.path().string(), entry.path().filename().string(), PublishedKind::Usfm});
  std::sort(sources.begin(), sources.end(),
            [](const JoinedSource& a, const JoinedSource& b) { return a.name < b.name; });
  return sources;
}

void joinOnce(const std::vector<JoinedSource>& sources) {
  ScriptedConsole keys("nx");
  BenchProgram program(keys);
  ProgramState& s = program.state();
  s.dataFile.bind(referencePath(s, "bible.tob"));
  s.tableChoice = BookTable::kStandard;
  loadBookTable(s);
  s.expName = "WEB.EXP";
  s.logName = "WEB.LOG";
  s.jobFiles.expFile.bind("WEB.EXP");
  convertJoined(s, sources);
  offerCheckPass(s);
}

}  // namespace

void measureUsfm(Bench& bench) {
  constexpr int kRuns = 7;
  const std::vector<JoinedSource> sources = webSources();
  if (sources.empty()) {
    std::printf("USFM --into: left out, %s holds no USFM files\n", kWebDir.string().c_str());
    return;
  }
  const std::filesystem::path dir = bench.dir();
  {
    std::ofstream joined(dir / "WEB.USFM", std::ios::binary);
    for (const JoinedSource& source : sources)
      joined << std::ifstream(source.path, std::ios::binary).rdbuf();
  }
  Figures f;
  f.name = "USFM --into (83 WEB files)";
  f.bytes = std::filesystem::file_size(dir / "WEB.USFM");
  Bench::resetPeakMemory();
  const Bench::BestTimes best = Bench::bestInTurn(
      kRuns, {{dir / "WEB.EXP", dir / "WEB.LOG"}, {}, [&] { joinOnce(sources); }},
      {{dir / "COPY.USFM"}, {}, [&] { Bench::copyFile(dir / "WEB.USFM", dir / "COPY.USFM"); }});
  f.peakMiB = Bench::peakMemoryMiB();
  Bench::takeTimes(f, best);
  Bench::print(f);
  std::filesystem::remove(dir / "COPY.USFM");
  std::filesystem::remove(dir / "WEB.USFM");
}

}  // namespace kelvoran::bench
