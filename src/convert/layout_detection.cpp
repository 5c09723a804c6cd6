// Layout detection: one or two probe lines tell the layout of a TXT source (or of a listed
// source, which has no header line). Probe lines are read straight into the current line with
// the capacity of an ordinary string; the long line's segment count and overflow flag stay as the
// last long-line read left them. Opening the job's files is left to prepareJobFiles.
#include "convert/layout_detection.h"

#include <string_view>

#include "convert/job_files.h"
#include "convert/long_line.h"
#include "core/marker.h"
#include "core/parse_number.h"
#include "core/program_state.h"
#include "core/short_string.h"

namespace kelvoran {
namespace {

// A probe line keeps its first 255 characters; the rest of the line is skipped.
constexpr size_t kProbeLineCapacity = String255::kCapacity;

void readProbeLine(ProgramState& s) {
  s.jobFiles.sourceFile.readLine(s.longLine.current(), kProbeLineCapacity);
  stripLeadingBlanks(s);
}

bool isNumberWord(std::string_view word) {
  return parseNumber(word).has_value();
}

// Both parts around the first colon must be numbers, so neither may be empty.
bool isChapterVerseWord(std::string_view word) {
  const size_t colon = word.find(':');
  return colon != std::string_view::npos && isNumberWord(word.substr(0, colon)) &&
         isNumberWord(word.substr(colon + 1));
}

// Reads the next probe line, passing over one empty line only, and answers whether its first
// word (left in firstToken) is a number.
bool runProbe(ProgramState& s) {
  readProbeLine(s);
  if (s.longLine.current().empty()) readProbeLine(s);
  takeFirstWord(s);
  return isNumberWord(s.firstToken);
}

}  // namespace

void detectTxtLayout(ProgramState& s) {
  prepareJobFiles(s);
  if (!s.job.filesReady) return;
  if (!runProbe(s)) {
    if (s.firstToken == kMarker) {
      if (runProbe(s)) {
        s.job.isNumbered = true;
      } else if (isChapterVerseWord(s.firstToken)) {
        s.job.isChapterVerse = true;
      }
    } else if (!runProbe(s)) {
      s.job.isCounted = true;
    }
  }
  TextFile& source = s.jobFiles.sourceFile;
  source.close();
  source.openRead();
}

void detectListLayout(ProgramState& s) {
  if (runProbe(s)) {
    s.job.isNumbered = true;
  } else if (s.firstToken.view().find(':') == std::string_view::npos) {
    s.job.isCounted = true;
  } else if (isChapterVerseWord(s.firstToken)) {
    s.job.isChapterVerse = true;
  }
}

}  // namespace kelvoran
