// The directory scan of a directory of 20,000 source files, half of them with an EXP file
// beside them in another case, against a plain listing of the same directory. Its figures are
// entries and milliseconds, not MB, so it prints its own line in the frame's manner.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench.h"
#include "bench_program.h"
#include "browser/directory_scan.h"
#include "core/program_state.h"
#include "measurements.h"
#include "platform/file_system.h"
#include "platform/scripted.h"

namespace kelvoran::bench {
namespace {

constexpr int kSources = 20'000;

void writeEmpty(const std::filesystem::path& path) {
  std::ofstream out(path);
}

}  // namespace

void measureDirectoryScan(Bench& bench) {
  constexpr int kRuns = 5;
  const std::filesystem::path dir = bench.dir() / "scan";
  std::filesystem::create_directory(dir);
  for (int i = 0; i < kSources; ++i) {
    const std::string stem = "text" + std::to_string(100'000 + i);
    writeEmpty(dir / (stem + ".txt"));
    if (i % 2 == 0) writeEmpty(dir / (stem + ".EXP"));
  }
  ScriptedConsole keys("");
  BenchProgram program(keys);
  ProgramState& s = program.state();
  std::filesystem::current_path(dir);
  std::vector<DirEntry> listing;
  const double listSeconds = Bench::bestSeconds(kRuns, {}, [&] { s.files.listDirectory(listing); });
  Bench::resetPeakMemory();
  const double scanSeconds = Bench::bestSeconds(kRuns, {}, [&] { scanDirectory(s); });
  const double peak = Bench::peakMemoryMiB();
  std::filesystem::current_path(bench.dir());
  std::printf("%-28s %7zu entries %7.1f ms  listing %6.1f ms  ratio %5.2f  peak %5.1f MiB\n",
              "directory scan", listing.size(), scanSeconds * 1e3, listSeconds * 1e3,
              scanSeconds / listSeconds, peak);
  std::fflush(stdout);
  std::filesystem::remove_all(dir);
}

}  // namespace kelvoran::bench
