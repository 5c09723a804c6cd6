// What the fuzz targets share: a private working directory made current once, and program
// states on a console that answers every question with "n" and every wait with a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/screen_buffer.h"

namespace kelvoran::fuzz {

class AnswerNo : public ConsoleFrontEnd {
 public:
  void present(const ScreenBuffer&) override {}
  uint8_t nextByte() override { return 'n'; }
};

class Environment {
 public:
  static Environment& get();
  // A new state; the previous one is gone (its files closed).
  ProgramState& freshState();
  void writeFile(const std::string& name, std::string_view bytes) const;
  std::string readFile(const std::string& name) const;
  // Removes every entry of the working directory, so that no input sees another's files.
  void clearDirectory() const;
  // The names in the working directory, sorted.
  std::vector<std::string> names() const;
  const std::string& dir() const { return dir_; }
  // A directory beside the working one with the shipped reference files, for a programDir.
  const std::string& referenceDir() const { return referenceDir_; }
  ~Environment();

 private:
  Environment();
  std::string dir_;
  std::string referenceDir_;
  AnswerNo keys_;
  Console console_{keys_};
  FileSystem files_;
  FixedClock clock_{DateTime{5, 3, 2003, 9, 7}};
  std::unique_ptr<ProgramState> state_;
};

inline std::string_view asText(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The byte that splits one input into the files of a job (a list file and its sources).
inline constexpr char kFileSeparator = '\x01';

// The input cut at every separator byte into at most count parts; missing parts are empty.
std::vector<std::string> splitInput(std::string_view input, size_t count);

}  // namespace kelvoran::fuzz
