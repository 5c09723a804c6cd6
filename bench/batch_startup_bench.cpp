// The start of a batch run: the real binary as `kelvoran convert ONE.TXT` on a one-verse text,
// from its start (the four reference files loaded) to its end, in a scratch directory on tmpfs
// where there is one, so that the figure is the program's and not the disk's; then the same in
// the directory of a library, a thousand texts with their EXP and LOG files. Beside it the
// start of a program that does nothing, the floor of any process. Goal: under 5 ms, so that a
// batch over a library of a thousand small files is not dominated by starting up.
#include <sys/statfs.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bench.h"
#include "measurements.h"

namespace kelvoran::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 50;
constexpr int kLibraryTexts = 1000;
constexpr long kTmpfsMagic = 0x01021994;

// The best of kRuns starts of the one-verse job and of /bin/true, in turn, in the current
// directory.
void bestStarts(const fs::path& dir, double& best, double& floor) {
  best = floor = 1e30;
  for (int i = 0; i < kRuns; ++i) {
    fs::remove(dir / "ONE.EXP");
    fs::remove(dir / "ONE.LOG");
    best = std::min(best, Bench::runProgram({KELVORAN_BINARY, "convert", "ONE.TXT"}));
    floor = std::min(floor, Bench::runProgram({"/bin/true"}));
  }
  if (!fs::exists(dir / "ONE.EXP")) throw std::runtime_error("the batch run wrote no EXP file");
}

bool onTmpfs(const fs::path& dir) {
  struct statfs info {};
  return statfs(dir.c_str(), &info) == 0 && info.f_type == kTmpfsMagic;
}

}  // namespace

void measureBatchStartup(Bench& bench) {
  const fs::path tmpfs = "/dev/shm";
  const bool useTmpfs = fs::is_directory(tmpfs) && onTmpfs(tmpfs);
  const fs::path dir =
      (useTmpfs ? tmpfs : bench.dir()) / ("kelvoran-startup-" + bench.dir().filename().string());
  fs::create_directories(dir);
  const fs::path share = fs::path(KELVORAN_SOURCE_DIR) / "share";
  for (const char* name : {"messages.txt", "orphd.str", "bible.tob", "bible.tov"})
    fs::copy_file(share / name, dir / name, fs::copy_options::overwrite_existing);
  std::ofstream(dir / "ONE.TXT", std::ios::binary)
      << "$$$ Ge\r\n1 In the beginning God created the heaven and the earth.\r\n";
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  double best = 0, floor = 0, libraryBest = 0, libraryFloor = 0;
  try {
    bestStarts(dir, best, floor);
    for (int i = 0; i < kLibraryTexts; ++i)
      for (const char* extension : {".TXT", ".EXP", ".LOG"}) {
        std::string name = std::to_string(1000 + i);
        name += extension;
        std::ofstream(dir / name);
      }
    bestStarts(dir, libraryBest, libraryFloor);
  } catch (...) {
    fs::current_path(before);
    fs::remove_all(dir);
    throw;
  }
  fs::current_path(before);
  fs::remove_all(dir);
  const char* where = useTmpfs ? "on tmpfs" : "not on tmpfs";
  std::printf(
      "batch start-up, %s: kelvoran convert of one verse %6.2f ms  (/bin/true %5.2f ms)  "
      "goal 5 ms  (best of %d)\n",
      where, best * 1e3, floor * 1e3, kRuns);
  std::printf(
      "  the same beside %d texts, their EXP and LOG files %6.2f ms  (/bin/true %5.2f ms)\n",
      kLibraryTexts, libraryBest * 1e3, libraryFloor * 1e3);
  std::fflush(stdout);
}

}  // namespace kelvoran::bench
