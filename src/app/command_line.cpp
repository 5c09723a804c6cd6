// The parser. Options stand anywhere before the first FILE, as "--opt VALUE" or "--opt=VALUE";
// "--" ends them. The first word that is no option names a command when it is one, else the
// interactive program's DIR. Whether an option suits the command is decided at the end, since
// an option may come before the command.
#include "app/command_line.h"

#include <array>
#include <string_view>

#include "convert/job_kind.h"
#include "core/parse_number.h"
#include "core/program_texts.h"
#include "core/reference_files.h"
#include "platform/ascii_case.h"
#include "platform/output_text.h"

namespace kelvoran {
namespace {

// The parts of a message, one after the other.
template <typename... Parts>
std::string joined(const Parts&... parts) {
  // The fold appends the parts from left to right, so any mix of strings, string views and
  // literals that std::string can append will do; with no parts the result is empty.
  std::string text;
  (text += ... += parts);
  return text;
}

std::string quoted(const std::string& word) {
  return joined("'", escapeForOutput(word), "'");
}

// Each command gets the bit of its place in the enum: Convert is 1 and gives 2, Verify is 5 and
// gives 32. The option table joins these bits into masks, which checkWhole tests.
constexpr unsigned bit(Command c) {
  return 1u << static_cast<unsigned>(c);
}
// Help and Version are left out: finish() ends the parse for them, and run() then skips the check
// of options against commands.
constexpr unsigned kEveryRun = bit(Command::Interactive) | bit(Command::Convert) |
                               bit(Command::Check) | bit(Command::Verify) | bit(Command::Proof);

struct KnownCommand {
  std::string_view name;
  Command command;
};

// The order here is the order in which noSuchDirectoryText lists the commands. The size must match
// the rows: a spare row would have an empty name, which an empty word would match.
constexpr std::array<KnownCommand, 4> kCommands = {{
    {"convert", Command::Convert},
    {"check", Command::Check},
    {"verify", Command::Verify},
    {"proof", Command::Proof},
}};

// Interactive has no row, since no word selects it, so it falls through to the program's own text.
std::string commandName(Command command) {
  for (const KnownCommand& known : kCommands)
    if (known.command == command) return std::string(known.name);
  return std::string(texts::kInteractiveProgram);
}

// Stores an option's value; returns a usage error or nothing.
using Apply = std::string (*)(CommandLine&, const std::string&);

struct KnownOption {
  std::string_view name;
  bool takesValue;
  unsigned commands;  // the commands it belongs to
  Apply apply;
};

// The forms are tried from narrowest to widest: one menu letter in either case, one number, then a
// range. None is never returned as a success, so checkWhole can read it as "--books not given".
// The bounds of a range are not compared: "5-1" is stored as first 5, last 1.
std::optional<BookChoice> parseBookChoice(std::string_view text) {
  BookChoice choice;
  if (text.size() == 1) {
    const char upper = upperAscii(text[0]);
    if (std::string_view("ONAWX").find(upper) != std::string_view::npos) {
      choice.kind = BookChoice::Kind::Letter;
      choice.letter = upper;
      return choice;
    }
  }
  if (const std::optional<int32_t> book = parseNumber(text)) {
    choice.kind = BookChoice::Kind::Single;
    choice.first = choice.last = *book;
    return choice;
  }
  // A range: the first "-" that has a number on either side (a number may carry a sign).
  for (size_t dash = text.find('-', 1); dash != std::string_view::npos;
       dash = text.find('-', dash + 1)) {
    // The search starts at index 1 so that a leading sign is not taken for the separator. In
    // "-3--1" the first dash found is at index 2, which splits the text into "-3" and "-1". Where
    // either side is no number, the next dash is tried.
    const std::optional<int32_t> first = parseNumber(text.substr(0, dash));
    const std::optional<int32_t> last = parseNumber(text.substr(dash + 1));
    if (first && last) {
      choice.kind = BookChoice::Kind::Range;
      choice.first = *first;
      choice.last = *last;
      return choice;
    }
  }
  return std::nullopt;
}

std::string applyData(CommandLine& line, const std::string& value) {
  line.dataDir = value;
  return {};
}

std::string applyCheck(CommandLine& line, const std::string&) {
  line.check = true;
  return {};
}

std::string applyStrict(CommandLine& line, const std::string&) {
  line.strict = true;
  return {};
}

std::string applyVerify(CommandLine& line, const std::string&) {
  line.verify = true;
  return {};
}

std::string applyReplace(CommandLine& line, const std::string&) {
  line.replace = true;
  return {};
}

// The choice is stored only when it parsed, so a bad value leaves line.books as it was.
std::string applyBooks(CommandLine& line, const std::string& value) {
  const std::optional<BookChoice> choice = parseBookChoice(value);
  if (!choice) return joined(texts::kBadBooksValue, quoted(value));
  line.books = *choice;
  return {};
}

// The two words are matched exactly, in lower case. Without the option the field stays empty,
// which keeps "not answered" apart from "no".
std::string applyApocrypha(CommandLine& line, const std::string& value) {
  if (value == "yes") {
    line.apocrypha = true;
  } else if (value == "no") {
    line.apocrypha = false;
  } else {
    return joined(texts::kBadApocryphaValue, quoted(value));
  }
  return {};
}

std::string applyTable(CommandLine& line, const std::string& value) {
  line.table = value;
  return {};
}

std::string applyInto(CommandLine& line, const std::string& value) {
  line.into = value;
  return {};
}

std::string applyWhich(CommandLine& line, const std::string&) {
  line.which = true;
  return {};
}

std::string applyAccepted(CommandLine& line, const std::string& value) {
  line.accepted = value;
  return {};
}

std::string applyWriteAccepted(CommandLine& line, const std::string& value) {
  line.writeAccepted = value;
  return {};
}

// A row's address serves as the option's identity in Parser::used_, so the rows must stay in one
// fixed array. "check" and "verify" are also command names; the leading dashes tell the two uses
// apart.
constexpr std::array<KnownOption, 12> kOptions = {{
    {"data", true, kEveryRun, applyData},
    {"check", false, bit(Command::Convert), applyCheck},
    {"strict", false, bit(Command::Convert) | bit(Command::Check), applyStrict},
    {"verify", false, bit(Command::Convert), applyVerify},
    {"replace", false, bit(Command::Convert), applyReplace},
    {"books", true, bit(Command::Convert), applyBooks},
    {"apocrypha", true, bit(Command::Convert), applyApocrypha},
    {"table", true, bit(Command::Convert) | bit(Command::Verify), applyTable},
    {"into", true, bit(Command::Convert), applyInto},
    {"which", false, bit(Command::Verify), applyWhich},
    {"accepted", true, bit(Command::Proof), applyAccepted},
    {"write-accepted", true, bit(Command::Proof), applyWriteAccepted},
}};

const KnownOption* findOption(std::string_view name) {
  for (const KnownOption& known : kOptions)
    if (known.name == name) return &known;
  return nullptr;
}

std::optional<Command> findCommand(std::string_view word) {
  for (const KnownCommand& known : kCommands)
    if (known.name == word) return known.command;
  return std::nullopt;
}

// A lone "-" is an ordinary word and can be a DIR or a FILE. "--" would count as an option here,
// so parseWords must deal with it first.
bool isOptionWord(std::string_view word) {
  return word.size() > 1 && word[0] == '-';
}

// Verify looks the pair up beside each FILE itself, so the name must stay there; the user-table
// dialog's rule of 1 to 8 characters holds as well, but for the longer names of the shipped
// versifications.
bool isTableName(std::string_view name) {
  if (isShippedVersification(name)) return true;
  // Without a separator in it, the name cannot lead out of the FILE's directory. The length is
  // counted in bytes.
  return !name.empty() && name.size() <= 8 && name.find_first_of("/\\") == std::string_view::npos;
}

// These are the commands that take FILEs and need at least one; for the others a second plain word
// is an error.
bool isBatch(Command command) {
  return command == Command::Convert || command == Command::Check || command == Command::Verify ||
         command == Command::Proof;
}

// Good for one run: line_ and used_ gather state that run() does not reset. The words are held by
// reference and must outlive the parser.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& words) : words_(words) {}

