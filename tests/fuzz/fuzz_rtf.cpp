// The RTF converter on any document: a UTF-16 document is refused with nothing written; any
// other job ends with the EXP file (its first line "$$$ 0", no Ctrl-Z that would cut its text
// short for later readers) and the job log beside the unchanged source, and no temporary file is
// left.
#include <cstdlib>
#include <string>
#include <vector>

#include "convert/rtf.h"
#include "core/program_state.h"
#include "fuzz_support.h"

using namespace kelvoran;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Environment& env = fuzz::Environment::get();
  const std::string_view document = fuzz::asText(data, size);
  env.clearDirectory();
  env.writeFile("DOC.RTF", document);
  ProgramState& s = env.freshState();
  s.fileName = "DOC.RTF";
  convertRtf(s);
  if (fuzz::isUtf16File(document)) {
    if (s.job.expCreated || !s.job.sourceRefused) std::abort();
    if (env.names() != std::vector<std::string>{"DOC.RTF"}) std::abort();
    return 0;
  }
  if (!s.job.expCreated || !s.job.jobDone) std::abort();
  if (env.names() != std::vector<std::string>{"DOC.EXP", "DOC.LOG", "DOC.RTF"}) std::abort();
  if (env.readFile("DOC.RTF") != document) std::abort();
  const std::string exp = env.readFile("DOC.EXP");
  if (exp.rfind("$$$ 0\r\n", 0) != 0) std::abort();
  if (exp.find(static_cast<char>(TextFile::kCtrlZ)) != std::string::npos) std::abort();
  return 0;
}
