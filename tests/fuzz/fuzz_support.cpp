// The fuzz targets' working directory and program states.
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace kelvoran::fuzz {

Environment& Environment::get() {
  static Environment environment;
  return environment;
}

Environment::Environment() {
  std::string pattern = "/tmp/kelvoran-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no working directory");
  dir_ = pattern;
  if (chdir(dir_.c_str()) != 0) throw std::runtime_error("cannot enter " + dir_);
}

Environment::~Environment() {
  state_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

ProgramState& Environment::freshState() {
  state_.reset();
  state_ = std::make_unique<ProgramState>(console_, files_, clock_);
  state_->programDir = dir_;
  return *state_;
}

void Environment::writeFile(const std::string& name, std::string_view bytes) const {
  std::ofstream out(dir_ + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kelvoran::fuzz