  // The line is handed over even after an error, filled as far as the parse came, so callers must
  // look at error first.
  ParsedCommandLine run() {
    ParsedCommandLine result;
    result.error = parseWords();
    if (result.error.empty() && !finished_) result.error = checkWhole();
    result.line = line_;
    return result;
  }

 private:
  std::string parseWords() {
    bool optionsEnded = false;
    bool commandKnown = false;
    // The index is a member because parseOption moves it on when an option's value is the
    // following word.
    for (next_ = 0; next_ < words_.size(); ++next_) {
      const std::string& word = words_[next_];
      // Only the first "--" is swallowed; a second one is taken as an ordinary word.
      if (!optionsEnded && word == "--") {
        optionsEnded = true;
        continue;
      }
      if (!optionsEnded && isOptionWord(word)) {
        // This holds for --help as well: once a FILE has been taken, an option word is refused
        // before it is parsed.
        if (!line_.files.empty()) return joined(quoted(word), texts::kOptionAfterFile);
        std::string error = parseOption(word);
        if (!error.empty() || finished_) return error;
        continue;
      }
      // The first plain word is looked up as a command even after "--". A directory named
      // "convert" therefore has to be given in another form, such as "./convert".
      if (!commandKnown) {
        commandKnown = true;
        if (const std::optional<Command> command = findCommand(word)) {
          line_.command = *command;
        } else {
          line_.startDir = word;
        }
        continue;
      }
      if (!isBatch(line_.command))
        return joined(texts::kUnexpectedArgument, quoted(word), texts::kAfterTheDirectory);
      line_.files.push_back(word);
    }
    return {};
  }

