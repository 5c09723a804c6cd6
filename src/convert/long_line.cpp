// The three reader forms, the writer and the word operations of the long line. Lines are
// scanned in bulk from the file's buffer; the segment boundaries are those of reading one
// character at a time with the end-of-line test after (forms A, B) or before (form C) each one.
#include "convert/long_line.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/program_state.h"

namespace kelvoran {
namespace {

constexpr char kBlank = ' ';
// The characters of a full segment in forms A, B and C.
constexpr size_t kSourceSegment = 251;
constexpr size_t kCheckSegment = 226;
constexpr size_t kCountedSegment = 250;

// The place of the first blank of a line, or its length: a plain loop, because the first word is
// mostly a verse number, shorter than a library search takes to start.
size_t firstBlank(std::string_view line) {
  size_t at = 0;
  while (at < line.size() && line[at] != kBlank) ++at;
  return at;
}

// Length of the run at the start of text (which ends in front of any Ctrl-Z) that holds no
// carriage return.
size_t plainRun(std::string_view text) {
  if (text.empty()) return 0;  // memchr takes no null pointer, even for no characters
  const void* cr = std::memchr(text.data(), '\r', text.size());
  return cr == nullptr ? text.size() : static_cast<const char*>(cr) - text.data();
}

// Gathers characters up to the end of the line straight into the segments, segmentSize to a
// full segment, while fewer than 100 segments are full. The segment being gathered is
// segments[segmentCount]; a count of 101 means all 100 are full.
void gatherSegments(TextFile& in, LongLine& line, size_t segmentSize) {
  while (line.segmentCount <= LongLine::kMaxSegments) {
    const std::string_view text = in.availableText();
    if (text.empty()) break;  // at a Ctrl-Z or the physical end
    std::string& segment = line.segments[line.segmentCount];
    const size_t room = segmentSize - segment.size();
    const size_t run = plainRun(text.substr(0, room));
    segment.append(text.data(), run);
    in.consume(run);
    if (run == room) {
      ++line.segmentCount;
      if (line.segmentCount <= LongLine::kMaxSegments) line.segments[line.segmentCount].clear();
    } else if (run < text.size()) {
      break;  // at a carriage return
    }
  }
  if (line.segmentCount > LongLine::kMaxSegments) {
    line.segmentCount = LongLine::kMaxSegments;
    line.lineOverflow = true;
  }
}

// Passes over the rest of the line as TextFile::skipLine does; without an overflow the gathering
// stopped right at the line end, which needs no search.
void skipRestOfLine(TextFile& in, const LongLine& line) {
  if (line.lineOverflow) {
    in.skipLine();
    return;
  }
  const std::string_view text = in.available();
  if (text.empty() || text[0] != '\r') return;  // a Ctrl-Z or the physical end stays
  if (text.size() >= 2) {
    in.consume(text[1] == '\n' ? 2 : 1);
  } else {
    in.consume(1);
    if (in.peek() == TextFile::kLF) in.consume(1);
  }
}

void startRead(LongLine& line) {
  line.lineOverflow = false;
  line.segmentCount = 1;
  line.segments[1].clear();
}

// The usual line, which a reader of forms A and B takes in one step: a line that is not empty,
// ends inside its first segment and whose line end lies wholly in the buffer is segment 1. Empty
// for any other line; nothing is read. The line end stands in the buffer right behind the view.
std::string_view peekUsualLine(TextFile& in, size_t segmentSize) {
  const std::string_view text = in.availableText();
  const size_t length = plainRun(text.substr(0, segmentSize));
  if (length == 0 || length >= std::min(segmentSize, text.size() - 1)) return {};
  return text.substr(0, length);
}

// The line end, a carriage return and maybe a line feed, is in the buffer behind the line.
void passUsualLine(TextFile& in, std::string_view line) {
  in.consume(line.size() + (line.data()[line.size() + 1] == '\n' ? 2 : 1));
}

void readUsualLine(TextFile& in, LongLine& line, std::string_view text) {
  line.lineOverflow = false;
  line.segmentCount = 1;
  line.segments[1].assign(text);
  passUsualLine(in, text);
}

// Forms A and B on the usual line; false, with nothing read, for any other line.
bool readShortLine(TextFile& in, LongLine& line, size_t segmentSize) {
  const std::string_view text = peekUsualLine(in, segmentSize);
  if (text.empty()) return false;
  readUsualLine(in, line, text);
  return true;
}

// Segment 1 from `skip` on, then the other segments, then the line end.
void writeSegments(TextFile& out, const LongLine& line, size_t skip) {
  const std::string_view first = std::string_view(line.segments[1]).substr(skip);
  if (line.segmentCount == 1) {
    out.writeLine(first);
    return;
  }
  out.write(first);
  for (int i = 2; i < line.segmentCount; ++i) out.write(line.segments[i]);
  out.writeLine(line.segments[line.segmentCount]);
}

// Forms A and B: the first character is always taken; an empty line's CR LF at the start is
// dropped and the gathering goes on with the following line.
// With keepRest, characters behind the 100th segment stay unread; true when there are any.
bool readWithTestAfter(ProgramState& s, size_t segmentSize, bool keepRest = false) {
  TextFile& in = s.jobFiles.sourceFile;
  LongLine& line = s.longLine;
  if (readShortLine(in, line, segmentSize)) return false;
  startRead(line);
  const uint8_t first = in.readChar();
  if (first == TextFile::kCR && in.peek() == TextFile::kLF) {
    in.readChar();
  } else {
    line.segments[1] += static_cast<char>(first);
  }
  gatherSegments(in, line, segmentSize);
  const bool restKept = keepRest && line.lineOverflow && !in.eoln();
  if (!restKept) skipRestOfLine(in, line);
  return restKept;
}

}  // namespace

void readSourceLine(ProgramState& s) {
  readWithTestAfter(s, kSourceSegment);
}

void readCheckLine(ProgramState& s) {
  readWithTestAfter(s, kCheckSegment);
}

bool readCheckLineHead(ProgramState& s) {
  return readWithTestAfter(s, kCheckSegment, true);
}

std::string_view peekSourceLine(ProgramState& s) {
  return peekUsualLine(s.jobFiles.sourceFile, kSourceSegment);
}

void passSourceLine(ProgramState& s, std::string_view line) {
  passUsualLine(s.jobFiles.sourceFile, line);
}

std::string_view peekCheckLine(ProgramState& s) {
  return peekUsualLine(s.jobFiles.sourceFile, kCheckSegment);
}

void passCheckLine(ProgramState& s, std::string_view line) {
  passUsualLine(s.jobFiles.sourceFile, line);
}

void readPeekedCheckLine(ProgramState& s, std::string_view line) {
  readUsualLine(s.jobFiles.sourceFile, s.longLine, line);
}

void readCountedLine(ProgramState& s) {
  startRead(s.longLine);
  gatherSegments(s.jobFiles.sourceFile, s.longLine, kCountedSegment);
  skipRestOfLine(s.jobFiles.sourceFile, s.longLine);
}

void writeLongLine(ProgramState& s) {
  writeSegments(s.jobFiles.expFile, s.longLine, 0);
}

void writeLongLineWithoutFirstWord(ProgramState& s) {
  const std::string& line = s.longLine.current();
  writeSegments(s.jobFiles.expFile, s.longLine, line.size() - splitFirstWord(line).rest.size());
}

void readNextTextLine(ProgramState& s) {
  for (;;) {
    readSourceLine(s);
    if (!s.longLine.current().empty() && s.longLine.current()[0] == kBlank) stripLeadingBlanks(s);
    if (!s.longLine.current().empty() || s.jobFiles.sourceFile.eof()) return;
  }
}

void stripLeadingBlanks(ProgramState& s) {
  std::string& line = s.longLine.current();
  line.erase(0, line.find_first_not_of(kBlank) == std::string::npos
                    ? line.size()
                    : line.find_first_not_of(kBlank));
}

FirstWord splitFirstWord(std::string_view line) {
  const size_t blank = firstBlank(line);
  return {line.substr(0, blank), blank < line.size() ? line.substr(blank + 1) : line};
}

void takeFirstWord(ProgramState& s) {
  s.firstToken = splitFirstWord(s.longLine.current()).word;
}

void dropFirstWord(ProgramState& s) {
  std::string& line = s.longLine.current();
  line.erase(0, line.size() - splitFirstWord(line).rest.size());
}

void cutFirstWord(ProgramState& s) {
  takeFirstWord(s);
  std::string& line = s.longLine.current();
  line.erase(0, std::min(firstBlank(line) + 1, line.size()));
}

}  // namespace kelvoran
