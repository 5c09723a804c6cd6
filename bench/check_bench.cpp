// The check pass on an EXP file of ten Bibles' size (45 MB) with the shipped substitution list,
// as the EXP job runs it (job logs opened, the check, the logs merged), against a plain copy.
// The text holds notes in braces with a mark behind them and the faults the shipped list
// repairs; every run starts from the same unchecked file. Goal: a third of the copy's rate,
// peak memory under 16 MB.

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench.h"
#include "bench_program.h"
#include "check/exp_check.h"
#include "convert/job_files.h"
#include "core/program_state.h"
#include "data/substitution_table.h"
#include "measurements.h"
#include "platform/scripted.h"

namespace kelvoran::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 12> kBooks = {"Ge", "Ex",  "Le", "Nu",  "De",  "Jos",
                                                     "Ps", "Jes", "Mt", "Joh", "Roe", "Off"};
constexpr std::array<std::string_view, 24> kWords = {
    "and",   "the", "of",   "unto", "LORD",  "he",     "that",  "in",
    "shall", "him", "they", "his",  "for",   "them",   "not",   "with",
    "God",   "all", "thou", "said", "which", "people", "house", "Israel"};
// Notes in braces with a mark behind them: the brace rules move the mark.
constexpr std::array<std::string_view, 4> kNotes = {" {or, light}.", " {Heb. the day},",
                                                    " {that is, rest};", " {or, mighty})"};
// Places the shipped substitution list repairs, each put between two words.
constexpr std::array<std::string_view, 12> kFaults = {" ,", "( ", " )", "  ", ",", ";",
                                                      ":",  " .", " ?", "??", "`", ";;"};

// Writes an EXP file of about `bytes` bytes from a fixed seed: a reference line and a text line
// per verse; one verse in 12 holds a note, one in 6 a fault. Returns its size.
uint64_t writeUncheckedExp(const fs::path& file, uint64_t bytes) {
  std::mt19937 random(20030305);
  std::ofstream out(file, std::ios::binary);
  std::string text;
  uint64_t written = 0;
  for (int verse = 0; written < bytes; ++verse) {
    text = "$$$ " + std::string(kBooks[verse / 30000 % kBooks.size()]) + " " +
           std::to_string(verse / 30 % 1000 + 1) + ":" + std::to_string(verse % 30 + 1) + "\r\n";
    const int words = 5 + static_cast<int>(random() % 40);
    const int note = random() % 12 == 0 ? static_cast<int>(random() % words) : -1;
    const int fault = random() % 6 == 0 ? static_cast<int>(random() % words) : -1;
    for (int w = 0; w < words; ++w) {
      if (w > 0) text += w == fault + 1 ? std::string(kFaults[random() % kFaults.size()]) : " ";
      text += kWords[random() % kWords.size()];
      if (w == note) text += kNotes[random() % kNotes.size()];
      if (w != fault && random() % 9 == 0) text += random() % 3 == 0 ? ";" : ",";
    }
    text += ".\r\n";
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    written += text.size();
  }
  return written;
}

// One EXP job with the answer yes to the check question already given.
void checkOnce(const std::string& name) {
  ScriptedConsole keys("");
  BenchProgram program(keys);
  ProgramState& s = program.state();
  loadSubstitutionTable(s);
  if (s.substMissing || s.substitutions.substFilled == 0)
    throw std::runtime_error("the shipped substitution list did not load");
  s.fileName = name;
  prepareJobFiles(s);
  if (!s.job.filesReady) throw std::runtime_error("the EXP file cannot be opened");
  s.jobFiles.sourceFile.close();
  openJobLogs(s);
  runExpCheck(s);
  closeJobLogs(s);
  if (s.job.changeCount == 0) throw std::runtime_error("the check changed nothing");
}

}  // namespace

void measureCheck(Bench& bench) {
  constexpr int kRuns = 7;
  const fs::path dir = bench.dir();
  Figures f;
  f.name = "EXP check";
  f.bytes = writeUncheckedExp(dir / "UNCHECKED.EXP", 45'000'000);
  Bench::resetPeakMemory();
  // The check replaces its file, so each run gets the unchecked text back first (untimed).
  const Bench::BestTimes best = Bench::bestInTurn(
      kRuns,
      {{dir / "BENCH.SAV", dir / "BENCH.LOG"},
       [&] {
         fs::copy_file(dir / "UNCHECKED.EXP", dir / "BENCH.EXP",
                       fs::copy_options::overwrite_existing);
       },
       [] { checkOnce("BENCH.EXP"); }},
      {{dir / "COPY.EXP"}, {}, [&] { Bench::copyFile(dir / "UNCHECKED.EXP", dir / "COPY.EXP"); }});
  Bench::takeTimes(f, best);
  f.peakMiB = Bench::peakMemoryMiB();
  Bench::print(f);
  for (const char* name : {"UNCHECKED.EXP", "BENCH.EXP", "BENCH.SAV", "BENCH.LOG", "COPY.EXP"})
    fs::remove(dir / name);
}

}  // namespace kelvoran::bench
