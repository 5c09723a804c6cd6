// What the tests share: a temporary directory that is the current one while a test runs, and a
// whole program state on a scripted console, a real file system and a fixed clock.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/screen_buffer.h"
#include "platform/scripted.h"

namespace kelvoran::test {

// The date and time every test's job log header shows: 5.3.2003, 9:07.
inline constexpr DateTime kTestTime{5, 3, 2003, 9, 7};

std::filesystem::path shareDir();

// A path from a UTF-8 name, and a path's UTF-8 name: what the program's file system takes and
// gives on every system (a plain std::string is the ANSI code page's on Windows).
std::filesystem::path utf8Path(std::string_view name);
std::string utf8Name(const std::filesystem::path& path);
// The bytes of a file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// A fresh directory, made current for its lifetime; the previous one is restored after.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, std::string_view bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Copies the four reference files of share/ into the directory.
  void addReferenceFiles() const;
  // Keeps the directory after the test (to look at a failure).
  void keep() { keep_ = true; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
  bool keep_ = false;
};

// A program state on a scripted console in a TempDir, with the messages loaded from share/
// when wanted.
class TestProgram {
 public:
  explicit TestProgram(std::string_view keys = "");

  // Loads messages.txt from share/ into the state (with programDir the temp directory).
  void loadMessages();
  void setKeys(std::string_view keys);
  ProgramState& state() { return *state_; }
  ScriptedConsole& keys() { return *script_; }
  ScreenBuffer& screen() { return console_->screen(); }
  TempDir& dir() { return dir_; }
  // The screen row's text with trailing blanks removed.
  std::string row(int screenRow) const;

 private:
  TempDir dir_;
  FileSystem files_;
  FixedClock clock_{kTestTime};
  std::unique_ptr<ScriptedConsole> script_;
  std::unique_ptr<Console> console_;
  std::unique_ptr<ProgramState> state_;
};

std::string trimRight(std::string text);

// The paths of the hidden entries of dir (a name that begins with "."): the working files of a
// job stand there under such names.
std::vector<std::string> hiddenFiles(const std::filesystem::path& dir);

// The bytes of a text file as the text stream hands them to the readers, worked out one byte at a
// time: a UTF-8 byte order mark at the start left out and, in a text whose first CR or LF is an
// LF (a Unix text), a CR put in front of every LF that has none.
std::string asReadersGetIt(const std::string& bytes);

using Lines = std::vector<std::string>;
// The lines of a text whose lines end in CR LF (a last line without one is left out).
Lines splitLines(const std::string& text);

}  // namespace kelvoran::test