  // Takes one option word, and its value if it has one, and stores it through the table's
  // function. Help and version are handled before the table because they end the parse: words
  // after them are not looked at, but an error in an earlier word has already been returned.
  std::string parseOption(const std::string& word) {
    if (word == "--help" || word == "-h") return finish(Command::Help);
    if (word == "--version" || word == "-V") return finish(Command::Version);
    if (word.size() < 3 || word[1] != '-') return joined(texts::kUnknownOption, quoted(word));
    const size_t equals = word.find('=');
    // For "--books=1-5" the "=" is at 7, so five characters from index 2 give "books". Both dashes
    // are already checked, so equals is at least 2 and the subtraction cannot wrap; "--=x" gives
    // an empty name, which no row matches.
    const std::string name = word.substr(2, equals == std::string::npos ? equals : equals - 2);
    const KnownOption* option = findOption(name);
    if (option == nullptr) return joined(texts::kUnknownOption, quoted("--" + name));
    const std::string shown = joined("--", name);
    // A repeat is refused even when it says the same thing, so no value silently replaces an
    // earlier one.
    for (const KnownOption* seen : used_)
      if (seen == option) return shown + std::string(texts::kGivenTwice);
    used_.push_back(option);
    std::string value;
    if (!option->takesValue) {
      if (equals != std::string::npos) return shown + std::string(texts::kTakesNoValue);
    } else if (equals != std::string::npos) {
      value = word.substr(equals + 1);
    } else if (next_ + 1 < words_.size()) {
      // The next word is taken whatever it looks like, so "--books -3" passes "-3" as the value.
      // Moving the index keeps parseWords from reading that word again.
      value = words_[++next_];
    } else {
      return shown + std::string(texts::kNeedsAValue);
    }
    // Catches both "--data=" and an empty following word, so the functions that store a value
    // never get an empty one.
    if (option->takesValue && value.empty()) return shown + std::string(texts::kNeedsAValue);
    return option->apply(line_, value);
  }

