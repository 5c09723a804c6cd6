// The proofreading pass on a whole Bible: an EXP file with every verse of the shipped tables,
// its texts English-like (quotations nested in two levels, continuers, apostrophes, commas and
// full stops), proofread as the proof command does, next to a plain copy and to the verse
// completeness check of the same file, whose time the proof is held to (at most three times it):
// the passes in this process, and the commands `kelvoran proof` and `kelvoran verify` as a user
// runs them, start and end of the program included. Then the same commands on the published WEB
// joined from its USFM files (Debian's bibledit-data), where that is installed.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench.h"
#include "bench_program.h"
#include "bible_exp.h"
#include "check/accepted_findings.h"
#include "check/proof_pass.h"
#include "check/verse_check.h"
#include "check/versification.h"
#include "core/marker.h"
#include "core/program_state.h"
#include "core/reference_files.h"
#include "data/book_table.h"
#include "measurements.h"
#include "platform/scripted.h"

namespace kelvoran::bench {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWords[] = {"and",    "the",    "of",     "unto",  "Yahweh’s", "he",
                                  "that",   "in",     "him",    "they",  "his",      "for",
                                  "people", "house",  "God",    "don’t", "which",    "said",
                                  "shall",  "Israel", "kings’", "all",   "your",     "land"};

// One verse's text: sentences of 3 to 14 words; now and then a speech, with a quotation inside.
std::string verseText(std::mt19937& random) {
  std::string text;
  const int sentences = 1 + static_cast<int>(random() % 3);
  const bool speech = random() % 3 == 0;
  if (speech) text += "He said, “";
  for (int s = 0; s < sentences; ++s) {
    // A sentence starts with a capital, and no word follows itself.
    const int words = 3 + static_cast<int>(random() % 12);
    text += "So";
    for (size_t w = 1, last = 0; w < static_cast<size_t>(words); ++w) {
      text += (random() % 7 == 0) ? ", " : " ";
      last = (last + 1 + random() % (std::size(kWords) - 1)) % std::size(kWords);
      text += kWords[last];
    }
    text += speech && s == 0 && sentences > 1 ? ", ‘Go home.’ " : ". ";
  }
  text.pop_back();
  if (speech) text += "”";
  return text;
}

uint64_t writeProofExp(const fs::path& file, const Versification& table) {
  std::mt19937 random(20030305);
  std::ofstream out(file, std::ios::binary);
  uint64_t written = 0;
  for (size_t book = 0; book < table.books.size(); ++book) {
    for (int32_t chapter = 1; chapter <= table.books[book].chapters; ++chapter) {
      for (uint32_t verse = 1; verse <= table.verseCount(static_cast<int>(book), chapter);
           ++verse) {
        const std::string text = std::string(kMarkerAndBlank) + table.books[book].abbrev + " " +
                                 std::to_string(chapter) + ":" + std::to_string(verse) + "\r\n" +
                                 verseText(random) + "\r\n";
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        written += text.size();
      }
    }
  }
  return written;
}

const fs::path kWebDir = "/usr/share/bibledit/demo";
constexpr int kRuns = 9;

// One proofreading pass on exp, as the proof command runs it; clean: it must find nothing.
void proofreadOnce(ProgramState& s, const fs::path& exp, bool clean) {
  const AcceptedFindings accepted;
  TextFile file(s.files);
  file.bind(exp.string());
  file.openRead();
  if (!proofreadExp(file, true, accepted).findings.empty() && clean)
    throw std::runtime_error("the generated Bible has proofreading findings");
}

// The best time of the verse completeness check of exp in this process.
double bestVerifyPass(ProgramState& s, const fs::path& exp, const Versification& table) {
  return Bench::bestSeconds(kRuns, {}, [&] {
    TextFile file(s.files);
    file.bind(exp.string());
    file.openRead();
    verifyVerses(file, exp.filename().string(), table, [](std::string_view) {});
  });
}

// The best times of the two commands on exp, which end with the statuses given.
std::pair<double, double> bestCommands(const fs::path& exp, int proofStatus, int verifyStatus) {
  const std::string data = std::string(KELVORAN_SOURCE_DIR) + "/share";
  double proof = 1e30;
  double verify = 1e30;
  for (int i = 0; i < kRuns; ++i) {
    proof = std::min(
        proof, Bench::runProgram({KELVORAN_BINARY, "--data", data, "proof", exp}, proofStatus));
    verify = std::min(
        verify, Bench::runProgram({KELVORAN_BINARY, "--data", data, "verify", exp}, verifyStatus));
  }
  return {proof, verify};
}

// The WEB has findings of both commands: each ends with status 1.
void measureProofOnWeb(ProgramState& s, const Versification& table, const fs::path& dir) {
  std::vector<std::string> words = {
      KELVORAN_BINARY, "--data", std::string(KELVORAN_SOURCE_DIR) + "/share",
      "convert",       "--into", (dir / "WEB.EXP").string()};
  const size_t options = words.size();
  if (fs::is_directory(kWebDir))
    for (const auto& entry : fs::directory_iterator(kWebDir))
      if (entry.path().extension() == ".usfm") words.push_back(entry.path().string());
  if (words.size() == options) {
    std::printf("proof on the WEB: left out, %s holds no USFM files\n", kWebDir.c_str());
    return;
  }
  Bench::runProgram(words);
  const fs::path web = dir / "WEB.EXP";
  const double proofPass = Bench::bestSeconds(kRuns, {}, [&] { proofreadOnce(s, web, false); });
  const double verifyPass = bestVerifyPass(s, web, table);
  const auto [proof, verify] = bestCommands(web, 1, 1);
  std::printf(
      "proof on the WEB (%.1f MB): %.1f ms, %.2f times verify's %.1f ms; as commands "
      "%.1f ms, %.2f times %.1f ms (goal: at most 3)\n",
      static_cast<double>(fs::file_size(web)) / 1e6, proofPass * 1000, proofPass / verifyPass,
      verifyPass * 1000, proof * 1000, proof / verify, verify * 1000);
  for (const char* name : {"WEB.EXP", "WEB.LOG"}) fs::remove(dir / name);
}

}  // namespace

