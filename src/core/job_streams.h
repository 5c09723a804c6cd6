// JobFiles: the open streams of one job (the source, the EXP output, the job log, the warning
// and change logs, a working file), and the way out of a job that closes them all. Naming,
// opening and merging them is convert/job_files's.
#pragma once

#include "platform/text_file.h"

namespace kelvoran {

class FileSystem;

struct JobFiles {
  explicit JobFiles(FileSystem& fs)
      : sourceFile(fs), expFile(fs), logFile(fs), lowFile(fs), lohFile(fs), tmpFile(fs) {}
  TextFile sourceFile;
  TextFile expFile;
  TextFile logFile;
  TextFile lowFile;
  TextFile lohFile;
  TextFile tmpFile;

  // Every stream closed without a word and every temporary file that was not committed removed:
  // the way out of a job, whether it ended or failed.
  void discardAll() noexcept {
    for (TextFile* file : {&sourceFile, &expFile, &logFile, &lowFile, &lohFile, &tmpFile})
      file->discard();
  }
};

}  // namespace kelvoran
