// Runs the RTF converter on a document in a test program's directory, for the RTF tests.
#pragma once

#include <string>
#include <string_view>

#include "convert/rtf.h"
#include "core/program_state.h"
#include "test_support.h"

namespace kelvoran::test {

// Converts the document as DOC.RTF and returns the EXP file it leaves ("" when none).
inline std::string convertDocument(TestProgram& program, std::string_view rtf) {
  program.loadMessages();
  program.dir().write("DOC.RTF", rtf);
  ProgramState& s = program.state();
  s.fileName = "DOC.RTF";
  convertRtf(s);
  return program.dir().read("DOC.EXP");
}

// The converted text of a document whose body has started: what follows the line "$$$ 0" of an
// EXP file without markers.
inline std::string convertBody(std::string_view text) {
  TestProgram program;
  const std::string exp = convertDocument(program, "\\pard " + std::string(text));
  constexpr std::string_view kFirstLine = "$$$ 0\r\n";
  if (exp.compare(0, kFirstLine.size(), kFirstLine) != 0) return "(no first line) " + exp;
  return exp.substr(kFirstLine.size());
}

}  // namespace kelvoran::test
