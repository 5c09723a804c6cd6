// The published-text jobs. A single source runs as a layout #1 job runs (the busy notice, the
// logs, the check question, the report); a refused source leaves nothing behind. Joined sources
// are read twice: once to list their books (no text is written then), and once per book in the
// order of the book table, so that memory does not grow with the sources.
#include "convert/published_job.h"

#include "convert/finish_conversion.h"
#include "convert/job_files.h"
#include "convert/osis.h"
#include "convert/txt_conversion.h"
#include "convert/usfm_reader.h"
#include "convert/verse_writer.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/screen.h"

namespace kelvoran {
namespace {

std::string_view kindTag(PublishedKind kind) {
  switch (kind) {
    case PublishedKind::Usfm:
      return texts::kUsfmKind;
    case PublishedKind::Osis:
      return texts::kOsisKind;
  }
  return {};
}

}  // namespace

void refusePublishedSource(ProgramState& s, std::string_view refusal) {
  s.jobFiles.discardAll();
  s.job.expCreated = false;
  s.job.jobDone = false;
  s.job.logHasEntries = false;
  s.job.sourceRefused = true;
  clearStatusArea(s);
  writeText(s, refusal);
  writeLineEnd(s);
  waitForKey(s);
}

void finishPublished(ProgramState& s, VerseWriter& writer) {
  writer.writeClosingLines();
  s.jobFiles.expFile.closeSynced();
  endConversion(s, writer.booksWritten());
}

PublishedReader readerFor(PublishedKind kind) {
  switch (kind) {
    case PublishedKind::Usfm:
      return readUsfm;
    case PublishedKind::Osis:
      return readOsis;
  }
  return readUsfm;
}

void convertPublished(ProgramState& s, PublishedKind kind) {
  // Both readers take CR, LF and CR LF alike.
  prepareJobFiles(s, LineFeeds::AsTheyStand);
  if (!s.job.filesReady) return;
  if (!startTxtConversion(s, kindTag(kind))) return;
  JobFiles& job = s.jobFiles;
  s.job.warningSource = s.fileName.str();
  VerseWriter writer(s, job.expFile);
  writer.startFile(FilePass::WriteAll);
  const std::string refusal = readerFor(kind)(s, job.sourceFile, s.fileName.str(), writer);
  writer.endFile();
  if (!refusal.empty()) return refusePublishedSource(s, refusal);
  warnAboutEarlyCtrlZ(s);
  job.sourceFile.close();
  finishPublished(s, writer);
}

}  // namespace kelvoran
