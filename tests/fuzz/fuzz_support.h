// What the fuzz targets share: a private working directory made current once, and program
// states on a console that answers every question with "n" and every wait with a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/program_state.h"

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
  const std::string& dir() const { return dir_; }
  ~Environment();

 private:
  Environment();
  std::string dir_;
  AnswerNo keys_;
  Console console_{keys_};
  FileSystem files_;
  FixedClock clock_{DateTime{5, 3, 2003, 9, 7}};
  std::unique_ptr<ProgramState> state_;
};

inline std::string_view asText(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace kelvoran::fuzz