  // An earlier --data stays: the help names the versifications found there.
  std::string finish(Command command) {
    const std::optional<std::string> dataDir = line_.dataDir;
    line_ = CommandLine{};
    line_.command = command;
    line_.dataDir = dataDir;
    finished_ = true;
    return {};
  }

  // Runs once all words are read, when the command is final. Options are checked against it first,
  // in the order given: "--which convert a" fails because Verify's bit 32 and Convert's bit 2 do
  // not overlap. The clashes between options come next and the FILEs last.
  std::string checkWhole() const {
    for (const KnownOption* option : used_)
      if ((option->commands & bit(line_.command)) == 0)
        return joined("--", option->name, texts::kNoOptionOf, commandName(line_.command));
    if (line_.books.kind != BookChoice::Kind::None && line_.table)
      return std::string(texts::kBooksAndTable);
    if (line_.into && (line_.table || line_.books.kind != BookChoice::Kind::None))
      return std::string(texts::kIntoTakesNoTable);
    if (line_.which && line_.table) return std::string(texts::kWhichAndTable);
    // Only verify limits the name here; for convert, any value that is not empty passes this
    // check.
    if (line_.command == Command::Verify && line_.table && !isTableName(*line_.table))
      return joined(texts::kBadTableName, quoted(*line_.table));
    if (!isBatch(line_.command)) return {};
    if (line_.files.empty()) return commandName(line_.command) + std::string(texts::kNeedsAFile);
    // The first unsuitable FILE makes the whole line a usage error, so no job starts on the FILEs
    // before it.
    for (const std::string& file : line_.files) {
      std::string error = fileError(file);
      if (!error.empty()) return error;
    }
    return {};
  }

  // Convert takes no EXP file; check takes EXP files only; verify and proof read any file as an
  // EXP file but a source. Whether convert can convert a FILE is that FILE's failure, not a usage
  // error.
  std::string fileError(const std::string& file) const {
    // A name of no known kind gives nothing, which makes both flags false: convert, verify and
    // proof let it through, check refuses it.
    const std::optional<JobKind> kind = jobKindOf(file);
    const bool isExp = kind == JobKind::Exp;
    const bool isSource = kind && isConversion(*kind);
    if (line_.command == Command::Convert && isExp)
      return joined(escapeForOutput(file), texts::kIsAnExpFile);
    if ((line_.command == Command::Check && !isExp) ||
        ((line_.command == Command::Verify || line_.command == Command::Proof) && isSource))
      return joined(escapeForOutput(file), texts::kIsNoExpFile,
                    isSource ? texts::kConvertIt : std::string_view());
    return {};
  }

  const std::vector<std::string>& words_;
  size_t next_ = 0;
  bool finished_ = false;
  CommandLine line_;
  std::vector<const KnownOption*> used_;
};

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& words) {
  return Parser(words).run();
}

// The error is tested first because a failed line still carries a command, which may be only the
// default.
std::optional<int> statusWithoutRun(const ParsedCommandLine& parsed) {
  if (!parsed.error.empty()) return kUsageStatus;
  if (parsed.line.command == Command::Help || parsed.line.command == Command::Version) return 0;
  return std::nullopt;
}

std::string noSuchDirectoryText(const std::string& word) {
  std::string commands;
  for (size_t i = 0; i < kCommands.size(); ++i) {
    // The last name gets its own separator and the earlier ones a comma; with four commands that
    // is the one at index 3.
    if (i > 0) commands += i + 1 == kCommands.size() ? texts::kLastListSeparator : ", ";
    commands += kCommands[i].name;
  }
  return joined(escapeForOutput(word), texts::kNoSuchDirectory, commands, texts::kSeeHelpClose);
}

}  // namespace kelvoran
