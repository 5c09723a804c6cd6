// The fuzz targets' working directory, program states and the text rules' view of an input.
#include "fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/reference_files.h"
#include "data/book_table.h"
#include "data/substitution_table.h"
#include "platform/line_ends.h"

namespace kelvoran::fuzz {

// The instance is built on the first call, and from then on the process's current directory is the
// working directory, so a relative name a target binds lands there.
Environment& Environment::get() {
  static Environment environment;
  return environment;
}

Environment::Environment() {
  const char* tmp = std::getenv("TMPDIR");
  // mkdtemp overwrites the X's in place, so it needs a writable string. An empty TMPDIR counts as
  // unset.
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kelvoran-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no working directory");
  dir_ = pattern;
  // A sibling, not a subdirectory: clearDirectory and names walk dir_ and must not meet the
  // reference files.
  referenceDir_ = dir_ + ".reference";
  std::filesystem::create_directory(referenceDir_);
  for (const char* name : {"messages.txt", "orphd.str", "bible.tob", "bible.tov"})
    std::filesystem::copy_file(std::string(KELVORAN_SOURCE_DIR) + "/share/" + name,
                               referenceDir_ + "/" + name);
  if (chdir(dir_.c_str()) != 0) throw std::runtime_error("cannot enter " + dir_);
}

Environment::~Environment() {
  // The state goes first, so its files are closed before their directory is removed. The
  // error_code overloads keep a failed removal from throwing out of the destructor.
  state_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
  std::filesystem::remove_all(referenceDir_, ignored);
}

ProgramState& Environment::freshState(uint8_t key) {
  // Without this reset, make_unique would build the new state while the old one still held its
  // files. A reference from an earlier call dangles from here on.
  state_.reset();
  keys_.setKey(key);
  state_ = std::make_unique<ProgramState>(console_, files_, clock_);
  state_->programDir = dir_;
  return *state_;
}

void Environment::writeFile(const std::string& name, std::string_view bytes) const {
  std::ofstream out(dir_ + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Environment::readFile(const std::string& name) const {
  // A file that cannot be opened reads as an empty string, the same as an empty file.
  std::ifstream in(dir_ + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Environment::clearDirectory() const {
  for (const auto& item : std::filesystem::directory_iterator(dir_))
    std::filesystem::remove_all(item.path());
}

std::vector<std::string> Environment::names() const {
  std::vector<std::string> result;
  for (const auto& item : std::filesystem::directory_iterator(dir_))
    result.push_back(item.path().filename().string());
  // Directory iteration has no fixed order, and the targets compare the result with ordered lists.
  std::sort(result.begin(), result.end());
  return result;
}

std::vector<std::string> splitInput(std::string_view input, size_t count) {
  std::vector<std::string> parts(count);
  for (size_t i = 0; i < count; ++i) {
    // The last part is not cut and keeps further separators: with count 2, a 01 b 01 c gives "a"
    // and "b 01 c".
    const size_t cut = i + 1 < count ? input.find(kFileSeparator) : std::string_view::npos;
    parts[i] = std::string(input.substr(0, cut));
    input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
  }
  return parts;
}

bool isUtf16File(std::string_view bytes) {
  const TextMark mark = textMark(bytes);
  // The NUL bytes decide only when there is no mark; a UTF-8 mark rules UTF-16 out.
  return mark == TextMark::Utf16 || (mark == TextMark::None && readsAsUtf16(bytes));
}

int firstTextByte(std::string_view bytes) {
  if (textMark(bytes) == TextMark::Utf8) bytes.remove_prefix(kUtf8Mark.size());
  if (bytes.empty()) return -1;
  // The cast keeps bytes from 0x80 up positive, so 0xFF gives 255 and not the -1 of an empty text.
  return bytes[0] == '\n' ? '\r' : static_cast<uint8_t>(bytes[0]);
}

const BookTable& standardBooks() {
  // The first call takes a state through freshState and so destroys the one a caller holds; call
  // this before asking for your own. The table is returned by value and outlives that state.
  static const BookTable books = [] {
    Environment& env = Environment::get();
    ProgramState& s = env.freshState();
    s.programDir = env.referenceDir();
    s.dataFile.bind(referencePath(s, "bible.tob"));
    s.tableChoice = BookTable::kStandard;
    loadBookTable(s);
    if (s.job.tableError || s.books.rows.empty()) std::abort();
    return s.books;
  }();
  return books;
}

const SubstitutionTable& shippedSubstitutions() {
  static const SubstitutionTable table = [] {
    Environment& env = Environment::get();
    ProgramState& s = env.freshState();
    // freshState points programDir at the working directory, so it is redirected to the shipped
    // files before the load.
    s.programDir = env.referenceDir();
    loadSubstitutionTable(s);
    if (s.substMissing || s.substitutions.substFilled == 0) std::abort();
    return s.substitutions;
  }();
  return table;
}

}  // namespace kelvoran::fuzz
