// The command line: which command runs, on which files, with which answers. The parser is pure
// (words in, a CommandLine or a usage error out), so that every form and every error is tested
// as one table. A command is a row of the command table and an option a row of the option
// table, each row saying which commands take the option.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvoran {

enum class Command { Interactive, Convert, Check, Help, Version, Verify, Proof };

// The answer to the book range menu of a layout #2 text: a menu letter (O N A W X), one book
// (the S dialog) or a range (the R dialog). The numbers are as given; whether they name books is
// a question of the file, answered when its menu comes.
struct BookChoice {
  enum class Kind { None, Letter, Single, Range };
  Kind kind = Kind::None;
  char letter = 0;  // upper case
  int32_t first = 0;
  int32_t last = 0;
};

struct CommandLine {
  Command command = Command::Interactive;
  std::optional<std::string> dataDir;        // --data
  std::optional<std::string> startDir;       // the interactive program's DIR
  bool check = false;                        // --check
  bool strict = false;                       // --strict
  bool verify = false;                       // --verify
  bool replace = false;                      // --replace
  BookChoice books;                          // --books
  std::optional<bool> apocrypha;             // --apocrypha yes|no
  std::optional<std::string> table;          // --table
  std::optional<std::string> into;           // --into: the one EXP file the FILEs are joined into
  bool which = false;                        // --which
  std::optional<std::string> accepted;       // --accepted
  std::optional<std::string> writeAccepted;  // --write-accepted
  std::vector<std::string> files;
};

struct ParsedCommandLine {
  CommandLine line;
  std::string error;  // a usage error, one line without the program's name; empty when none
};

// The words after the program's name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& words);

// The exit status of a command line that runs nothing: 2 for a usage error, 0 for --help and
// --version; nothing when a program or a batch runs.
inline constexpr int kUsageStatus = 2;
std::optional<int> statusWithoutRun(const ParsedCommandLine& parsed);

// The line for `kelvoran WORD` when WORD is no directory, without the program's name.
std::string noSuchDirectoryText(const std::string& word);

}  // namespace kelvoran
