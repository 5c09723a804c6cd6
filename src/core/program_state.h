// ProgramState: the one record of everything the operations share, owned by the driver for
// the whole run and passed by reference to every operation. It reaches the platform through
// console, files and clock, so a test can run any operation on a state of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/entry_table.h"
#include "core/job_state.h"
#include "core/job_streams.h"
#include "core/line_segments.h"
#include "core/reference_files.h"
#include "core/short_string.h"
#include "core/tables.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace kelvoran {

struct BookRange {
  int32_t firstBook = 0;
  int32_t lastBook = 0;
  int32_t secondFirst = 0;  // 0: no second run
  int32_t secondLast = 0;
};

// Counts and numbers are 32-bit throughout, so that none ever wraps.
struct ProgramState {
  ProgramState(Console& programConsole, FileSystem& programFiles, const Clock& programClock)
      : console(programConsole),
        files(programFiles),
        clock(programClock),
        jobFiles(programFiles),
        dataFile(programFiles),
        verseTable(programFiles),
        listFile(programFiles) {}

  Console& console;
  FileSystem& files;
  const Clock& clock;

  std::string programDir;  // a path: kept whole, whatever its length
  ReferenceLookup references;
  String255 fileName;
  String255 listName;
  String255 expName;
  String255 logName;
  String255 tobName;
  String255 tovName;
  String255 currentRef;
  String255 bookAbbrev;
  String255 firstToken;

  bool quitRequested = false;
  bool messagesMissing = false;
  bool substMissing = false;
  bool viewRequested = false;
  bool logRequested = false;

  int32_t cursor = 0;
  int32_t entryCount = 0;
  int32_t loadIndex = 1;
  int32_t tableChoice = 1;
  BookRange bookRange;
  std::string passDirectory;  // the directory of the running pass, to leave it if it is removed
  // Each warning line (with the source's name) a second time, where a command-line run tells
  // them on standard error; empty in the grid.
  std::function<void(std::string_view source, std::string_view line)> echoWarning;
  uint8_t keyChar = 0;

  JobState job;  // reset as each job starts

  MessageTable messages;
  SubstitutionTable substitutions;
  BookTable books;
  EntryTable entries;
  LongLine longLine;

  JobFiles jobFiles;
  TextFile dataFile;
  TextFile verseTable;
  TextFile listFile;

  std::string_view msg(int number) const { return messages[number]; }
};

}  // namespace kelvoran
