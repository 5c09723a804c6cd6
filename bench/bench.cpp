// The benchmark frame: scratch directory, timing, the plain copy and the peak memory (VmHWM,
// reset through clear_refs so each measurement gets its own window; ru_maxrss elsewhere).
#include "bench.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

namespace kelvoran::bench {

namespace fs = std::filesystem;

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
  fs::current_path(dir_.parent_path(), ignored);
  fs::remove_all(dir_, ignored);
}

void Bench::addReferenceFiles() const {
  const fs::path share = fs::path(KELVORAN_SOURCE_DIR) / "share";
  for (const char* name : {"messages.txt", "orphd.str", "bible.tob", "bible.tov"})
    fs::copy_file(share / name, dir_ / name, fs::copy_options::overwrite_existing);
}

namespace {

double timeOnce(const Bench::Timed& timed) {
  for (const fs::path& output : timed.outputs) fs::remove(output);
  if (timed.prepare) timed.prepare();
  ::sync();
  const auto start = std::chrono::steady_clock::now();
  timed.run();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

}  // namespace

double Bench::bestSeconds(int runs, const std::vector<fs::path>& outputs,
                          const std::function<void()>& job) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) best = std::min(best, timeOnce({outputs, {}, job}));
  return best;
}

Bench::BestTimes Bench::bestInTurn(int runs, const Timed& job, const Timed& copy) {
  BestTimes best{1e30, 1e30};
  for (int i = 0; i < runs; ++i) {
    best.job = std::min(best.job, timeOnce(job));
    best.copy = std::min(best.copy, timeOnce(copy));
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

void Bench::resetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

double Bench::peakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Bench::print(const Figures& f) {
  const double mb = static_cast<double>(f.bytes) / 1e6;
  const double rate = mb / f.seconds;
  const double copyRate = mb / f.copySeconds;
  std::printf("%-28s %7.1f MB  %8.1f MB/s  copy %8.1f MB/s  ratio %5.2f  peak %5.1f MiB%s%s\n",
              f.name.c_str(), mb, rate, copyRate, rate / copyRate, f.peakMiB,
              f.note.empty() ? "" : "  ", f.note.c_str());
  std::fflush(stdout);
}

}  // namespace kelvoran::bench
