// The OSIS job on any document, with the shipped book table: the job either refuses the source
// and leaves nothing but it, or ends with the EXP file and the job log beside it. The source is
// unchanged; an EXP file begins with a reference line, ends with a line end and holds no Ctrl-Z
// that would cut its text short for later readers.
#include <cstdlib>
#include <string>
#include <vector>

#include "check/check_offer.h"
#include "convert/published_job.h"
#include "core/program_state.h"
#include "data/book_table.h"
#include "fuzz_support.h"

using namespace kelvoran;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Environment& env = fuzz::Environment::get();
  const std::string_view document = fuzz::asText(data, size);
  env.clearDirectory();
  env.writeFile("DOC.OSIS", document);
  ProgramState& s = env.freshState();
  s.tobName = env.referenceDir() + "/bible.tob";
  s.dataFile.bind(s.tobName.str());
  s.tableChoice = BookTable::kStandard;
  loadBookTable(s);
  s.fileName = "DOC.OSIS";
  convertPublished(s, PublishedKind::Osis);
  offerCheckPass(s);
  if (env.readFile("DOC.OSIS") != document) std::abort();
  if (s.job.sourceRefused || !s.job.expCreated) {
    if (s.job.jobDone || env.names() != std::vector<std::string>{"DOC.OSIS"}) std::abort();
    return 0;
  }
  if (!s.job.jobDone) std::abort();
  if (env.names() != std::vector<std::string>{"DOC.EXP", "DOC.LOG", "DOC.OSIS"}) std::abort();
  const std::string exp = env.readFile("DOC.EXP");
  if (!exp.empty() &&
      (exp.rfind("$$$ ", 0) != 0 || exp.size() < 2 || exp.compare(exp.size() - 2, 2, "\r\n") != 0))
    std::abort();
  if (exp.find(static_cast<char>(TextFile::kCtrlZ)) != std::string::npos) std::abort();
  return 0;
}
