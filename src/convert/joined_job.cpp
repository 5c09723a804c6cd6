// Joined sources: a first pass reads every source to list its books (and to refuse a source that
// is no text of its kind before anything is written), and places each book; then each placed
// book is read again from its source in the order of the book table, the writer writing only
// that book. The warnings name the source they arise in.
#include "convert/joined_job.h"

#include <map>

#include "convert/job_files.h"
#include "convert/verse_writer.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/screen.h"

namespace kelvoran {
namespace {

// Where a book is read from: the source and the book's position among the books of the source.
struct BookPlace {
  size_t source = 0;
  int position = 0;
};
using BookPlan = std::map<int, BookPlace>;  // by book number: the order of the book table

bool openSource(ProgramState& s, const JoinedSource& source) {
  TextFile& file = s.jobFiles.sourceFile;
  file.bind(source.path);
  file.openRead(LineFeeds::AsTheyStand);
  if (!refuseUtf16Text(s, file, source.name)) return true;
  s.jobFiles.discardAll();
  return false;
}

std::string readSource(ProgramState& s, VerseWriter& writer, const JoinedSource& source,
                       FilePass pass, int selected = -1) {
  s.job.warningSource = source.name;
  writer.startFile(pass, selected);
  std::string refusal = readerFor(source.kind)(s, s.jobFiles.sourceFile, source.name, writer);
  writer.endFile();
  return refusal;
}

void placeBooks(ProgramState& s, const std::vector<BookMet>& books, size_t at,
                const std::vector<JoinedSource>& sources, BookPlan& plan) {
  for (size_t position = 0; position < books.size(); ++position) {
    const BookMet& book = books[position];
    if (book.book == 0) {
      writeJobWarning(s, texts::bookWithoutPlaceText(book.name, book.verses));
      continue;
    }
    const auto [first, isNew] =
        plan.try_emplace(book.book, BookPlace{at, static_cast<int>(position)});
    if (!isNew)
      writeJobWarning(s,
                      texts::bookAgainText(s.books.at(book.book, BookTable::kStandard).abbrev.str(),
                                           sources[at].name, sources[first->second.source].name));
  }
}

// The first pass; false when a source was refused (the job is then over, nothing written).
bool planBooks(ProgramState& s, VerseWriter& writer, const std::vector<JoinedSource>& sources,
               BookPlan& plan) {
  for (size_t at = 0; at < sources.size(); ++at) {
    if (!openSource(s, sources[at])) return false;
    const std::string refusal = readSource(s, writer, sources[at], FilePass::Scan);
    if (!refusal.empty()) {
      refusePublishedSource(s, refusal);
      return false;
    }
    warnAboutEarlyCtrlZ(s, sources[at].name);
    s.jobFiles.sourceFile.close();
    placeBooks(s, writer.booksMet(), at, sources, plan);
  }
  return true;
}

bool startJoined(ProgramState& s, const std::vector<JoinedSource>& sources) {
  JobFiles& job = s.jobFiles;
  job.logFile.bind(s.logName.str());
  // The outputs are named: an EXP file that cannot be made is reported as a single source's is.
  s.job.filesReady = true;
  for (const JoinedSource& source : sources)
    if (outputsReachSource(s, source.path)) return false;
  // The user named the EXP file: it is replaced without the question a single source asks.
  if (!job.expFile.tryCreateReplacing(s.expName.str())) {
    s.job.expCreateError = job.expFile.openError();
    return false;
  }
  job.expFile.syncInSteps();
  s.job.expCreated = true;
  s.listName = sources.front().name;
  openListJobLogs(s);
  for (const JoinedSource& source : sources) {
    job.logFile.write(s.msg(msg::kSourceLabel));
    job.logFile.writeLine(source.name);
  }
  clearStatusArea(s);
  writeMessage(s, msg::kWorking);
  return true;
}

}  // namespace

void convertJoined(ProgramState& s, const std::vector<JoinedSource>& sources) {
  // The outputs' names are looked up once for every source, in one reading of the directory.
  const ListingIndexScope index(s.files);
  if (sources.empty() || !startJoined(s, sources)) return;
  VerseWriter writer(s, s.jobFiles.expFile);
  BookPlan plan;
  if (!planBooks(s, writer, sources, plan)) return;
  for (const auto& [book, place] : plan) {
    if (!openSource(s, sources[place.source])) return;
    readSource(s, writer, sources[place.source], FilePass::WriteSelected, place.position);
    s.jobFiles.sourceFile.close();
  }
  finishPublished(s, writer);
}

}  // namespace kelvoran
