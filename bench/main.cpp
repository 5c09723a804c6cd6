// kelvoran_bench: runs every measurement in one process and prints one line of figures each
// (MB/s of the job, MB/s of a plain copy of the same input, their ratio, peak memory). The
// scratch directory is made below the directory given as the argument, else below /tmp.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "bench.h"
#include "core/program_texts.h"
#include "measurements.h"

int main(int argc, char** argv) {
  using namespace kelvoran::bench;
  try {
    Bench bench(argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path());
    bench.addReferenceFiles();
    std::printf(
        "MB = 10^6 bytes. Each rate is the best of its runs; before every run its outputs are\n"
        "removed and written data is synced. Peak: resident high-water mark during the job.\n");
    measureLayout1(bench);
    measureExpViewer(bench);
    measureDirectoryScan(bench);
    measureCheck(bench);
  } catch (const kelvoran::FatalIoError& error) {
    std::fprintf(stderr, "%s\n", kelvoran::texts::runtimeErrorText(error).c_str());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelvoran_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
