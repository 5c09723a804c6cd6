// The benchmark's shared frame: a scratch directory, timing, a plain copy as the yardstick, the
// peak resident memory, and one line of figures per measurement. Each measurement lives in a
// file of its own and is listed in main.cpp; what it measures is left to that file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kelvoran::bench {

struct Figures {
  std::string name;
  uint64_t bytes = 0;
  double seconds = 0;      // the job measured, best of its runs
  double copySeconds = 0;  // a plain copy of the same input, best of its runs
  double peakMiB = 0;      // peak resident memory during the job
  // The processor time of the job's best run: in the program's own code, and in the system
  // (reading, writing and syncing); the rest of its time it waited.
  double jobUser = 0;
  double jobSystem = 0;
  std::string note;  // printed behind the figures, where they need a word
};

class Bench {
 public:
  explicit Bench(std::filesystem::path scratch);
  ~Bench();
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  // Copies share/messages.txt (and the other reference files) into the scratch directory.
  void addReferenceFiles() const;
  // The best time of `runs` calls of job. Before each (untimed) the files in `outputs` are
  // removed and all written data is synced, so every run starts alike: no run pays for the
  // write-back of an earlier one, none truncates an earlier result.
  static double bestSeconds(int runs, const std::vector<std::filesystem::path>& outputs,
                            const std::function<void()>& job);
  // A job measured against its yardstick, the plain copy.
  struct Timed {
    std::vector<std::filesystem::path> outputs;  // removed before each run
    std::function<void()> prepare;               // before each run, untimed; may be empty
    std::function<void()> run;
  };
  struct BestTimes {
    double job = 0;
    double copy = 0;
    double jobUser = 0;  // processor time of the job's best run
    double jobSystem = 0;
  };
  // The best time of each, their runs taken in turn (job, copy, job, ...), so that on a shared
  // machine both meet the same load; each run starts as bestSeconds describes.
  static BestTimes bestInTurn(int runs, const Timed& job, const Timed& copy);
  // The job's and the copy's times, and the job's processor time, into the figures.
  static void takeTimes(Figures& f, const BestTimes& best);
  // Runs a program (words[0], a path) with its output to /dev/null: the seconds from its start
  // to its end, which must be the status given.
  static double runProgram(const std::vector<std::string>& words, int status = 0);
  // One run of a plain buffered copy of file (read and write in 64 KiB blocks) to `target`,
  // synced before it is closed.
  static void copyFile(const std::filesystem::path& file, const std::filesystem::path& target);
  // Starts a new peak-memory window (where the system allows it) and reads its peak.
  static void resetPeakMemory();
  static double peakMemoryMiB();
  static void print(const Figures& figures);

 private:
  std::filesystem::path dir_;
};

}  // namespace kelvoran::bench
