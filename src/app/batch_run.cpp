// Start-up for a batch and the loop over its FILEs. A job counts as done when it wrote its EXP
// file and, where a check was asked for, the check question came and was answered. The start
// directory (for the reference files and for relative FILEs) is the one the command was
// started in.
#include "app/batch_run.h"

#include <map>
#include <optional>
#include <string>

#include "app/batch_console.h"
#include "app/command_line.h"
#include "app/driver.h"
#include "app/verify_command.h"
#include "browser/job_dispatch.h"
#include "browser/job_guard.h"
#include "browser/job_report.h"
#include "convert/job_files.h"
#include "convert/joined_job.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/reference_files.h"
#include "core/screen.h"
#include "data/message_table.h"
#include "data/substitution_table.h"
#include "platform/io_error.h"
#include "platform/output_text.h"
#include "platform/path_names.h"
#include "platform/read_check.h"

namespace kelvoran {
namespace {

std::string upperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return text;
}

bool isConvertible(const std::string& name) {
  const std::string last = upperCase(name.substr(name.size() < 3 ? 0 : name.size() - 3));
  return last == "TXT" || last == "LIS" || last == "RTF" || jobKind(name) == JobKind::Usfm;
}

struct Source {
  std::string given;  // as on the command line, for the report
  std::string directory;
  std::string name;
};

Source locate(const ProgramState& s, const std::string& given) {
  Source source;
  source.given = given;
  const std::string absolute = s.files.absolutePath(given);
  source.directory = directoryPart(absolute);
  source.name = namePart(absolute);
  return source;
}

// The job files' common part: the directory and the name up to its first point, in one case.
std::string jobFilesKey(const Source& source) {
  const size_t point = source.name.find('.');
  return source.directory + "/" + upperCase(source.name.substr(0, point));
}

bool startUp(ProgramState& s, BatchConsole& console) {
  console.startJob(std::string(texts::kProgramName), BatchAnswers{});
  drawTitleFrame(s);
  s.quitRequested = false;
  loadMessageTable(s);
  if (!s.messagesMissing) loadSubstitutionTable(s);
  if (s.messagesMissing || s.substMissing) {
    std::string_view first = missingFileText(s);
    first.remove_prefix(1);
    console.writeLine(std::string(first) + "." + lookedForText(s));
    return false;
  }
  checkReferenceFiles(s);
  if (s.quitRequested) {
    showTablesMissingNotice(s);
    return false;
  }
  return loadStandardTables(s);
}

class Batch {
 public:
  Batch(ProgramState& s, BatchConsole& console, const CommandLine& line, std::FILE* out)
      : s_(s), console_(console), line_(line), out_(out) {}

  int run() {
    if (line_.into) return runInto() ? 0 : 1;
    std::vector<Source> sources;
    for (const std::string& file : line_.files) sources.push_back(locate(s_, file));
    int status = 0;
    for (const Source& source : sources)
      if (!runOne(source)) status = 1;
    return status;
  }

 private:
  bool runOne(const Source& source) {
    BatchAnswers answers;
    answers.check = line_.check || line_.command == Command::Check;
    answers.books = line_.books;
    answers.apocrypha = line_.apocrypha;
    answers.table = line_.table;
    console_.startJob(escapeForOutput(source.given), answers);
    const auto [earlier, isNew] = jobFiles_.try_emplace(jobFilesKey(source), source.given);
    if (!isNew) console_.writeLine(std::string(texts::kSameJobFiles) + earlier->second);
    const bool done = runJob(source, answers);
    console_.endJob();
    return done;
  }

  bool runJob(const Source& source, const BatchAnswers& answers) {
    if (const int code = readFailureCode(joinPath(source.directory, source.name))) {
      console_.writeLine(std::string(texts::kCannotOpen) + systemErrorText(code));
      return false;
    }
    if (line_.command == Command::Convert && !isConvertible(source.name)) {
      console_.writeLine(texts::kNotConvertible);
      return false;
    }
    if (!s_.files.changeDirectory(source.directory)) {
      console_.writeLine(std::string(texts::kCannotOpen) + source.directory);
      return false;
    }
    try {
      if (const std::optional<FatalIoError> failure = runFileJob(s_, source.name)) {
        console_.writeLine(texts::runtimeErrorRow(*failure));
        return false;
      }
      if (s_.sourceOpenError != 0) {
        console_.writeLine(std::string(texts::kCannotOpen) + systemErrorText(s_.sourceOpenError));
        return false;
      }
      reportJob(s_);
    } catch (const UnansweredQuestion& question) {
      console_.writeLine(std::string(texts::kUnanswered) + question.text);
      return false;
    }
    if (!s_.jobDone || !s_.expCreated || console_.refused()) return false;
    const bool checked = console_.checkChosen() && !console_.checkLeftUndone();
    printReport(escapeForOutput(source.given) + ": " + std::string(texts::kWrote) +
                    escapeForOutput(s_.expName.str()) + std::string(texts::kAnd) +
                    escapeForOutput(s_.logName.str()),
                checked);
    return checked || !answers.check || !asksCheck(source.name);
  }

