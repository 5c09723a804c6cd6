// Every case folder once more with its text inputs as Linux and Windows editors save them: with
// line feeds alone (Unix texts), and with a UTF-8 byte order mark in front. Each must leave the
// same files and screens as the case itself, but for a backup (SAV) of an input, which holds the
// input as it was given. A folder whose inputs hold a carriage return or a line feed that is no
// part of a CR LF pair is left out of the Unix run: there the two forms mean different texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "case_runner.h"
#include "test_support.h"

namespace kelvoran::test {
namespace {

namespace fs = std::filesystem;

enum class TextForm { Unix, ByteOrderMark };

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string inForm(const std::string& bytes, TextForm form) {
  if (form == TextForm::ByteOrderMark) return "\xEF\xBB\xBF" + bytes;
  std::string unix;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) unix += bytes[i];
  return unix;
}

bool hasLoneLineEnd(const std::string& bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    const bool pairCR = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
    const bool pairLF = bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r';
    if ((bytes[i] == '\r' || bytes[i] == '\n') && !pairCR && !pairLF) return true;
  }
  return false;
}

bool isBackup(const fs::path& name) {
  std::string extension = name.extension().string();
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension == ".SAV";
}

// Writes the case in folder to target with its inputs in the form: the folder's own files and
// the reference files of share/ that it lacks and does not omit. An expected file that holds an
// input as it was (the input itself left alone, or a backup of it) is expected in the form too.
// False when the form does not apply.
bool writeCaseInForm(const fs::path& folder, const fs::path& target, TextForm form) {
  std::map<std::string, std::string> inputs;  // name ('/' form) -> bytes
  std::set<std::string> omitted;
  std::istringstream omit(readFile(folder / "omit"));
  for (std::string name; std::getline(omit, name);)
    if (!name.empty()) omitted.insert(name);
  for (const char* name : {"messages.txt", "orphd.str", "bible.tob", "bible.tov"}) {
    if (omitted.count(name) || fs::exists(folder / name)) continue;
    const std::string bytes = readFile(shareDir() / name);
    inputs[name] = bytes;
    writeFile(target / name, inForm(bytes, form));
  }
  for (const auto& item : fs::recursive_directory_iterator(folder)) {
    if (!item.is_regular_file()) continue;
    const fs::path relative = fs::relative(item.path(), folder);
    if (isControlFile(relative.begin()->string())) continue;
    const std::string bytes = readFile(item.path());
    if (form == TextForm::Unix && hasLoneLineEnd(bytes)) return false;
    inputs[relative.generic_string()] = bytes;
    writeFile(target / relative, inForm(bytes, form));
  }
  for (const auto& top : fs::directory_iterator(folder)) {
    const std::string name = top.path().filename().string();
    if (!isControlFile(name)) continue;
    if (!fs::is_directory(folder / name)) {
      writeFile(target / name, readFile(folder / name));
      continue;
    }
    for (const auto& item : fs::recursive_directory_iterator(folder / name)) {
      if (!item.is_regular_file()) continue;
      const std::string bytes = readFile(item.path());
      const std::string expected = fs::relative(item.path(), folder / name).generic_string();
      const bool inputKept =
          (inputs.count(expected) != 0 && inputs.at(expected) == bytes) ||
          (isBackup(item.path()) && std::any_of(inputs.begin(), inputs.end(), [&](const auto& in) {
             return in.second == bytes;
           }));
      writeFile(target / fs::relative(item.path(), folder),
                inputKept ? inForm(bytes, form) : bytes);
    }
  }
  return true;
}

TEST(TextForms, EveryCaseGivesTheSameFilesAndScreensAsUnixTextAndWithAByteOrderMark) {
  TempDir forms;
  bool unixRun = false;
  for (const std::string& name : findCaseFolders(casesRoot())) {
    for (const TextForm form : {TextForm::Unix, TextForm::ByteOrderMark}) {
      const std::string formName = form == TextForm::Unix ? "unix" : "mark";
      const fs::path target = forms.path() / formName / name;
      if (!writeCaseInForm(casesRoot() / name, target, form)) continue;
      unixRun = unixRun || form == TextForm::Unix;
      SCOPED_TRACE(name + ", " + formName);
      runCase(target);
    }
  }
  EXPECT_TRUE(unixRun) << "the rule that leaves folders out of the Unix run left out all";
}

}  // namespace
}  // namespace kelvoran::test
