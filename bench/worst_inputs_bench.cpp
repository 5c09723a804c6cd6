// The worst inputs for the check pass and each converter, each against a plain copy of itself:
// lines of closing braces only, of quotation marks only, of `x}) x}; x}.` (which every brace
// rule and many substitutions look at), the longest line each reader form keeps, and an RTF
// document of nested groups and control words only. Each job runs as the dispatch runs it, on
// a state loaded as after start-up. Goal: each at a twentieth of the copy's rate or better, peak
// memory under 16 MB.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench.h"
#include "bench_program.h"
#include "browser/job_dispatch.h"
#include "core/program_state.h"
#include "core/reference_files.h"
#include "core/screen.h"
#include "data/book_table.h"
#include "data/substitution_table.h"
#include "measurements.h"
#include "platform/scripted.h"

namespace kelvoran::bench {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kSize = 4'500'000;
constexpr int kRuns = 5;
// The most characters each reader form keeps of one line.
constexpr size_t kFormA = 25'100, kFormB = 22'600, kFormC = 25'000;

// `pattern` repeated to `length` characters.
std::string repeated(std::string_view pattern, size_t length) {
  std::string text;
  text.reserve(length);
  while (text.size() < length) text.append(pattern.substr(0, length - text.size()));
  return text;
}

// Writes head once, then lineOf(n) followed by a line end for n = 1, 2, ... until the file
// holds `bytes`; returns its size.
uint64_t writeText(const fs::path& file, std::string_view head,
                   const std::function<std::string(int)>& lineOf, uint64_t bytes = kSize) {
  std::ofstream out(file, std::ios::binary);
  out << head;
  uint64_t written = head.size();
  for (int n = 1; written < bytes; ++n) {
    const std::string line = lineOf(n) + "\r\n";
    out << line;
    written += line.size();
  }
  return written;
}

// An EXP file: a reference line, then `text`, verse after verse.
uint64_t writeExp(const fs::path& file, const std::string& text) {
  return writeText(file, "",
                   [&](int n) { return "$$$ Ge 1:" + std::to_string(n) + "\r\n" + text; });
}

// One job on `name`, as the dispatch runs it from the file grid; `keys` answer its questions.
void runJob(const std::string& name, std::string_view keys) {
  ScriptedConsole script(keys);
  BenchProgram program(script);
  ProgramState& s = program.state();
  loadSubstitutionTable(s);
  s.tobName = "bible.tob";
  s.dataFile.bind(referencePath(s, s.tobName));
  s.tableChoice = BookTable::kStandard;
  loadBookTable(s);
  s.entries.slot(1).name = name;
  s.cursor = 1;
  dispatchJob(s);
  if (!s.job.jobDone) throw std::runtime_error("the job on " + name + " did not end as done");
}

struct WorstInput {
  std::string_view name;
  std::string_view file;
  std::string_view keys;
  std::function<uint64_t(const fs::path&)> write;
};

// Words of ordinary text, for lines that are long but otherwise plain.
const std::string kWords = "and the LORD said unto him, Go forth; ";

const WorstInput kInputs[] = {
    {"check: closing braces", "BRACES.EXP", "j",
     [](const fs::path& f) { return writeExp(f, std::string(kFormB, '}')); }},
    {"check: quotation marks", "QUOTES.EXP", "jx",
     [](const fs::path& f) { return writeExp(f, std::string(kFormB, '"')); }},
    {"check: x}) x}; x}.", "MARKS.EXP", "jx",
     [](const fs::path& f) { return writeExp(f, repeated("x}) x}; x}. ", 25'000)); }},
    {"check: longest lines", "LONG.EXP", "j",
     [](const fs::path& f) { return writeExp(f, repeated(kWords, kFormB)); }},
    {"layout #1: longest lines", "LONG1.TXT", "nx",
     [](const fs::path& f) {
       return writeText(f, "$$$ Ge\r\n", [](int n) {
         const std::string number = std::to_string(n) + " ";
         return number + repeated(kWords, kFormA - number.size());
       });
     }},
    {"layout #3: longest lines", "LONG3.TXT", "nx",
     [](const fs::path& f) {
       return writeText(f, "$$$ Ge\r\n", [](int n) {
         const std::string number = "1:" + std::to_string(n) + " ";
         return number + repeated(kWords, kFormA - number.size());
       });
     }},
    {"layout #2: longest lines", "LONG2.TXT", "Onx",
     [](const fs::path& f) {
       return writeText(f, "", [](int) { return repeated("And the LORD said unto him ", kFormC); });
     }},
    {"RTF: groups, control words", "GROUPS.RTF", "",
     [](const fs::path& f) {
       std::string body;
       while (body.size() < kSize) body += "{\\b{\\i\\fs24{\\ul{\\f1\\plain{\\par}}}}}";
       std::ofstream(f, std::ios::binary) << "{\\rtf1\\ansi" << body << "}";
       return static_cast<uint64_t>(body.size() + 12);
     }},
};

}  // namespace

void measureWorstInputs(Bench& bench) {
  const fs::path dir = bench.dir();
  for (const WorstInput& input : kInputs) {
    const fs::path source = dir / input.file;
    Figures f;
    f.name = input.name;
    f.bytes = input.write(source);
    const std::string stem = std::string(input.file.substr(0, input.file.find('.') + 1));
    const fs::path pristine = dir / "PRISTINE.DAT";
    fs::copy_file(source, pristine, fs::copy_options::overwrite_existing);
    Bench::resetPeakMemory();
    // A check replaces its file, so each run gets the source back first (untimed).
    const Bench::BestTimes best = Bench::bestInTurn(
        kRuns,
        {{dir / (stem + "SAV"), dir / (stem + "LOG")},
         [&] {
           fs::copy_file(pristine, source, fs::copy_options::overwrite_existing);
           if (!input.file.ends_with(".EXP")) fs::remove(dir / (stem + "EXP"));
         },
         [&] { runJob(std::string(input.file), input.keys); }},
        {{dir / "COPY.DAT"}, {}, [&] { Bench::copyFile(pristine, dir / "COPY.DAT"); }});
    Bench::takeTimes(f, best);
    f.peakMiB = Bench::peakMemoryMiB();
    // A job whose log is many times its input cannot keep up with a copy of the input.
    uint64_t written = 0;
    for (const char* extension : {"EXP", "LOG"})
      if (fs::exists(dir / (stem + extension))) written += fs::file_size(dir / (stem + extension));
    char note[64];
    std::snprintf(note, sizeof note, "writes %.1f times its input",
                  static_cast<double>(written) / static_cast<double>(f.bytes));
    f.note = note;
    Bench::print(f);
    for (const fs::path& file : {source, pristine, dir / "COPY.DAT", dir / (stem + "EXP"),
                                 dir / (stem + "SAV"), dir / (stem + "LOG")})
      fs::remove(file);
  }
}

}  // namespace kelvoran::bench