void measureProof(Bench& bench) {
  const fs::path dir = bench.dir();
  const fs::path bible = dir / "PROOF.EXP";
  ScriptedConsole keys("");
  BenchProgram program(keys);
  ProgramState& s = program.state();
  const Versification table = readStandardTables(s);

  Figures f;
  f.name = "proof (a whole Bible)";
  f.bytes = writeProofExp(bible, table);
  Bench::resetPeakMemory();
  const Bench::BestTimes best = Bench::bestInTurn(
      kRuns, {{}, {}, [&] { proofreadOnce(s, bible, true); }},
      {{dir / "COPY.EXP"}, {}, [&] { Bench::copyFile(bible, dir / "COPY.EXP"); }});
  f.peakMiB = Bench::peakMemoryMiB();
  const double verify = bestVerifyPass(s, bible, table);
  Bench::takeTimes(f, best);
  const auto [proofCommand, verifyCommand] = bestCommands(bible, 0, 0);
  char note[160];
  std::snprintf(note, sizeof note,
                "%.1f ms, %.2f times verify's %.1f ms; as commands %.1f ms, %.2f times %.1f ms "
                "(goal: at most 3)",
                best.job * 1000, best.job / verify, verify * 1000, proofCommand * 1000,
                proofCommand / verifyCommand, verifyCommand * 1000);
  f.note = note;
  Bench::print(f);
  for (const fs::path& name : {bible, dir / "COPY.EXP"}) fs::remove(name);
  measureProofOnWeb(s, table, dir);
}

}  // namespace kelvoran::bench
