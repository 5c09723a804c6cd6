// Layout detection on any text, as a TXT source and as the first source of a list: detection
// writes nothing; a UTF-16 text is refused; any other gets at most one layout and is left open at
// the start of its text (behind a byte order mark). The text is then converted in the layout
// found (layout #2 with the shipped tables, the menu answered with N: the New Testament): the job
// ends with its EXP file and job log, and nothing else.
#include <cstdlib>
#include <string>
#include <vector>

#include "check/check_offer.h"
#include "convert/layout1.h"
#include "convert/layout2.h"
#include "convert/layout3.h"
#include "convert/layout_detection.h"
#include "core/program_state.h"
#include "core/reference_files.h"
#include "data/book_table.h"
#include "fuzz_support.h"

using namespace kelvoran;

namespace {

int layoutsFound(const ProgramState& s) {
  return int{s.job.isNumbered} + int{s.job.isCounted} + int{s.job.isChapterVerse};
}

void detectAndConvert(fuzz::Environment& env, std::string_view text) {
  const BookTable& books = fuzz::standardBooks();
  ProgramState& s = env.freshState();
  s.programDir = env.referenceDir();
  s.books = books;
  s.fileName = "IN.TXT";
  detectTxtLayout(s);
  if (env.names() != std::vector<std::string>{"IN.TXT"}) std::abort();
  if (fuzz::isUtf16File(text)) {
    if (s.job.filesReady || !s.job.sourceRefused || layoutsFound(s) != 0) std::abort();
    return;
  }
  if (!s.job.filesReady || s.job.sourceRefused || layoutsFound(s) > 1) std::abort();
  if (s.jobFiles.sourceFile.peek() != fuzz::firstTextByte(text)) std::abort();
  if (s.job.isCounted) convertLayout2(s);
  if (s.job.isNumbered) convertLayout1(s);
  if (s.job.isChapterVerse) convertLayout3(s);
  offerCheckPass(s);
  s.jobFiles.sourceFile.close();
  if (layoutsFound(s) == 0) return;
  if (!s.job.expCreated || !s.job.jobDone) std::abort();
  if (env.names() != std::vector<std::string>{"IN.EXP", "IN.LOG", "IN.TXT"}) std::abort();
}

void detectListSource(fuzz::Environment& env) {
  ProgramState& s = env.freshState();
  s.jobFiles.sourceFile.bind("IN.TXT");
  s.jobFiles.sourceFile.openRead();
  detectListLayout(s);
  if (layoutsFound(s) > 1) std::abort();
  s.jobFiles.sourceFile.close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Environment& env = fuzz::Environment::get();
  const std::string_view text = fuzz::asText(data, size);
  env.clearDirectory();
  env.writeFile("IN.TXT", text);
  detectAndConvert(env, text);
  detectListSource(env);
  if (env.readFile("IN.TXT") != text) std::abort();
  return 0;
}
