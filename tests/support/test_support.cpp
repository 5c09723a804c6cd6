// Temporary directories and scripted program states for the tests.
#include "test_support.h"

#include <fstream>
#include <random>
#include <sstream>

#include "data/message_table.h"
#include "platform/console.h"

namespace kelvoran::test {

namespace fs = std::filesystem;

// Gives a test its own current directory, a program state that works in it, and helpers that bring
// files and screen rows into comparable form. In TestProgram the directory is made first; setKeys
// then builds the script, the console on it and the state on that console, in this order. Calling
// setKeys again therefore starts a fresh state, and messages loaded before have to be loaded
// again.
fs::path shareDir() {
  return fs::path(KELVORAN_SOURCE_DIR) / "share";
}

fs::path utf8Path(std::string_view name) {
  return fs::path(std::u8string(name.begin(), name.end()));
}

std::string utf8Name(const fs::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

TempDir::TempDir() : previous_(fs::current_path()) {
  std::random_device seed;
  for (;;) {
    path_ = fs::temp_directory_path() / ("kelvoran-test-" + std::to_string(seed()));
    // create_directory returns false for a name that exists, which draws another number; real
    // failures throw and end the loop.
    if (fs::create_directory(path_)) break;
  }
  // Resolves links in the temporary path, so that path() agrees with the current directory as the
  // system reports it.
  path_ = fs::canonical(path_);
  fs::current_path(path_);
}

// Leaves the directory before removing it, since Windows does not remove a current directory.
// Errors go to a variable because a destructor must not throw.
TempDir::~TempDir() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  if (!keep_) fs::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, std::string_view bytes) const {
  const fs::path target = path_ / utf8Path(name);
  // The name may contain folders, which an ofstream does not create.
  fs::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TempDir::read(const std::string& name) const {
  return readFile(path_ / utf8Path(name));
}

bool TempDir::exists(const std::string& name) const {
  return fs::exists(path_ / utf8Path(name));
}

void TempDir::addReferenceFiles() const {
  for (const char* name : {"messages.txt", "orphd.str", "bible.tob", "bible.tov"})
    fs::copy_file(shareDir() / name, path_ / name, fs::copy_options::overwrite_existing);
}

TestProgram::TestProgram(std::string_view keys) {
  setKeys(keys);
}

void TestProgram::setKeys(std::string_view keys) {
  script_ = std::make_unique<ScriptedConsole>(keys);
  console_ = std::make_unique<Console>(*script_);
  state_ = std::make_unique<ProgramState>(*console_, files_, clock_);
}

void TestProgram::loadMessages() {
  // A messages.txt the test has already written stays, so a test can load its own table.
  if (!dir_.exists("messages.txt"))
    fs::copy_file(shareDir() / "messages.txt", dir_.path() / "messages.txt");
  loadMessageTable(*state_);
}

std::string trimRight(std::string text) {
  // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::vector<std::string> hiddenFiles(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(dir))
    if (item.path().filename().string().starts_with(".")) names.push_back(item.path().string());
  return names;
}

std::string asReadersGetIt(const std::string& bytes) {
  const size_t start = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  bool unix = false;
  // The first line end decides for the whole text: "a\nb\r\n" becomes "a\r\nb\r\n", while
  // "a\r\nb\n" stays as it is.
  for (size_t i = start; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      unix = bytes[i] == '\n';
      break;
    }
  }
  std::string handed;
  for (size_t i = start; i < bytes.size(); ++i) {
    // The test for start comes first, so an LF at the very beginning does not look at a byte in
    // front of the text.
    if (unix && bytes[i] == '\n' && (i == start || bytes[i - 1] != '\r')) handed += '\r';
    handed += bytes[i];
  }
  return handed;
}

// An LF without CR does not end a line: "a\nb\r\n\r\nc" gives "a\nb" and an empty line.
Lines splitLines(const std::string& text) {
  Lines lines;
  size_t start = 0;
  for (size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string TestProgram::row(int screenRow) const {
  return trimRight(console_->screen().rowText(screenRow));
}

}  // namespace kelvoran::test
