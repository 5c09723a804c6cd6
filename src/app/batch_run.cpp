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
#include "app/proof_command.h"
#include "app/verify_command.h"
#include "app/which_command.h"
#include "browser/job_dispatch.h"
#include "browser/job_guard.h"
#include "browser/job_report.h"
#include "check/check_offer.h"
#include "convert/job_files.h"
#include "convert/job_kind.h"
#include "convert/joined_job.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/reference_files.h"
#include "core/screen.h"
#include "data/message_table.h"
#include "data/substitution_table.h"
#include "data/table_notices.h"
#include "platform/ascii_case.h"
#include "platform/io_error.h"
#include "platform/output_text.h"
#include "platform/path_names.h"
#include "platform/read_check.h"

namespace kelvoran {
namespace {

struct Source {
  std::string given;  // as on the command line, for the report
  std::string directory;
  std::string name;
};

// Resolves the FILE against the current directory, so it has to run before a job changes that
// directory.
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
  return source.directory + "/" + upperCased(source.name.substr(0, point));
}

bool startUp(ProgramState& s, BatchConsole& console) {
  console.startJob(std::string(texts::kProgramName), BatchAnswers{});
  drawTitleFrame(s);
  s.quitRequested = false;
  showTableNotices(s, loadMessageTable(s));
  if (!s.messagesMissing) showTableNotices(s, loadSubstitutionTable(s));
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
      : s_(s), console_(console), line_(line), out_(out) {
    if (line.verify) verifier_.emplace(s, line.table.value_or(""));
  }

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
    answers.replace = line_.replace;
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
    if (!canStart(source)) return false;
    echoWarnings(source);
    try {
      if (const std::optional<FatalIoError> failure = runFileJob(s_, source.name)) {
        console_.writeLine(jobFailureLine(s_, *failure));
        return false;
      }
      if (s_.job.sourceOpenError != 0) {
        console_.writeLine(std::string(texts::kCannotOpen) +
                           systemErrorText(s_.job.sourceOpenError));
        return false;
      }
      reportJob(s_);
    } catch (const UnansweredQuestion& question) {
      console_.writeLine(std::string(texts::kUnanswered) + question.text);
      return false;
    }
    if (console_.replaceDeclined()) {
      console_.writeLine(s_.expName.str() + std::string(texts::kMayHaveBeenMadeFrom) +
                         otherSourceOfExp(s_, source.name).value_or("") +
                         std::string(texts::kNotReplaced));
      return false;
    }
    if (!s_.job.jobDone || !s_.job.expCreated || console_.refused()) return false;
    return reportDone(source, answers);
  }

  // What can be told of a FILE before its job: a name convert does not take, a file that does
  // not open, a directory that cannot be entered.
  bool canStart(const Source& source) {
    if (line_.command == Command::Convert) {
      const std::optional<JobKind> kind = jobKindOf(source.name);
      if (!kind || !isConversion(*kind)) {
        console_.writeLine(texts::notConvertibleText(conversionExtensions()));
        return false;
      }
    }
    // Its read test would wait on a FIFO for ever.
    if (s_.files.isSpecialFile(joinPath(source.directory, source.name))) {
      console_.writeLine(source.name + std::string(texts::kNotRegularFile));
      return false;
    }
    if (const int code = readFailureCode(joinPath(source.directory, source.name))) {
      console_.writeLine(std::string(texts::kCannotOpen) + systemErrorText(code));
      return false;
    }
    if (!s_.files.changeDirectory(source.directory)) {
      console_.writeLine(std::string(texts::kCannotOpen) + source.directory);
      return false;
    }
    return true;
  }

  // A warning of the FILE itself is told under the FILE's name as given.
  void echoWarnings(const Source& source) {
    s_.echoWarning = [this, label = source.given, name = source.name](std::string_view from,
                                                                      std::string_view line) {
      console_.writeWarning(from == name ? std::string_view(label) : from, from, line);
    };
  }

  // The report line of a job that wrote its EXP file, after the verify report when one was
  // asked for; whether the job was done as asked (with --strict: without a warning or finding).
  bool reportDone(const Source& source, const BatchAnswers& answers, std::string_view from = {}) {
    const bool checked = console_.checkChosen() && !console_.checkLeftUndone();
    std::string report = escapeForOutput(source.given) + ": " + std::string(texts::kWrote) +
                         escapeForOutput(s_.expName.str()) + std::string(texts::kAnd) +
                         escapeForOutput(s_.logName.str()) + std::string(from);
    if (s_.job.jobWarnings > 0)
      report += ", " + texts::countText(s_.job.jobWarnings, texts::kWarning, texts::kWarnings);
    if (checked) {
      report += std::string(texts::kChecked) +
                texts::countText(s_.job.warnCount, texts::kWarning, texts::kWarnings) + ", " +
                texts::countText(s_.job.changeCount, texts::kChange, texts::kChanges) +
                std::string(texts::kBackup) +
                escapeForOutput(derivedName(s_.files, s_.expName.str(), "SAV"));
    } else {
      report += texts::kNotChecked;
    }
    bool warned = s_.job.jobWarnings > 0 || (checked && s_.job.warnCount > 0);
    bool done = checked || !answers.check || isRtf(source.name);
    if (verifier_) done = verifyNewExp(source, report, warned) && done;
    std::fprintf(out_, "%s\n", report.c_str());
    // A report that cannot be written (a closed pipe) leaves the user untold: the run fails.
    if (std::fflush(out_) != 0 || std::ferror(out_) != 0) return false;
    return done && !(line_.strict && warned);
  }

