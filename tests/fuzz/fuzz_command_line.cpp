// The command line's parser on any words: the input, cut at each NUL byte (which no word of a
// real command line holds), gives up to 16 words. A usage error is one line of valid UTF-8
// without a control character and gives status 2; a command that runs files has one at least;
// and the words written back from the parsed line in their plainest form parse to the same line.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "fuzz_support.h"
#include "platform/cp437.h"

using namespace kelvoran;

namespace {

constexpr size_t kMaxWords = 16;

std::vector<std::string> splitWords(std::string_view input) {
  std::vector<std::string> words;
  while (words.size() < kMaxWords && !input.empty()) {
    const size_t cut = input.find('\0');
    words.emplace_back(input.substr(0, cut));
    input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
  }
  return words;
}

bool isOneCleanLine(std::string_view text) {
  while (!text.empty()) {
    char32_t ch = 0;
    const size_t length = decodeUtf8(text, ch);
    if (length == 0 || ch < 0x20 || ch == 0x7f || (ch >= 0x80 && ch <= 0x9f)) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::string bookWord(const BookChoice& books) {
  switch (books.kind) {
    case BookChoice::Kind::Letter:
      return std::string(1, books.letter);
    case BookChoice::Kind::Single:
      return std::to_string(books.first);
    case BookChoice::Kind::Range:
      return std::to_string(books.first) + "-" + std::to_string(books.last);
    case BookChoice::Kind::None:
      break;
  }
  return {};
}

const char* commandWord(Command command) {
  switch (command) {
    case Command::Convert:
      return "convert";
    case Command::Check:
      return "check";
    case Command::Verify:
      return "verify";
    case Command::Proof:
      return "proof";
    default:
      return nullptr;
  }
}

// The options as --NAME=VALUE, the command, then "--" and the DIR or the FILEs.
std::vector<std::string> plainWords(const CommandLine& line) {
  std::vector<std::string> words;
  if (line.dataDir) words.push_back("--data=" + *line.dataDir);
  for (const auto& [flag, word] : {std::pair{line.check, "--check"},
                                   {line.strict, "--strict"},
                                   {line.verify, "--verify"},
                                   {line.replace, "--replace"},
                                   {line.which, "--which"}})
    if (flag) words.emplace_back(word);
  if (line.books.kind != BookChoice::Kind::None) words.push_back("--books=" + bookWord(line.books));
  if (line.apocrypha) words.push_back(*line.apocrypha ? "--apocrypha=yes" : "--apocrypha=no");
  if (line.table) words.push_back("--table=" + *line.table);
  if (line.accepted) words.push_back("--accepted=" + *line.accepted);
  if (line.writeAccepted) words.push_back("--write-accepted=" + *line.writeAccepted);
  if (const char* command = commandWord(line.command)) words.emplace_back(command);
  words.emplace_back("--");
  if (line.startDir) words.push_back(*line.startDir);
  words.insert(words.end(), line.files.begin(), line.files.end());
  return words;
}

bool sameBooks(const BookChoice& a, const BookChoice& b) {
  return a.kind == b.kind && a.letter == b.letter && a.first == b.first && a.last == b.last;
}

bool sameLine(const CommandLine& a, const CommandLine& b) {
  return a.command == b.command && a.dataDir == b.dataDir && a.startDir == b.startDir &&
         a.check == b.check && a.strict == b.strict && a.verify == b.verify &&
         a.replace == b.replace && a.which == b.which && a.accepted == b.accepted &&
         a.writeAccepted == b.writeAccepted && sameBooks(a.books, b.books) &&
         a.apocrypha == b.apocrypha && a.table == b.table && a.files == b.files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ParsedCommandLine parsed = parseCommandLine(splitWords(fuzz::asText(data, size)));
  const std::optional<int> status = statusWithoutRun(parsed);
  if (!parsed.error.empty()) {
    if (status != kUsageStatus || !isOneCleanLine(parsed.error)) std::abort();
    return 0;
  }
  const CommandLine& line = parsed.line;
  if (line.command == Command::Help || line.command == Command::Version) {
    if (status != 0) std::abort();
    return 0;
  }
  if (status) std::abort();
  if ((commandWord(line.command) != nullptr) == line.files.empty()) std::abort();
  const ParsedCommandLine again = parseCommandLine(plainWords(line));
  if (!again.error.empty() || !sameLine(again.line, line)) std::abort();
  return 0;
}
