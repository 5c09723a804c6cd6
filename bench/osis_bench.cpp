// The OSIS job on a generated OSIS Bible of 18 MB, as the file grid starts it (the check
// declined, the end notice taken), against a plain copy of the same document. Goal: at least one
// fifth of the copy's rate, peak memory under 16 MB. Beside it, the rate of the XML parser alone
// on the same document, with no handler set: no OSIS job can be faster than that.
#include <expat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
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

// The document through the parser in the job's buffer size, nothing done with its events.
void parseAlone(const std::filesystem::path& file) {
  std::vector<char> buffer(size_t{64} * 1024);
  const int in = ::open(file.c_str(), O_RDONLY);
  XML_Parser parser = XML_ParserCreate(nullptr);
  if (in < 0 || parser == nullptr) throw std::runtime_error("the parser cannot start");
  for (ssize_t n = 1; n > 0;) {
    n = ::read(in, buffer.data(), buffer.size());
    if (XML_Parse(parser, buffer.data(), static_cast<int>(std::max<ssize_t>(n, 0)), n <= 0) !=
        XML_STATUS_OK)
      throw std::runtime_error("the bench's OSIS document is not well formed");
  }
  XML_ParserFree(parser);
  ::close(in);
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
  const double parser = Bench::bestSeconds(kRuns, {}, [&] { parseAlone(dir / "BENCH.OSIS"); });
  std::array<char, 64> note{};
  std::snprintf(note.data(), note.size(), "the parser alone: ratio %.2f", f.copySeconds / parser);
  f.note = note.data();
  Bench::print(f);
  std::filesystem::remove(dir / "COPY.OSIS");
}

}  // namespace kelvoran::bench
