// The layout #1 conversion of a 45 MB text whose lines end in line feeds alone (a Unix text, with
// a byte order mark in front) against the same conversion of its DOS twin, run in turn.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench.h"
#include "bible_text.h"
#include "measurements.h"

namespace kelvoran::bench {
namespace {

// The text with a byte order mark in front and every carriage return of a CR LF pair left out,
// streamed.
uint64_t writeUnixTwin(const std::filesystem::path& dos, const std::filesystem::path& unix) {
  std::ifstream in(dos, std::ios::binary);
  std::ofstream out(unix, std::ios::binary);
  out << "\xEF\xBB\xBF";
  uint64_t size = 3;
  std::vector<char> block(64 * 1024);
  std::string piece;
  bool carriageReturnHeld = false;  // the last byte of a block, until the next shows its pair
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    piece.clear();
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      const char c = block[static_cast<size_t>(i)];
      if (carriageReturnHeld && c != '\n') piece += '\r';
      carriageReturnHeld = c == '\r';
      if (!carriageReturnHeld) piece += c;
    }
    out << piece;
    size += piece.size();
  }
  if (carriageReturnHeld) {
    out << '\r';
    ++size;
  }
  return size;
}

}  // namespace

void measureUnixText(Bench& bench) {
  constexpr int kRuns = 7;
  const std::filesystem::path dir = bench.dir();
  const uint64_t dosBytes = writeLayout1Text(dir / "DOS.TXT", 45'000'000);
  const uint64_t unixBytes = writeUnixTwin(dir / "DOS.TXT", dir / "UNIX.TXT");
  Bench::resetPeakMemory();
  const Bench::BestTimes best = Bench::bestInTurn(
      kRuns, {{dir / "UNIX.EXP", dir / "UNIX.LOG"}, {}, [] { convertLayout1Once("UNIX.TXT"); }},
      {{dir / "DOS.EXP", dir / "DOS.LOG"}, {}, [] { convertLayout1Once("DOS.TXT"); }});
  const double peak = Bench::peakMemoryMiB();
  // Both texts give the same EXP file: the rate is that of the text's lines, counted in the
  // DOS twin's bytes so that the two rates compare.
  const double mb = static_cast<double>(dosBytes) / 1e6;
  std::printf("%-28s %7.1f MB  %8.1f MB/s  DOS twin %6.1f MB/s  ratio %5.2f  peak %5.1f MiB\n",
              "layout #1, Unix text", static_cast<double>(unixBytes) / 1e6, mb / best.job,
              mb / best.copy, best.copy / best.job, peak);
  std::fflush(stdout);
  for (const char* name : {"DOS.TXT", "UNIX.TXT", "DOS.EXP", "UNIX.EXP", "DOS.LOG", "UNIX.LOG"})
    std::filesystem::remove(dir / name);
}

}  // namespace kelvoran::bench
