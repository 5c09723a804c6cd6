// JobState: the flags and counts of one job, from what it put in place to the counts of its
// check pass. ProgramState holds one, and it is reset by value as each job starts, so that
// nothing of an earlier job speaks for the next.
#pragma once

#include <cstdint>
#include <string>

namespace kelvoran {

struct JobState {
  bool filesReady = false;
  bool expCreated = false;
  bool jobDone = false;
  // What a job has put in place so far: its new EXP file, checked or not, and the earlier text
  // as the backup; a failure after that says so.
  bool expReplaced = false;
  bool expChecked = false;
  bool backupKept = false;
  bool logHasEntries = false;
  // The job told the user why its source cannot be used (a UTF-16 text): no report follows.
  bool sourceRefused = false;
  // The book menu was left with Q; a book or verse table was faulty.
  bool rangeQuit = false;
  bool tableError = false;

  // The layout a TXT job found (none of them: a text it cannot convert), or a list job.
  bool txtChosen = false;
  bool isList = false;
  bool isNumbered = false;
  bool isCounted = false;
  bool isChapterVerse = false;

  // A converter ended its conversion: the new EXP file waits, uncommitted, for the offer of
  // the check pass and the closing, with the summary's count and whether the warning log gets
  // its closing line.
  bool conversionEnded = false;
  int32_t summaryCount = 0;
  bool closingLine = true;

  int32_t listIndex = 0;  // the sources a list job converted
  // The check pass's counts.
  int32_t substCount = 0;
  int32_t changeCount = 0;
  int32_t warnCount = 0;
  int sourceOpenError = 0;  // why the job's source could not be opened, 0 if it could
  int expCreateError = 0;   // why the EXP file could not be made (an error number), 0 if unknown
  // The name of the source a conversion's warnings arise in: the job's source, or the source
  // file being read in a job of many (a list's).
  std::string warningSource;
  int32_t jobWarnings = 0;  // the counted warnings of the running conversion (writeJobWarning)
};

}  // namespace kelvoran
