// The EXP viewer on an EXP file of ten Bibles' size (45 MB), driven by a scripted console: the
// time from a key to the finished screen for u after 40 steps forward (at the start and near the
// end, where u re-reads almost the whole file), for c, and for b near the end. The goal for each
// key is a tenth of a plain copy of the whole file, or 50 ms, whichever is larger. Its figures are
// times per key, not rates, so it prints lines of its own.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench.h"
#include "bench_program.h"
#include "core/entry_table.h"
#include "core/program_state.h"
#include "measurements.h"
#include "platform/screen_buffer.h"
#include "platform/scripted.h"
#include "view/exp_viewer.h"

namespace kelvoran::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::array<std::string_view, 66> kBooks = {
    "Ge",  "Ex",  "Le",  "Nu",  "De",   "Jos", "Jud", "Ru",  "1Sa", "2Sa",  "1Ki",
    "2Ki", "1Ch", "2Ch", "Esr", "Ne",   "Es",  "Hi",  "Ps",  "Spr", "Pr",   "Hl",
    "Jes", "Jer", "Kla", "Hes", "Da",   "Hos", "Joe", "Am",  "Ob",  "Jon",  "Mi",
    "Na",  "Hab", "Ze",  "Hag", "Sach", "Mal", "Mt",  "Mk",  "Lk",  "Joh",  "Apg",
    "Roe", "1Ko", "2Ko", "Ga",  "Eph",  "Phi", "Kol", "1Th", "2Th", "1Ti",  "2Ti",
    "Tit", "Phm", "Heb", "Jak", "1Pe",  "2Pe", "1Jo", "2Jo", "3Jo", "Jude", "Off"};

constexpr std::array<std::string_view, 20> kWords = {
    "and",  "the", "of",  "unto", "LORD", "he",   "that", "in",  "shall", "him",
    "they", "his", "for", "them", "not",  "with", "God",  "all", "thou",  "said"};

// Writes an EXP file of about `bytes` bytes from a fixed seed: books of 3 to 50 chapters of 8 to
// 47 verses, a verse a reference line and a text line (now and then two). Returns the number of
// books; every book has at least 24 verses.
int writeExpFile(const std::filesystem::path& file, uint64_t bytes, uint64_t& written) {
  std::mt19937 random(20030305);
  std::ofstream out(file, std::ios::binary);
  std::string text;
  written = 0;
  int books = 0;
  for (size_t book = 0; written < bytes; book = (book + 1) % kBooks.size(), ++books) {
    const int chapters = 3 + static_cast<int>(random() % 48);
    for (int chapter = 1; chapter <= chapters; ++chapter) {
      const int verses = 8 + static_cast<int>(random() % 40);
      for (int verse = 1; verse <= verses; ++verse) {
        text = "$$$ " + std::string(kBooks[book]) + " " + std::to_string(chapter) + ":" +
               std::to_string(verse) + "\r\n";
        const int words = 5 + static_cast<int>(random() % 40);
        for (int w = 0; w < words; ++w) {
          text += w == 0 ? "" : random() % 30 == 0 ? "\r\n" : " ";
          text += kWords[random() % kWords.size()];
        }
        text += ".\r\n";
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        written += text.size();
      }
    }
  }
  return books;
}

// The scripted keys, with the time from each key to the next key read: the key's work and the
// presentation of the finished screen.
class TimedKeys : public ConsoleFrontEnd {
 public:
  explicit TimedKeys(const std::string& script) : script_(script) {}
  void present(const ScreenBuffer& screen) override { script_.present(screen); }
  uint8_t nextByte() override {
    if (started_) seconds_.push_back(std::chrono::duration<double>(Clock::now() - keyAt_).count());
    const uint8_t key = script_.nextByte();
    keyAt_ = Clock::now();
    started_ = true;
    return key;
  }
  // seconds()[i]: the answer to key i (0-based).
  const std::vector<double>& seconds() const { return seconds_; }

 private:
  ScriptedConsole script_;
  std::vector<double> seconds_;
  Clock::time_point keyAt_{};
  bool started_ = false;
};

std::vector<double> viewWithKeys(const std::string& name, const std::string& script) {
  TimedKeys keys(script);
  BenchProgram program(keys);
  ProgramState& s = program.state();
  s.entries.slot(1) = Entry{name, EntryTable::kArchive, true};
  s.entryCount = 1;
  s.cursor = 1;
  viewExp(s);
  return keys.seconds();
}

struct KeyFigure {
  const char* what;
  size_t script;  // which script
  size_t key;     // the key's index in it
  double best = 1e30;
};

}  // namespace

void measureExpViewer(Bench& bench) {
  const std::string name = "VIEW.EXP";
  uint64_t bytes = 0;
  const int books = writeExpFile(bench.dir() / name, 45'000'000ull, bytes);
  const std::filesystem::path copyTarget = bench.dir() / "COPY.EXP";
  const double copy =
      Bench::bestSeconds(5, {copyTarget}, [&] { Bench::copyFile(bench.dir() / name, copyTarget); });
  std::filesystem::remove(copyTarget);
  const double goal = std::max(copy / 10, 0.050);

  // Script 0 walks 40 verses from the start and goes back one. Script 1 goes book by book to the
  // first verse of the fourth book from the end, takes c, walks 40 verses (every book holds at
  // least 24), goes back one (a re-read of nearly the whole file) and takes b there.
  const std::string forward(40, 'v');
  const size_t toNearEnd = static_cast<size_t>(books - 4);
  const std::vector<std::string> scripts = {
      forward + "u<Esc>", std::string(toNearEnd, 'b') + "c" + forward + "ub<Esc><Esc>"};
  std::vector<KeyFigure> figures = {
      {"u after 40 v, at the start", 0, 40},
      {"c near the end", 1, toNearEnd},
      {"u after 40 v, near the end", 1, toNearEnd + 41},
      {"b near the end", 1, toNearEnd + 42},
  };
  double walk = 0;
  for (int run = 0; run < 3; ++run) {
    std::vector<std::vector<double>> times;
    for (const std::string& script : scripts) times.push_back(viewWithKeys(name, script));
    for (KeyFigure& f : figures) f.best = std::min(f.best, times[f.script].at(f.key));
    double sum = 0;
    for (size_t i = 0; i < toNearEnd; ++i) sum += times[1][i];
    walk = run == 0 ? sum : std::min(walk, sum);
  }
  std::printf("EXP viewer, %.1f MB, %d books: copy %.1f ms, goal per key %.1f ms (best of 3)\n",
              static_cast<double>(bytes) / 1e6, books, copy * 1e3, goal * 1e3);
  for (const KeyFigure& f : figures)
    std::printf("  %-28s %8.2f ms  %s\n", f.what, f.best * 1e3, f.best <= goal ? "ok" : "SLOW");
  std::printf("  %-28s %8.2f ms  (all %zu keys together: most of the file read once)\n",
              "b to the fourth last book", walk * 1e3, toNearEnd);
  std::fflush(stdout);
}

}  // namespace kelvoran::bench
