// The three reader forms and the word operations on any file: every read ends, stays within
// 100 segments, and the words taken are a part of the line.
#include <cstdlib>

#include "convert/long_line.h"
#include "fuzz_support.h"

using namespace kelvoran;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Environment& env = fuzz::Environment::get();
  env.writeFile("in.txt", fuzz::asText(data, size));
  for (int form = 0; form < 3; ++form) {
    ProgramState& s = env.freshState();
    s.jobFiles.sourceFile.bind("in.txt");
    s.jobFiles.sourceFile.openRead();
    s.jobFiles.expFile.bind("out.txt");
    s.jobFiles.expFile.create();
    // Every read consumes at least one character or a line end, except form C in front of a
    // Ctrl-Z, which is the end of the text.
    for (size_t reads = 0; !s.jobFiles.sourceFile.eof(); ++reads) {
      if (reads > size + 1) std::abort();
      if (form == 0) readSourceLine(s);
      if (form == 1) readCheckLine(s);
      if (form == 2) readCountedLine(s);
      if (s.longLine.segmentCount < 1 || s.longLine.segmentCount > LongLine::kMaxSegments)
        std::abort();
      writeLongLine(s);
      const std::string line = s.longLine.current();
      takeFirstWord(s);
      if (line.rfind(s.firstToken.view(), 0) != 0) std::abort();
      cutFirstWord(s);
      stripLeadingBlanks(s);
    }
    s.jobFiles.sourceFile.close();
    s.jobFiles.expFile.close();
  }
  return 0;
}
