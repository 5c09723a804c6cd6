// Layout detection on any text, as a TXT source and as the first source of a list: at most one
// layout is found, detection writes nothing and leaves a TXT source open at its start. A text of
// layout #1 or #3 is then converted: the job ends with its EXP file and job log, and nothing else.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "convert/layout1.h"
#include "convert/layout3.h"
#include "convert/layout_detection.h"
#include "fuzz_support.h"

using namespace kelvoran;

namespace {

int layoutsFound(const ProgramState& s) {
  return int{s.isNumbered} + int{s.isCounted} + int{s.isChapterVerse};
}

void detectAndConvert(fuzz::Environment& env, std::string_view text) {
  ProgramState& s = env.freshState();
  s.fileName = "IN.TXT";
  detectTxtLayout(s);
  if (!s.filesReady || layoutsFound(s) > 1) std::abort();
  if (env.names() != std::vector<std::string>{"IN.TXT"}) std::abort();
  const int first = text.empty() ? -1 : static_cast<uint8_t>(text[0]);
  if (s.jobFiles.sourceFile.peek() != first) std::abort();
  // Layout #2 needs the book range menu; its converter is fuzzed on its own.
  if (s.isNumbered) convertLayout1(s);
  if (s.isChapterVerse) convertLayout3(s);
  s.jobFiles.sourceFile.close();
  if (!s.isNumbered && !s.isChapterVerse) return;
  if (!s.expCreated || !s.jobDone) std::abort();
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
