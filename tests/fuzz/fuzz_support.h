// What the fuzz targets share: a private working directory made current once, program states
// on a console that answers every question and every wait with one key, and the text rules'
// view of an input's first bytes.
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

// Every question and every wait gets the same key, "n" unless a target asks for another.
class SameAnswer : public ConsoleFrontEnd {
 public:
  void present(const ScreenBuffer&) override {}
  uint8_t nextByte() override { return key_; }
  void setKey(uint8_t key) { key_ = key; }

 private:
  uint8_t key_ = 'n';
};

class Environment {
 public:
  static Environment& get();
  // A new state; the previous one is gone (its files closed). Its console answers with key.
  ProgramState& freshState(uint8_t key = 'n');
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
  SameAnswer keys_;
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

// By the text rules: whether a file of these bytes is refused as UTF-16 text (a UTF-16 mark, or
// no mark and the NUL bytes of UTF-16).
bool isUtf16File(std::string_view bytes);

// The first byte the readers get from a file of these bytes (behind a UTF-8 byte order mark, a
// Unix text's first line feed as the carriage return in front of it), or -1 for none.
int firstTextByte(std::string_view bytes);

// The standard book table of the reference files, loaded once.
const BookTable& standardBooks();
// The shipped substitution list, loaded once.
const SubstitutionTable& shippedSubstitutions();

}  // namespace kelvoran::fuzz
