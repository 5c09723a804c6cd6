// The benchmark frame: scratch directory, timing, the plain copy and the peak memory (VmHWM,
// reset through clear_refs so each measurement gets its own window; ru_maxrss elsewhere).
#include "bench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

// Times jobs against a plain file copy and prints speed, processor time and peak memory. A Bench
// object owns a scratch directory, while timing, copying and printing are static. bestSeconds and
// bestInTurn both run jobs through timeOnce, and takeTimes moves the result into the Figures that
// print shows. Peak memory has a window of its own: resetPeakMemory comes before the job,
// peakMemoryMiB after it.
extern char** environ;

namespace kelvoran::bench {

namespace fs = std::filesystem;

// create_directory returns false when the name is taken, and the loop then draws another number,
// so two runs do not share a directory. The process also moves into it, which lets jobs use bare
// file names.
Bench::Bench(fs::path scratch) {
  std::random_device seed;
  for (;;) {
    dir_ = scratch / ("kelvoran-bench-" + std::to_string(seed()));
    if (fs::create_directory(dir_)) break;
  }
  fs::current_path(dir_);
}

Bench::~Bench() {
  std::error_code ignored;
  // Steps out before removing the directory; the error_code overloads keep file system errors from
  // leaving the destructor as exceptions.
  fs::current_path(dir_.parent_path(), ignored);
  fs::remove_all(dir_, ignored);
}

void Bench::addReferenceFiles() const {
  const fs::path share = fs::path(KELVORAN_SOURCE_DIR) / "share";
  for (const char* name : {"messages.txt", "orphd.str", "bible.tob", "bible.tov"})
    fs::copy_file(share / name, dir_ / name, fs::copy_options::overwrite_existing);
}

namespace {

// The processor time the process has used so far, in the program's own code and in the system.
struct CpuTimes {
  double user = 0;
  double system = 0;
};

// RUSAGE_SELF leaves out child processes, so the work of a program started by runProgram does not
// show up here.
CpuTimes cpuTimes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

struct Run {
  double seconds = 0;
  CpuTimes cpu;  // used during the run
};

Run timeOnce(const Bench::Timed& timed) {
  // Outputs go before prepare, so what prepare writes stays; sync follows both, so their
  // write-back is not charged to the run. An empty prepare must be skipped, as calling it would
  // throw.
  for (const fs::path& output : timed.outputs) fs::remove(output);
  if (timed.prepare) timed.prepare();
  ::sync();
  const CpuTimes cpuBefore = cpuTimes();
  const auto start = std::chrono::steady_clock::now();
  timed.run();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const CpuTimes cpuAfter = cpuTimes();
  return {took.count(), {cpuAfter.user - cpuBefore.user, cpuAfter.system - cpuBefore.system}};
}

}  // namespace

double Bench::bestSeconds(int runs, const std::vector<fs::path>& outputs,
                          const std::function<void()>& job) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) best = std::min(best, timeOnce({outputs, {}, job}).seconds);
  return best;
}

void Bench::takeTimes(Figures& f, const BestTimes& best) {
  f.seconds = best.job;
  f.copySeconds = best.copy;
  f.jobUser = best.jobUser;
  f.jobSystem = best.jobSystem;
}

Bench::BestTimes Bench::bestInTurn(int runs, const Timed& job, const Timed& copy) {
  BestTimes best{1e30, 1e30};
  for (int i = 0; i < runs; ++i) {
    const Run run = timeOnce(job);
    if (run.seconds < best.job) {
      // User and system time come from the same run as the best time, not from minima of their
      // own, so the three figures belong together.
      best.job = run.seconds;
      best.jobUser = run.cpu.user;
      best.jobSystem = run.cpu.system;
    }
    best.copy = std::min(best.copy, timeOnce(copy).seconds);
  }
  return best;
}

void Bench::copyFile(const fs::path& file, const fs::path& target) {
  std::vector<char> buffer(64 * 1024);
  const int in = ::open(file.c_str(), O_RDONLY);
  const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0) throw std::runtime_error("the copy cannot open its files");
  for (ssize_t n; (n = ::read(in, buffer.data(), buffer.size())) > 0;)
    if (::write(out, buffer.data(), static_cast<size_t>(n)) != n)
      throw std::runtime_error("the copy cannot write");
  // The jobs sync what replaces a user's file before they close it; so does their yardstick.
  if (::fsync(out) != 0) throw std::runtime_error("the copy cannot sync");
  ::close(in);
  ::close(out);
}

double Bench::runProgram(const std::vector<std::string>& words, int expected) {
  std::vector<char*> argv;
  // argv borrows the strings' own buffers, so words must stay unchanged until the spawn; the null
  // pointer ends the list.
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + words[0]);
  int status = 0;
  waitpid(child, &status, 0);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  // A child killed by a signal fails the first test, so it throws whatever status was expected.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != expected)
    throw std::runtime_error(words[0] + " did not end with status " + std::to_string(expected));
  return took.count();
}

void Bench::resetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

double Bench::peakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  // The value is in kB and stod stops at the unit: 51200 kB gives 50 MiB. Without such a line, the
  // peak of the process's whole life is returned.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Bench::print(const Figures& f) {
  const double mb = static_cast<double>(f.bytes) / 1e6;
  // The ratio comes down to copySeconds / seconds: 45 MB in 0.3 s is 150 MB/s, against 450 MB/s
  // for a copy in 0.1 s, so 0.33.
  const double rate = mb / f.seconds;
  const double copyRate = mb / f.copySeconds;
  std::printf("%-28s %7.1f MB  %8.1f MB/s  copy %8.1f MB/s  ratio %5.2f  peak %5.1f MiB",
              f.name.c_str(), mb, rate, copyRate, rate / copyRate, f.peakMiB);
  if (f.jobUser + f.jobSystem > 0)
    std::printf("  of %.0f ms: user %.0f, system %.0f", f.seconds * 1e3, f.jobUser * 1e3,
                f.jobSystem * 1e3);
  if (!f.note.empty()) std::printf("  %s", f.note.c_str());
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace kelvoran::bench
