// The start of a layout #1 or #3 job and the handling of a book's header line.
#include "convert/txt_conversion.h"

#include <charconv>

#include "convert/job_files.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"

namespace kelvoran {

bool startTxtConversion(ProgramState& s, std::string_view layoutTag) {
  JobFiles& job = s.jobFiles;
  if (!createExpFile(s, s.fileName.str(), job.expFile)) return false;
  // Set only once the file exists; refusePublishedSource clears it again when the source is
  // refused.
  s.job.expCreated = true;
  openJobLogs(s);
  job.logFile.write(s.msg(msg::kSourceLabel));
  job.logFile.write(s.msg(msg::kLayoutWord));
  job.logFile.writeLine(layoutTag);
  clearStatusArea(s);
  writeMessage(s, msg::kWorking);
  return true;
}

void takeHeaderLine(ProgramState& s, String255& header, int32_t& bookCount) {
  std::string& line = s.longLine.current();
  // The empty test must come first, since back() on an empty string is undefined; line is a
  // reference, so the added blank stays in longLine too.
  if (line.empty() || line.back() != ' ') line += ' ';
  clearStatusArea(s);
  writeMessage(s, msg::kStatus);
  writeNumber(s, bookCount);
  writeMessage(s, msg::kDoneConverting);
  // Raised after the notice, so the first header shows 0 when the count starts at 0.
  ++bookCount;
  header = line;
}

void writeDecimal(TextFile& out, int32_t value) {
  // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room.
  char digits[12];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.write(std::string_view(digits, static_cast<size_t>(end - digits)));
}

}  // namespace kelvoran
