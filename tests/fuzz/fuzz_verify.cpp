// The verify command's work on any file: the input, cut at each separator byte, is the EXP file,
// then a user's book table and verse table. The file is verified against the standard tables
// and against the user's pair: each run ends, writes and changes no file, refuses a UTF-16 file
// with one line naming it, and gives report lines of one line each that begin with the file's
// name.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/verify_command.h"
#include "core/program_state.h"
#include "core/reference_files.h"
#include "data/book_table.h"
#include "fuzz_support.h"

using namespace kelvoran;

namespace {

const char* const kNames[] = {"IN.EXP", "user.tob", "user.tov"};

// Start-up as the command line does it: the standard book table in column 1.
void loadStandardBooks(fuzz::Environment& env, ProgramState& s) {
  s.programDir = env.referenceDir();
  s.dataFile.bind(referencePath(s, "bible.tob"));
  s.tableChoice = BookTable::kStandard;
  loadBookTable(s);
  if (s.job.tableError || s.books.rows.empty()) std::abort();
}

void verifyWith(fuzz::Environment& env, const std::string& table, bool utf16) {
  ProgramState& s = env.freshState();
  loadStandardBooks(env, s);
  VerseVerifier verifier(s, table);
  std::vector<std::string> report, problems;
  const bool complete = verifier.verifyFile(
      kNames[0], [&](std::string_view line) { report.emplace_back(line); },
      [&](std::string_view line) { problems.emplace_back(line); });
  if (complete && !problems.empty()) std::abort();
  if (utf16 && (complete || problems.size() != 1 || problems[0].rfind(kNames[0], 0) != 0))
    std::abort();
  if (!problems.empty() && !report.empty()) std::abort();
  for (const std::string& line : report)
    if (line.rfind(kNames[0], 0) != 0 || line.find_first_of("\r\n") != std::string::npos)
      std::abort();
  if (problems.empty() && report.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Environment& env = fuzz::Environment::get();
  const std::vector<std::string> parts = fuzz::splitInput(fuzz::asText(data, size), 3);
  env.clearDirectory();
  for (size_t i = 0; i < parts.size(); ++i) env.writeFile(kNames[i], parts[i]);
  const bool utf16 = fuzz::isUtf16File(parts[0]);
  verifyWith(env, "", utf16);
  verifyWith(env, "user", utf16);
  if (env.names() != std::vector<std::string>{"IN.EXP", "user.tob", "user.tov"}) std::abort();
  for (size_t i = 0; i < parts.size(); ++i)
    if (env.readFile(kNames[i]) != parts[i]) std::abort();
  return 0;
}