  // The new EXP file verified, its report on standard output; the outcome ends the report line.
  // False when it could not be verified. An RTF job's EXP file holds entry markers, no verses.
  bool verifyNewExp(const Source& source, std::string& report, bool& found) {
    if (isRtf(source.name)) {
      report += texts::kNotVerified;
      return true;
    }
    // Named as the user named the FILE: its directory part as given, separators and all.
    const std::string& given = source.given;
    const size_t named = given.ends_with(source.name) ? given.size() - source.name.size() : 0;
    const std::string shown = given.substr(0, named) + s_.expName.str();
    const std::optional<VerseCheckCounts> counts = verifier_->countFindings(
        s_.expName.str(),
        [&](std::string_view text) {
          std::fprintf(out_, "%.*s\n", static_cast<int>(text.size()), text.data());
        },
        [&](std::string_view text) {
          std::fflush(out_);
          console_.writeLine(std::string(texts::kCannotVerify) + std::string(text));
        },
        shown);
    if (!counts) {
      report += texts::kNotVerified;
      return false;
    }
    found = found || counts->hasFindings();
    report += std::string(texts::kVerified) +
              (counts->hasFindings()
                   ? texts::countText(counts->findings(), texts::kFinding, texts::kFindings)
                   : std::string(texts::kComplete));
    return true;
  }

  // Every FILE of --into must be a published text that can be read; each refusal is told with
  // its FILE, and nothing is written then.
  bool collectJoined(std::vector<JoinedSource>& sources) {
    bool usable = true;
    for (const std::string& file : line_.files) {
      const Source source = locate(s_, file);
      console_.startJob(escapeForOutput(file), BatchAnswers{});
      const std::optional<JobKind> kind = jobKindOf(source.name);
      if (!kind || !isConversion(*kind)) {
        console_.writeLine(texts::notConvertibleText(conversionExtensions()));
        usable = false;
      } else if (*kind != JobKind::Usfm && *kind != JobKind::Osis) {
        console_.writeLine(texts::kIntoSources);
        usable = false;
      } else if (const int code = readFailureCode(joinPath(source.directory, source.name))) {
        console_.writeLine(std::string(texts::kCannotOpen) + systemErrorText(code));
        usable = false;
      }
      console_.endJob();
      const PublishedKind published =
          kind == JobKind::Osis ? PublishedKind::Osis : PublishedKind::Usfm;
      sources.push_back({joinPath(source.directory, source.name), source.name, published});
    }
    return usable;
  }

  bool runInto() {
    std::vector<JoinedSource> sources;
    if (!collectJoined(sources)) return false;
    const Source out = locate(s_, *line_.into);
    BatchAnswers answers;
    answers.check = line_.check;
    console_.startJob(escapeForOutput(out.given), answers);
    const bool done = runJoined(out, sources, answers);
    console_.endJob();
    return done;
  }

  // The joined EXP file in its directory; each warning is told under the source it arose in.
  bool runJoined(const Source& out, const std::vector<JoinedSource>& sources,
                 const BatchAnswers& answers) {
    if (!s_.files.changeDirectory(out.directory)) {
      console_.writeLine(std::string(texts::kCannotOpen) + out.directory);
      return false;
    }
    s_.echoWarning = [this](std::string_view from, std::string_view line) {
      console_.writeWarning(from, from, line);
    };
    s_.expName = out.name;
    s_.logName = derivedName(s_.files, out.name, "LOG");
    s_.jobFiles.expFile.bind(s_.expName.str());
    if (const std::optional<FatalIoError> failure = runNewJob(s_, [&](ProgramState& s) {
          convertJoined(s, sources);
          offerCheckPass(s);
        })) {
      console_.writeLine(texts::runtimeErrorRow(*failure));
      return false;
    }
    if (!s_.job.jobDone || !s_.job.expCreated || console_.refused()) {
      if (!s_.job.sourceRefused) reportJob(s_);
      return false;
    }
    return reportDone(
        out, answers,
        std::string(texts::kFromFiles) +
            texts::countText(static_cast<int64_t>(sources.size()), texts::kFile, texts::kFiles));
  }

  // RTF jobs ask no check question: --check does nothing for them.
  static bool isRtf(const std::string& name) { return jobKindOf(name) == JobKind::Rtf; }

  ProgramState& s_;
  BatchConsole& console_;
  const CommandLine& line_;
  std::FILE* out_;
  std::optional<VerseVerifier> verifier_;
  std::map<std::string, std::string> jobFiles_;  // job files' key -> the FILE that wrote them
};

}  // namespace

int runBatch(ProgramState& s, BatchConsole& console, const CommandLine& line, std::FILE* out) {
  // Proofreading reads no reference file: it needs no start-up.
  if (line.command == Command::Proof) return runProofCommand(s, console, line, out);
  if (!startUp(s, console)) return 1;
  if (line.command == Command::Verify)
    return line.which ? runWhichCommand(s, console, line, out)
                      : runVerifyCommand(s, console, line, out);
  return Batch(s, console, line, out).run();
}

}  // namespace kelvoran
