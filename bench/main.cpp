// kelvoran_bench: runs the measurements in one process and prints one line of figures each
// (MB/s of the job, MB/s of a plain copy of the same input, their ratio, peak memory), and the
// machine's load average before and after them. The scratch directory is made below the
// directory given as the first argument, else below /tmp; names behind it pick measurements
// (layout1, unix, viewer, scan, check, verify, which, proof, worst, startup, usfm, osis), else
// all run.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "bench.h"
#include "core/program_texts.h"
#include "measurements.h"
#include "platform/io_error.h"

namespace {

struct Measurement {
  std::string_view name;
  void (*measure)(kelvoran::bench::Bench&);
};

constexpr Measurement kMeasurements[] = {
    {"layout1", kelvoran::bench::measureLayout1},
    {"unix", kelvoran::bench::measureUnixText},
    {"viewer", kelvoran::bench::measureExpViewer},
    {"osis", kelvoran::bench::measureOsis},
    {"scan", kelvoran::bench::measureDirectoryScan},
    {"check", kelvoran::bench::measureCheck},
    {"verify", kelvoran::bench::measureVerify},
    {"which", kelvoran::bench::measureWhich},
    {"proof", kelvoran::bench::measureProof},
    {"worst", kelvoran::bench::measureWorstInputs},
    {"startup", kelvoran::bench::measureBatchStartup},
    {"usfm", kelvoran::bench::measureUsfm},
};

// The machine's load while the figures are taken: the averages over 1, 5 and 15 minutes.
void printLoad(const char* when) {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  if (file >> one >> five >> fifteen)
    std::printf("load average %s: %s %s %s\n", when, one.c_str(), five.c_str(), fifteen.c_str());
}

bool chosen(std::string_view name, int argc, char** argv) {
  if (argc <= 2) return true;
  for (int i = 2; i < argc; ++i)
    if (name == argv[i]) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kelvoran::bench;
  for (int i = 2; i < argc; ++i) {
    bool known = false;
    for (const Measurement& m : kMeasurements) known = known || m.name == argv[i];
    if (!known) {
      std::fprintf(stderr, "kelvoran_bench: no measurement named %s\n", argv[i]);
      return 2;
    }
  }
  try {
    Bench bench(argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path());
    bench.addReferenceFiles();
    std::printf(
        "MB = 10^6 bytes. Each rate is the best of its runs; before every run its outputs are\n"
        "removed and written data is synced. Peak: resident high-water mark during the job.\n"
        "Of N ms: the wall time of the job's best run and the processor time it took in the\n"
        "program (user) and in the system (system); the rest it waited, mostly for syncs.\n");
    printLoad("before");
    for (const Measurement& m : kMeasurements)
      if (chosen(m.name, argc, argv)) m.measure(bench);
    printLoad("after");
  } catch (const kelvoran::FatalIoError& error) {
    std::fprintf(stderr, "%s\n", kelvoran::texts::runtimeErrorText(error).c_str());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelvoran_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