  BatchAnswers answers() const {
    BatchAnswers answers;
    answers.check = line_.check;
    return answers;
  }

  // Every FILE of --into must be a published text that can be read; each refusal is told with
  // its FILE, and nothing is written then.
  bool collectJoined(std::vector<JoinedSource>& sources) {
    bool usable = true;
    for (const std::string& file : line_.files) {
      const Source source = locate(s_, file);
      console_.startJob(escapeForOutput(file), answers());
      if (const int code = readFailureCode(joinPath(source.directory, source.name))) {
        console_.writeLine(std::string(texts::kCannotOpen) + systemErrorText(code));
        usable = false;
      } else if (jobKind(source.name) != JobKind::Usfm) {
        console_.writeLine(isConvertible(source.name) ? texts::kIntoSources
                                                      : texts::kNotConvertible);
        usable = false;
      }
      console_.endJob();
      sources.push_back(
          {joinPath(source.directory, source.name), source.name, PublishedKind::Usfm});
    }
    return usable;
  }

  bool runInto() {
    std::vector<JoinedSource> sources;
    if (!collectJoined(sources)) return false;
    const Source out = locate(s_, *line_.into);
    console_.startJob(escapeForOutput(out.given), answers());
    const bool done = runJoined(out, sources);
    console_.endJob();
    return done;
  }

  bool runJoined(const Source& out, const std::vector<JoinedSource>& sources) {
    if (!s_.files.changeDirectory(out.directory)) {
      console_.writeLine(std::string(texts::kCannotOpen) + out.directory);
      return false;
    }
    s_.expName = out.name;
    s_.logName = derivedName(s_.files, out.name, "LOG");
    s_.jobFiles.expFile.bind(s_.expName.str());
    s_.expCreateError = 0;
    if (const std::optional<FatalIoError> failure =
            runGuardedJob(s_, [&](ProgramState& s) { convertJoined(s, sources); })) {
      console_.writeLine(texts::runtimeErrorRow(*failure));
      return false;
    }
    if (!s_.jobDone || !s_.expCreated || console_.refused()) {
      if (!s_.sourceRefused) reportJob(s_);
      return false;
    }
    const bool checked = console_.checkChosen() && !console_.checkLeftUndone();
    std::string report = escapeForOutput(out.given) + ": " + std::string(texts::kWrote) +
                         escapeForOutput(s_.expName.str()) + std::string(texts::kAnd) +
                         escapeForOutput(s_.logName.str()) + std::string(texts::kFromFiles) +
                         texts::countOf(static_cast<int64_t>(sources.size()), "file", "files");
    if (s_.jobWarningCount > 0)
      report += ", " + texts::countOf(s_.jobWarningCount, "warning", "warnings");
    printReport(report, checked);
    return checked || !line_.check;
  }

  void printReport(std::string report, bool checked) {
    if (checked) {
      report += std::string(texts::kChecked) + std::to_string(s_.warnCount) +
                std::string(texts::kWarnings) + std::to_string(s_.changeCount) +
                std::string(texts::kChangesBackup) +
                escapeForOutput(derivedName(s_.files, s_.expName.str(), "SAV"));
    } else {
      report += texts::kNotChecked;
    }
    std::fprintf(out_, "%s\n", report.c_str());
    std::fflush(out_);
  }

  // RTF jobs ask no check question: --check does nothing for them.
  static bool asksCheck(const std::string& name) { return jobKind(name) != JobKind::Rtf; }

  ProgramState& s_;
  BatchConsole& console_;
  const CommandLine& line_;
  std::FILE* out_;
  std::map<std::string, std::string> jobFiles_;  // job files' key -> the FILE that wrote them
};

}  // namespace

int runBatch(ProgramState& s, BatchConsole& console, const CommandLine& line, std::FILE* out) {
  if (!startUp(s, console)) return 1;
  if (line.command == Command::Verify) return runVerifyCommand(s, console, line, out);
  return Batch(s, console, line, out).run();
}

}  // namespace kelvoran
